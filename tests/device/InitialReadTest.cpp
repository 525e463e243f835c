// The traffic of the connection-status update: identify, then the initial
// read between its two brackets, block by block, with its progress dialog
// between the brackets.
#include "support/MainFrameFixture.h"
#include "support/RequestTraffic.h"

#include <wx/eventfilter.h>
#include <wx/progdlg.h>

#include <string>
#include <vector>

namespace {

using tramvel_sim::LoggedRequest;
using tramvel_test::Blocks;
using tramvel_test::MainFrameTest;
using tramvel_test::Traffic;
using tramvel_test::operator+;

// Every read in the log asks for one whole block (the length behind the
// address).
void ExpectWholeBlockReads()
{
    for (const LoggedRequest& r : tramvel_sim::ControllerModel::Instance().Requests()) {
        if (r.code == CMD_READ_MEMORY) {
            EXPECT_EQ(MEMORY_BLOCK_SIZE, r.buffer[4]);
        }
    }
}

// What one update in application mode with loadData true sends, in order,
// as Traffic() writes it.
std::vector<std::string> InitialReadTraffic()
{
    const auto code = [](std::uint8_t c) { return wxString::Format("%02X", c).ToStdString(); };
    std::vector<std::string> lines = {code(CMD_GET_DEVICE_INFO), code(CMD_BEGIN_TRANSFER)};
    const auto addReads = [&lines](int address, int size) {
        lines = std::move(lines) + Blocks(CMD_READ_MEMORY, address, size);
    };
    for (int i = 0; i < SCENE_COUNT; ++i)
        addReads(SceneAddress(i), SCENE_RECORD_SIZE);
    for (int i = 0; i < LIST_COUNT; ++i)
        addReads(ListAddress(i), LIST_RECORD_SIZE);
    for (int i = 0; i < MACRO_COUNT; ++i)
        addReads(MacroAddress(i), MACRO_RECORD_SIZE);
    for (int i = 0; i < PANEL_COUNT; ++i)
        addReads(PanelAddress(i), PANEL_RECORD_SIZE);
    addReads(GLOBAL_OPTIONS_ADDRESS, GLOBAL_OPTIONS_SIZE);
    addReads(SceneAddress(0), SCENE_RECORD_SIZE);
    addReads(ListAddress(0), LIST_RECORD_SIZE);
    addReads(MacroAddress(0), MACRO_RECORD_SIZE);
    addReads(PanelAddress(0), PANEL_RECORD_SIZE);
    lines.push_back(code(CMD_END_TRANSFER));
    return lines;
}

// Notes what the progress dialog looks like, and how far the traffic has
// got, whenever the dialog is shown, hidden or destroyed.
class ProgressWatch : public wxEventFilter {
public:
    struct Sight {
        std::string what; // "shown", "hidden" or "destroyed"
        wxString title;
        wxString message;
        int value;
        bool canCancel;
        bool frameEnabled;
        bool parentIsFrame;
        int requests;
        int reads;
    };

    explicit ProgressWatch(wxWindow* frame) : m_frame(frame) { wxEvtHandler::AddFilter(this); }
    ~ProgressWatch() override { wxEvtHandler::RemoveFilter(this); }

    int FilterEvent(wxEvent& event) override
    {
        const auto& model = tramvel_sim::ControllerModel::Instance();
        const int requests = static_cast<int>(model.Requests().size());
        const int reads = model.CountRequests(CMD_READ_MEMORY);
        if (event.GetEventType() == wxEVT_SHOW) {
            // The first show comes from the dialog's own constructor.
            auto* dialog = wxDynamicCast(event.GetEventObject(), wxGenericProgressDialog);
            if (!dialog)
                return Event_Skip;
            m_dialog = dialog;
            sights.push_back({static_cast<wxShowEvent&>(event).IsShown() ? "shown" : "hidden",
                              dialog->GetTitle(), dialog->GetMessage(), dialog->GetValue(),
                              dialog->FindWindow(wxID_CANCEL) != nullptr, m_frame->IsEnabled(),
                              dialog->GetParent() == m_frame, requests, reads});
        } else if (event.GetEventType() == wxEVT_DESTROY && m_dialog &&
                   event.GetEventObject() == m_dialog) {
            // Only the window part is left by now.
            sights.push_back({"destroyed", {}, {}, 0, false, m_frame->IsEnabled(), false, requests, reads});
            m_dialog = nullptr;
        }
        return Event_Skip;
    }

