// The status label's looks, the firmware version, and what a connect and a
// disconnect do to the pages.
#include "support/MainFrameFixture.h"

#include "ui/wxvyStatusLabel.h"

#include <wx/combobox.h>
#include <wx/spinctrl.h>

namespace {

using tramvel_sim::Fault;
using tramvel_sim::Mode;

// The three label backgrounds the tests compare against: grey when no controller is plugged in,
// green once one has answered, and AS_CREATED for a label that no status update has changed yet.
const wxColour GREY(211, 211, 211);
const wxColour GREEN(0, 255, 0);
const wxColour AS_CREATED(192, 192, 192);

class ConnectionStatusTest : public tramvel_test::MainFrameTest {
protected:
    // A shortcut to the frame's status label. Every test in this file calls it only after
    // CreateFrame has built the frame.
    wxvyStatusLabel& Label() { return *Frame().m_statusLabel; }
};

TEST_F(ConnectionStatusTest, VersionAsShownAndAsANumber)
{
    // Each case pairs the raw major and minor bytes with the label text and the number
    // m_firmwareVersion must hold. The minor is printed with at least two digits, so 1 and 5 show
    // as 1.05, while both 1.10 and 1.100 come to the number 1.1.
    struct Case {
        int major, minor;
        const char* shown;
        double number;
    };
    const Case cases[] = {
        {1, 0, "1.00", 1.0},   {1, 5, "1.05", 1.05}, {1, 9, "1.09", 1.09},  {1, 10, "1.10", 1.1},
        {1, 12, "1.12", 1.12}, {1, 100, "1.100", 1.1}, {2, 3, "2.03", 2.03}, {255, 255, "255.255", 255.255},
    };
    TramvelMain& f = CreateFrame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // The version bytes are changed under a running frame, and UpdateConnectionStatus(false)
        // reads them again, so one frame serves every case.
        Model().GetController().firmwareMajor = static_cast<std::uint8_t>(c.major);
        Model().GetController().firmwareMinor = static_cast<std::uint8_t>(c.minor);
        f.UpdateConnectionStatus(false);
        EXPECT_EQ(wxString("Device Connected\r\nTramvel FW Version ") + c.shown, Label().GetLabelText());
        EXPECT_EQ(GREEN, Label().GetBackgroundColour());
        // 255.255 checks both bytes at the top of the uint8_t range.
        EXPECT_DOUBLE_EQ(c.number, f.m_firmwareVersion);
        EXPECT_FALSE(f.m_inBootloader);
    }
}

TEST_F(ConnectionStatusTest, NotConnectedTurnsGrey)
{
    // The controller is unplugged before the frame exists, so the first status update finds
    // nothing and sends no request at all.
    Model().Unplug();
    TramvelMain& f = CreateFrame();
    EXPECT_EQ("Device Not Connected", Label().GetLabelText());
    EXPECT_EQ(GREY, Label().GetBackgroundColour());
    EXPECT_TRUE(Model().Requests().empty());
    EXPECT_EQ(0, f.m_firmwareVersion);
}

// In the bootloader the label shows its version and nothing is read: the
// pages keep what they showed and the firmware version stays.
TEST_F(ConnectionStatusTest, BootloaderLook)
{
    // Scene 0 is read as Before on the first connect and renamed After on the model later. If the
    // bootloader connect read memory, the scene list would change.
    PutScene(0, Named<SceneRecord>("Before"));
    TramvelMain& f = CreateFrame();
    const std::vector<wxString> scenes = ItemTexts(f.m_sceneSelect);
    Unplug();
    Model().GetController().mode = Mode::Bootloader;
    Model().GetController().bootloaderVersion = 3;
    PutScene(0, Named<SceneRecord>("After"));
    // Requests are cleared before the plug so that the one request counted below belongs to the
    // bootloader connect alone.
    Model().ClearRequests();
    Plug();

    EXPECT_EQ("Device Connected\r\nTramvel Bootloader Version 3", Label().GetLabelText());
    EXPECT_EQ(GREEN, Label().GetBackgroundColour());
    EXPECT_TRUE(f.m_inBootloader);
    // 1.05 is what the earlier application connect read; the bootloader connect leaves it as it
    // was.
    EXPECT_DOUBLE_EQ(1.05, f.m_firmwareVersion);
    EXPECT_EQ(1u, Model().Requests().size());
    EXPECT_EQ(scenes, ItemTexts(f.m_sceneSelect));

    // Back in the application the flag goes again, and so it does unplugged.
    Unplug();
    EXPECT_FALSE(f.m_inBootloader);
    Model().GetController().mode = Mode::Application;
    Plug();
    EXPECT_FALSE(f.m_inBootloader);
    // The application reconnect reads the scenes again and picks up the new name, padded with 27
    // spaces as the combo box entries hold it.
    EXPECT_EQ(wxString("After") + wxString(' ', 27), f.m_sceneSelect->GetString(0));
}

