// The initial read against a simulated controller that answers at once,
// beside what GTK alone spends on the same 1,909 item texts (the names in
// the four ID boxes and in every choice that lists items) on bare controls
// of the same classes. On USB the 1,035 exchanges take about 1 s; the goals
// are an initial read within 1.1 times the bare updates, and a reconnect
// whose names did not change within 10 ms.
//
// GTK lays windows out and redraws them later, on its frame clock, so every
// round ends by running the event loop for 100 ms: read the CPU column, and
// take EventLoopAlone off each figure. ProgressDialogAlone is the read's
// dialog with its updates over the window, reading nothing; LoadersAlone the
// read without its dialog.
// Needs a display: run under xvfb-run, from a Release build for figures.
#include "config/DeviceRecords.h"
#include "support/ControllerModel.h"
#include "ui/ChoiceItems.h"
#include "ui/MyApp.h"
#include "ui/TramvelMain.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/progdlg.h>
#include <wx/sizer.h>
#include <wx/time.h>
#include <wx/utils.h>

#include <vector>

namespace {

tramvel_sim::ControllerModel& Model()
{
    return tramvel_sim::ControllerModel::Instance();
}

// Names that differ from one round to the next (`round` 0 or 1), so that
// every item text changes, as their records hold them and the editor shows
// them (blank-padded to the field).
wxString NameOf(const char* kind, int item, int round)
{
    return wxString::Format("%s %d %s", kind, item, round ? "second" : "first");
}

wxString MacroNameOf(int item, int round)
{
    return wxString::Format("M%d %c", item, round ? 'b' : 'a');
}

wxString ShownName(const char* kind, int item, int round)
{
    if (wxString(kind) == "Macro") {
        MacroRecord r;
        r.SetName(MacroNameOf(item, round));
        return r.GetName();
    }
    SceneRecord r;
    r.SetName(NameOf(kind, item, round));
    return r.GetName();
}

template <class Record>
void Put(int address, const Record& record)
{
    Model().SetMemory(address, tramvel_sim::Bytes(record.Bytes().begin(), record.Bytes().end()));
}

void PutNames(int round)
{
    for (int i = 0; i < SCENE_COUNT; ++i) {
        SceneRecord r;
        r.SetName(NameOf("Scene", i, round));
        r.SetTempo(120);
        Put(SceneAddress(i), r);
    }
    for (int i = 0; i < LIST_COUNT; ++i) {
        ListRecord r;
        r.SetName(NameOf("List", i, round));
        r.SetEntries({1, 2, 3, 4, 5, 6, 7, 8});
        Put(ListAddress(i), r);
    }
    for (int i = 0; i < MACRO_COUNT; ++i) {
        MacroRecord r;
        r.SetName(MacroNameOf(i, round));
        r.SetData({0xB0, 7, 64, 0xC0, 5, 0xFA});
        Put(MacroAddress(i), r);
    }
    for (int i = 0; i < PANEL_COUNT; ++i) {
        PanelRecord r;
        r.SetName(NameOf("Panel", i, round));
        r.SetTempo(120);
        Put(PanelAddress(i), r);
    }
}

// The end of every round: 100 ms of the event loop. Its sleeps cost no CPU.
void RunPendingEvents()
{
    const wxLongLong end = wxGetLocalTimeMillis() + 100;
    while (wxGetLocalTimeMillis() < end) {
        wxTheApp->Yield(true);
        wxMilliSleep(1);
    }
}

// The editor's window, shown, on a controller that holds names.
TramvelMain* ShownEditor()
{
    Model().Reset();
    PutNames(0);
    TramvelMain* frame = CreateMainFrame();
    frame->Show();
    RunPendingEvents();
    return frame;
}

void Close(wxWindow* frame)
{
    frame->Destroy();
    RunPendingEvents();
}

// The 1,909 updates alone: bare controls of the editor's classes with the
// editor's items, laid out in a sizer, each item text set to a new name.
void BareItemTextUpdates(benchmark::State& state)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bare controls");
    const auto box = [frame](const ItemTexts& items) {
        return new wxComboBox(frame, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(175, -1),
                              TranslatedItems(items), wxCB_DROPDOWN | wxTE_PROCESS_ENTER);
    };
    const auto choice = [frame](const ItemTexts& items) {
        return new wxChoice(frame, wxID_ANY, wxDefaultPosition, wxSize(100, -1), TranslatedItems(items));
    };
    struct Kind {
        const char* name;
        std::vector<wxItemContainerImmutable*> controls;
    };
    std::vector<Kind> kinds = {
        {"Scene", {box(SCENE_ITEMS), choice(SCENE_ITEMS), choice(SCENE_ITEMS)}},
        {"List", {box(LIST_ITEMS)}},
        {"Macro", {box(MACRO_ITEMS)}},
        {"Panel", {box(PANEL_ITEMS)}},
    };
    for (int i = 0; i < 10; ++i)
        kinds[2].controls.push_back(choice(MACRO_ITEMS));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    for (Kind& k : kinds)
        for (wxItemContainerImmutable* c : k.controls) {
            c->SetSelection(0);
            sizer->Add(dynamic_cast<wxWindow*>(c));
        }
    frame->SetSizerAndFit(sizer);
    // Hidden, GTK never lays the controls out; the editor's window always is.
    if (state.range(0))
        frame->Show();
    RunPendingEvents();

