// The traffic of the connection-status update: identify, then the initial
// read between its two brackets, block by block, with its progress dialog
// between the brackets.
#include "support/MainFrameFixture.h"

#include <wx/eventfilter.h>
#include <wx/progdlg.h>

#include <string>
#include <vector>

namespace {

using tramvel_sim::LoggedRequest;
using tramvel_test::MainFrameTest;

struct Expected {
    std::uint8_t code;
    int address = -1; // memory commands only
};

// The request log as command codes and, for memory reads, their addresses.
std::vector<std::string> Describe(const std::vector<Expected>& requests)
{
    std::vector<std::string> lines;
    for (const Expected& r : requests)
        lines.push_back(r.address < 0 ? wxString::Format("%02X", r.code).ToStdString()
                                      : wxString::Format("%02X %04X", r.code, r.address).ToStdString());
    return lines;
}

std::vector<std::string> Describe(const std::vector<LoggedRequest>& log)
{
    std::vector<Expected> requests;
    for (const LoggedRequest& r : log) {
        if (r.code == CMD_READ_MEMORY) {
            // Address high byte first, then 32 bytes asked for.
            EXPECT_EQ(MEMORY_BLOCK_SIZE, r.buffer[4]);
            requests.push_back({r.code, r.Address()});
        } else {
            requests.push_back({r.code});
        }
    }
    return Describe(requests);
}

void AddRecordReads(std::vector<Expected>& requests, int address, int size)
{
    for (int offset = 0; offset < size; offset += MEMORY_BLOCK_SIZE)
        requests.push_back({CMD_READ_MEMORY, address + offset});
}

// What one update in application mode with loadData true sends, in order.
std::vector<Expected> InitialReadTraffic()
{
    std::vector<Expected> requests = {{CMD_GET_DEVICE_INFO}, {CMD_BEGIN_TRANSFER}};
    for (int i = 0; i < SCENE_COUNT; ++i)
        AddRecordReads(requests, SceneAddress(i), SCENE_RECORD_SIZE);
    for (int i = 0; i < LIST_COUNT; ++i)
        AddRecordReads(requests, ListAddress(i), LIST_RECORD_SIZE);
    for (int i = 0; i < MACRO_COUNT; ++i)
        AddRecordReads(requests, MacroAddress(i), MACRO_RECORD_SIZE);
    for (int i = 0; i < PANEL_COUNT; ++i)
        AddRecordReads(requests, PanelAddress(i), PANEL_RECORD_SIZE);
    AddRecordReads(requests, GLOBAL_OPTIONS_ADDRESS, GLOBAL_OPTIONS_SIZE);
    AddRecordReads(requests, SceneAddress(0), SCENE_RECORD_SIZE);
    AddRecordReads(requests, ListAddress(0), LIST_RECORD_SIZE);
    AddRecordReads(requests, MacroAddress(0), MACRO_RECORD_SIZE);
    AddRecordReads(requests, PanelAddress(0), PANEL_RECORD_SIZE);
    requests.push_back({CMD_END_TRANSFER});
    return requests;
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
    EXPECT_EQ(Describe(InitialReadTraffic()), Describe(Model().Requests()));
    EXPECT_EQ(1038u, Model().Requests().size());
    EXPECT_EQ(1035, Model().CountRequests(CMD_READ_MEMORY));

    // On a reconnect the same again.
    Unplug();
    Model().ClearRequests();
    Plug();
    EXPECT_EQ(Describe(InitialReadTraffic()), Describe(Model().Requests()));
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