    std::vector<Sight> sights;

private:
    wxWindow* m_frame;
    wxObject* m_dialog = nullptr;
};

using InitialReadTest = MainFrameTest;

TEST_F(InitialReadTest, SendsEveryBlockReadInOrderBetweenTheBrackets)
{
    TramvelMain& f = CreateFrame();
    ExpectWholeBlockReads();
    EXPECT_EQ(InitialReadTraffic(), Traffic());
    EXPECT_EQ(1038u, Model().Requests().size());
    EXPECT_EQ(1035, Model().CountRequests(CMD_READ_MEMORY));

    // On a reconnect the same again.
    Unplug();
    Model().ClearRequests();
    Plug();
    ExpectWholeBlockReads();
    EXPECT_EQ(InitialReadTraffic(), Traffic());
    EXPECT_EQ(0, f.m_currentScene);
}

// The read runs under its dialog, which opens after the first bracket, hides
// itself at 100 before the global options and the items on show are read,
// and is gone before the second bracket.
TEST_F(InitialReadTest, ProgressDialogLiesBetweenTheBrackets)
{
    Model().Unplug();
    TramvelMain& f = CreateFrame();
    ProgressWatch watch(&f);
    Model().ClearRequests();
    Plug();

    ASSERT_EQ(3u, watch.sights.size());
    const auto& shown = watch.sights[0];
    EXPECT_EQ("shown", shown.what);
    EXPECT_EQ("Loading Tramvel Data", shown.title);
    EXPECT_EQ("Reading Data from device...                    ", shown.message);
    EXPECT_EQ(47u, shown.message.length());
    EXPECT_FALSE(shown.canCancel);
    EXPECT_FALSE(shown.frameEnabled) << "the dialog blocks the application";
    EXPECT_TRUE(shown.parentIsFrame);
    EXPECT_EQ(2, shown.requests); // identify, begin
    EXPECT_EQ(CMD_BEGIN_TRANSFER, Model().Requests()[1].code);

    const auto& hidden = watch.sights[1];
    EXPECT_EQ("hidden", hidden.what);
    EXPECT_EQ(100, hidden.value);
    EXPECT_EQ("Almost Done...", hidden.message);
    EXPECT_EQ(1022, hidden.reads); // the names, not yet the records on show

    const auto& destroyed = watch.sights[2];
    EXPECT_EQ("destroyed", destroyed.what);
    EXPECT_TRUE(f.IsEnabled());
    EXPECT_EQ(1035, destroyed.reads);
    EXPECT_EQ(1037, destroyed.requests);
    EXPECT_EQ(CMD_END_TRANSFER, Model().Requests().back().code);
    EXPECT_EQ(1038u, Model().Requests().size());
}

// A controller that answers identify but no read: every block waits its
// second, the read still runs to its end, and nothing changes.
TEST_F(InitialReadTest, RunsToItsEndWhenNoReadIsAnswered)
{
    Model().Unplug();
    TramvelMain& f = CreateFrame();
    const std::vector<wxString> scenes = ItemTexts(f.m_sceneSelect);
    const auto heldScene = f.m_scene.Bytes();
    Model().FailCommand(CMD_READ_MEMORY, tramvel_sim::Fault::NoReply(), -1);
    const std::int64_t before = Model().NowMs();
    Plug();

    EXPECT_EQ(1035, Model().CountRequests(CMD_READ_MEMORY));
    EXPECT_EQ(1, Model().CountRequests(CMD_END_TRANSFER));
    EXPECT_GE(Model().NowMs() - before, 1035 * REPLY_TIMEOUT_MS);
    EXPECT_EQ(scenes, ItemTexts(f.m_sceneSelect));
    EXPECT_EQ(heldScene, f.m_scene.Bytes());
    EXPECT_EQ("ID", f.m_sceneIdLabel->GetLabel());
    EXPECT_EQ(0, f.m_sceneSelect->GetSelection());
}

// With the application firmware and loadData false, and in the bootloader
// whatever loadData says, only identify goes out.
TEST_F(InitialReadTest, OnlyIdentifyWithoutLoadOrInTheBootloader)
{
    TramvelMain& f = CreateFrame();
    Model().ClearRequests();
    f.UpdateConnectionStatus(false);
    ASSERT_EQ(1u, Model().Requests().size());
    EXPECT_EQ(CMD_GET_DEVICE_INFO, Model().Requests()[0].code);

    Model().GetController().mode = tramvel_sim::Mode::Bootloader;
    Model().ClearRequests();
    f.UpdateConnectionStatus(true);
    ASSERT_EQ(1u, Model().Requests().size());
    EXPECT_EQ(CMD_GET_DEVICE_INFO, Model().Requests()[0].code);
}

} // namespace