    std::vector<std::vector<wxString>> names[2];
    for (int round = 0; round < 2; ++round)
        for (Kind& k : kinds) {
            std::vector<wxString> texts;
            for (unsigned i = 0; i < k.controls[0]->GetCount(); ++i)
                texts.push_back(ShownName(k.name, static_cast<int>(i), round));
            names[round].push_back(texts);
        }

    int round = 0;
    int updates = 0;
    for (auto _ : state) {
        round = 1 - round;
        for (std::size_t k = 0; k < kinds.size(); ++k)
            for (wxItemContainerImmutable* c : kinds[k].controls)
                for (std::size_t i = 0; i < names[round][k].size(); ++i) {
                    c->SetString(static_cast<unsigned>(i), names[round][k][i]);
                    ++updates;
                }
        RunPendingEvents();
    }
    state.counters["item_texts"] = static_cast<double>(updates) / state.iterations();
    Close(frame);
}
BENCHMARK(BareItemTextUpdates)->ArgName("shown")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Rounds of `work` on the shown editor window. With names_changed the
// controller holds other names than those shown each round (a new
// controller); without, the same (a reconnect of the same one).
void EditorRounds(benchmark::State& state, void (*work)(TramvelMain&))
{
    const bool changed = state.range(0) != 0;
    TramvelMain* frame = ShownEditor();
    int round = 0;
    for (auto _ : state) {
        if (changed) {
            state.PauseTiming();
            round = 1 - round;
            PutNames(round);
            state.ResumeTiming();
        }
        work(*frame);
        RunPendingEvents();
        state.PauseTiming();
        Model().ClearRequests();
        state.ResumeTiming();
    }
    Close(frame);
}

// The connection-status update with its initial read: identify, the dialog,
// 1,035 block reads, every name and every control of the items on show.
void InitialRead(benchmark::State& state)
{
    EditorRounds(state, [](TramvelMain& frame) { frame.UpdateConnectionStatus(true); });
}
BENCHMARK(InitialRead)->ArgName("names_changed")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The initial read's own work, its dialog and brackets left out: the nine
// loaders and the four items on show.
void LoadersAlone(benchmark::State& state)
{
    EditorRounds(state, [](TramvelMain& frame) {
        frame.LoadSceneNames();
        frame.LoadListNames();
        frame.LoadMacroNames();
        frame.LoadPanelNames();
        frame.LoadGlobalOptions();
        for (ItemKind kind : {ItemKind::Scene, ItemKind::List, ItemKind::Macro, ItemKind::Panel})
            frame.ShowItem(kind, 0);
    });
}
BENCHMARK(LoadersAlone)->ArgName("names_changed")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The window made as the application makes it at start-up, without a
// controller or with one (whose initial read then runs before the window is
// first shown).
void CreateWindow(benchmark::State& state)
{
    Model().Reset();
    PutNames(0);
    if (!state.range(0))
        Model().Unplug();
    for (auto _ : state) {
        TramvelMain* frame = CreateMainFrame();
        RunPendingEvents();
        state.PauseTiming();
        Close(frame);
        state.ResumeTiming();
    }
}
BENCHMARK(CreateWindow)->ArgName("controller")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The initial read's dialog, as it is made and updated, over the window.
void ProgressDialogAlone(benchmark::State& state)
{
    TramvelMain* frame = ShownEditor();
    for (auto _ : state) {
        {
            wxProgressDialog progress("Loading Tramvel Data", "Reading Data from device...", 100, frame,
                                      wxPD_APP_MODAL | wxPD_AUTO_HIDE);
            for (int value : {20, 40, 60, 80, 100})
                progress.Update(value, wxString::Format("%d", value));
        }
        RunPendingEvents();
    }
    Close(frame);
}
BENCHMARK(ProgressDialogAlone)->Unit(benchmark::kMillisecond);

// What ending a round costs by itself, with the editor's window shown.
void EventLoopAlone(benchmark::State& state)
{
    TramvelMain* frame = ShownEditor();
    for (auto _ : state)
        RunPendingEvents();
    Close(frame);
}
BENCHMARK(EventLoopAlone)->Unit(benchmark::kMillisecond);

} // namespace