// Identify unanswered, or answered with another code: the label keeps its
// look and nothing is read.
TEST_F(ConnectionStatusTest, UnusableIdentifyChangesNothing)
{
    // Three ways the identify can go unanswered or be unusable: no reply, a reply with another
    // code, and a reply cut short.
    const Fault faults[] = {Fault::NoReply(), Fault::WrongReplyCode(0x99), Fault::ShortReply(10)};
    for (const Fault& fault : faults) {
        SCOPED_TRACE(static_cast<int>(fault.kind));
        // Reset clears the previous case's faults and requests, so each case starts from the same
        // model.
        Model().Reset();
        Model().FailCommand(CMD_GET_DEVICE_INFO, fault, -1);
        TramvelMain& f = CreateFrame();
        EXPECT_EQ("Connection Status", Label().GetLabelText());
        EXPECT_EQ(AS_CREATED, Label().GetBackgroundColour());
        // The only request is the failed identify itself.
        EXPECT_EQ(1u, Model().Requests().size());
        EXPECT_EQ(0, f.m_firmwareVersion);

        // After a disconnection it stays grey.
        Unplug();
        Plug();
        EXPECT_EQ("Device Not Connected", Label().GetLabelText());
        EXPECT_EQ(GREY, Label().GetBackgroundColour());
        // No memory read follows the reconnect either.
        EXPECT_EQ(0, Model().CountRequests(CMD_READ_MEMORY));
    }
}

// Unplugged, the pages keep their values and edits live only in the held
// copies; plugged in again, item 0 of every kind is on show and current.
TEST_F(ConnectionStatusTest, ReconnectShowsItemZeroOfEveryKind)
{
    // Scene i carries expression CC 10 + i, so the CC shown tells which scene is loaded: 15 for
    // scene 5, 10 for scene 0.
    for (int i = 0; i < 8; ++i) {
        SceneRecord scene = Named<SceneRecord>(wxString::Format("Scene %d", i));
        scene.SetExpCc(10 + i);
        PutScene(i, scene);
        PutList(i, Named<ListRecord>(wxString::Format("List %d", i)));
        PutMacro(i, Named<MacroRecord>(wxString::Format("Mac %d", i)));
        PutPanel(i, Named<PanelRecord>(wxString::Format("Panel %d", i)));
    }
    TramvelMain& f = CreateFrame();
    ASSERT_TRUE(f.ShowItem(ItemKind::Scene, 5));
    ASSERT_TRUE(f.ShowItem(ItemKind::List, 2));
    ASSERT_TRUE(f.ShowItem(ItemKind::Macro, 7));
    ASSERT_TRUE(f.ShowItem(ItemKind::Panel, 3));
    EXPECT_EQ(15, f.m_sceneExpCc->GetValue());

    Unplug();
    EXPECT_EQ("Device Not Connected", Label().GetLabelText());
    EXPECT_EQ(5, f.m_currentScene);
    EXPECT_EQ("5", f.m_sceneIdLabel->GetLabel());
    Model().ClearRequests();
    // An edit while unplugged reaches only the held scene copy, and WriteScene sends nothing.
    f.m_scene.SetExpCc(99);
    f.WriteScene();
    EXPECT_TRUE(Model().Requests().empty());
    EXPECT_EQ(99, f.m_scene.GetExpCc());

    Plug();
    // The reconnect sets every current index back to 0, whatever was on show before.
    EXPECT_EQ(0, f.m_currentScene);
    EXPECT_EQ(0, f.m_currentList);
    EXPECT_EQ(0, f.m_currentMacro);
    EXPECT_EQ(0, f.m_currentPanel);
    for (wxComboBox* box : {f.m_sceneSelect, f.m_listSelect, f.m_macroSelect, f.m_panelSelect}) {
        EXPECT_EQ(0, box->GetSelection()) << box->GetName();
        EXPECT_EQ(box->GetString(0), box->GetValue()) << box->GetName();
    }
    for (wxStaticText* label : {f.m_sceneIdLabel, f.m_listIdLabel, f.m_macroIdLabel, f.m_panelIdLabel})
        EXPECT_EQ("0", label->GetLabel());
    EXPECT_EQ(10, f.m_sceneExpCc->GetValue());

    // The next edit goes to scene 0.
    Model().ClearRequests();
    f.WriteScene();
    ASSERT_FALSE(Model().Requests().empty());
    // Bytes 2 and 3 of the first request are both zero, which shows the write went to scene 0 and
    // not to scene 5.
    EXPECT_EQ(0x00, Model().Requests()[0].buffer[2]);
    EXPECT_EQ(0x00, Model().Requests()[0].buffer[3]);
}

TEST_F(ConnectionStatusTest, ConnectionEventIsKeptByItsHandler)
{
    TramvelMain& f = CreateFrame();
    // The event is processed on the USB object's own handler. The frame's handler must keep the
    // event rather than skip it, and it must read the memory again: 1035 read requests.
    wxCommandEvent event(EVT_USB_CONNECTION, ID_USB_LINK);
    event.SetEventObject(f.m_usb);
    Model().ClearRequests();
    f.m_usb->GetEventHandler()->ProcessEvent(event);
    EXPECT_FALSE(event.GetSkipped());
    EXPECT_EQ(1035, Model().CountRequests(CMD_READ_MEMORY));
}

} // namespace
