// The editor's time for the long transfers against a simulated controller
// that answers at once: a backup, a restore with its reload, and a firmware
// upload, each through its button's handler in a real main window. Goals
// (2% of about 1 ms per USB exchange): backup 40 ms, restore 40 ms for its
// writes plus its reload (the initial read's reads, see initial_read_bench),
// upload 36 ms.
//
// Each run is timed from the moment the file dialog is answered to the final
// box, so the dialogs' own building is left out; the upload's run ends at its
// sum request, which the controller answers wrongly so that no two-second
// restart pause follows. Each runs with the window hidden (/shown:0) and
// shown (/shown:1): the progress dialog disables and enables the shown
// window, and GTK repaints it, which MainWindowRepaint measures on its own.
// Needs a display: run under xvfb-run.
#include "config/BackupFile.h"
#include "config/FirmwareUpload.h"
#include "device/Tramvel_USB.h"
#include "support/ControllerModel.h"
#include "ui/MyApp.h"
#include "ui/TramvelMain.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

tramvel_sim::ControllerModel& Model()
{
    return tramvel_sim::ControllerModel::Instance();
}

// Answers the file dialogs with `path` and every box with OK, noting when
// the file was chosen and when the final box came up.
class DialogAnswers : public wxModalDialogHook {
public:
    wxString path;
    Clock::time_point chosen;
    Clock::time_point finished;
    wxString finalBox;

    void Clear()
    {
        chosen = finished = Clock::time_point();
        finalBox.clear();
    }

protected:
    int Enter(wxDialog* dialog) override
    {
        if (auto* file = dynamic_cast<wxFileDialog*>(dialog)) {
            file->SetPath(path);
            // GTK takes the path only once its own events have run.
            for (int i = 0; i < 10000 && file->GetPath() != path; ++i)
                wxTheApp->Yield(true);
            chosen = Clock::now();
            return wxID_OK;
        }
        if (chosen != Clock::time_point()) { // the restore's question comes before the file
            finished = Clock::now();
            if (auto* box = dynamic_cast<wxMessageDialog*>(dialog))
                finalBox = box->GetMessage();
        }
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}
};

// The window and what the runs share, made by the first benchmark that runs.
struct Environment {
    Environment()
    {
        char pattern[] = "/tmp/tramvel-bench-XXXXXX";
        if (mkdtemp(pattern) != nullptr)
            directory = pattern;
        Model().Reset();
        for (std::size_t i = 0; i < tramvel_sim::MEMORY_SIZE; ++i)
            Model().GetController().memory[i] = static_cast<std::uint8_t>(i * 131 ^ i >> 8);
        answers.Register();
        frame = CreateMainFrame();
    }
    ~Environment()
    {
        answers.Unregister();
        std::error_code ignored;
        std::filesystem::remove_all(directory, ignored);
    }

    std::string directory;
    DialogAnswers answers;
    TramvelMain* frame = nullptr;
};

Environment& Env()
{
    static Environment environment;
    return environment;
}

double Seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

void ShowWindow(benchmark::State& state)
{
    Env().frame->Show(state.range(0) != 0);
    for (int i = 0; i < 10; ++i)
        wxTheApp->Yield(true);
}

// Clicks `button` and reports the time from the file's choice to the box.
void RunTransfer(benchmark::State& state, wxButton* button, const wxString& expectedBox)
{
    Env().answers.Clear();
    Model().ClearRequests();
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
    if (Env().answers.finalBox != expectedBox) {
        state.SkipWithError(("the transfer ended with: " + Env().answers.finalBox).utf8_string().c_str());
        return;
    }
    state.SetIterationTime(Seconds(Env().answers.finished - Env().answers.chosen));
}

void Backup(benchmark::State& state)
{
    ShowWindow(state);
    Model().ClearFaults();
    Env().answers.path = Env().directory + "/memory.kvbf";
    for (auto _ : state)
        RunTransfer(state, Env().frame->m_createBackupButton, "Backup File Created Successfully!");
}
BENCHMARK(Backup)->UseManualTime()->Unit(benchmark::kMillisecond)->ArgName("shown")->Arg(0)->Arg(1);

void Restore(benchmark::State& state)
{
    ShowWindow(state);
    Model().ClearFaults();
    const std::string path = Env().directory + "/restore.kvbf";
    std::ofstream(path, std::ios::binary) << BackupFile::Format(Model().GetMemory(0, tramvel_sim::MEMORY_SIZE));
    Env().answers.path = path;

    // Where the writes end and the reload begins.
    Clock::time_point reloadStarts;
    Model().SetRequestObserver([&](const tramvel_sim::LoggedRequest& request) {
        if (request.code == CMD_READ_MEMORY && reloadStarts == Clock::time_point())
            reloadStarts = Clock::now();
    });
    double writes = 0;
    double reload = 0;
    for (auto _ : state) {
        reloadStarts = Clock::time_point();
        RunTransfer(state, Env().frame->m_loadBackupButton, "Backup File Loaded Successfully!");
        writes += Seconds(reloadStarts - Env().answers.chosen);
        reload += Seconds(Env().answers.finished - reloadStarts);
    }
    Model().SetRequestObserver(nullptr);
    state.counters["writes_ms"] = 1000 * writes / static_cast<double>(state.iterations());
    state.counters["reload_ms"] = 1000 * reload / static_cast<double>(state.iterations());
}
BENCHMARK(Restore)->UseManualTime()->Unit(benchmark::kMillisecond)->ArgName("shown")->Arg(0)->Arg(1);

std::string FirmwareFileText()
{
    std::string text = "product_id=165\r\nversion=99.0\r\n";
    char line[64];
    for (unsigned address = 0; address < 0xE000; address += 16) {
        int length = std::snprintf(line, sizeof line, ":10%04X00", address);
        for (unsigned k = 0; k < 16; ++k)
            length += std::snprintf(line + length, sizeof line - length, "%02X", (address + k * 7) & 0xFF);
        text += std::string(line, length) + "00\r\n";
    }
    return text;
}

void FirmwareUpdate(benchmark::State& state)
{
    ShowWindow(state);
    const std::string path = Env().directory + "/update.hex";
    std::ofstream(path, std::ios::binary) << FirmwareFileText();
    Env().answers.path = path;
    Model().FailCommand(CMD_GET_FIRMWARE_CHECKSUM, tramvel_sim::Fault::WrongReplyCode(0), -1);
    for (auto _ : state)
        RunTransfer(state, Env().frame->m_updateFirmwareButton, "Firmware Verification Failed. Please Try Again.");
    Model().ClearFaults();
    Model().GetController().mode = tramvel_sim::Mode::Application;
}
BENCHMARK(FirmwareUpdate)->UseManualTime()->Unit(benchmark::kMillisecond)->ArgName("shown")->Arg(0)->Arg(1);

// The toolkit's share: the shown window disabled and enabled again, as an
// application-modal progress dialog does, with the repaints that follow.
void MainWindowRepaint(benchmark::State& state)
{
    ShowWindow(state);
    for (auto _ : state) {
        {
            wxWindowDisabler disabler;
            wxTheApp->Yield(true);
        }
        wxTheApp->Yield(true);
    }
}
BENCHMARK(MainWindowRepaint)->Unit(benchmark::kMillisecond)->ArgName("shown")->Arg(0)->Arg(1);

// The bootloader sequence alone, without the file or a window.
void FirmwareUploadThroughTheLink(benchmark::State& state)
{
    const FirmwareFile firmware = FirmwareFile::Read(FirmwareFileText());
    for (auto _ : state) {
        Model().ClearRequests();
        if (UploadFirmware(*Env().frame->m_usb, firmware) != FirmwareUploadResult::Verified)
            state.SkipWithError("upload not verified");
    }
    Model().GetController().mode = tramvel_sim::Mode::Application;
}
BENCHMARK(FirmwareUploadThroughTheLink)->Unit(benchmark::kMillisecond);

} // namespace
