// What the tests of the panel and footswitch controls share: a panel on show
// whose every byte is known, and the traffic of one panel edit.
#pragma once

#include "support/MainFrameFixture.h"
#include "support/RequestTraffic.h"

#include <wx/string.h>

#include <string>
#include <vector>

namespace tramvel_test {

// A whole panel record: valid settings for every control, and bytes the
// editor only carries (0-1, 42-43, byte 0 of each footswitch, 105-127) that
// differ from one another, so that a byte moved or lost shows.
inline tramvel_sim::Bytes MarkedPanel(int panel, const wxString& name)
{
    std::vector<std::uint8_t> raw(PANEL_RECORD_SIZE);
    for (std::size_t i = 0; i < raw.size(); ++i)
        raw[i] = static_cast<std::uint8_t>(0x80 + i);
    PanelRecord r;
    r.Load(raw, panel);
    r.SetName(name);
    r.SetSetupEnable(false);
    r.SetSetupMacroId(7);
    r.SetExpCc(11);
    r.SetExpMin(12);
    r.SetExpMax(13);
    r.SetTapEnable(false);
    r.SetClockEnable(false);
    r.SetTempo(120);
    r.SetMidiChannel(3);
    for (int k = 1; k <= FOOTSWITCH_COUNT; ++k) {
        FootswitchRecord fs = r.GetFootswitch(k);
        fs.SetName(wxString::Format("F%d", k));
        fs.SetMessageType(FOOTSWITCH_MESSAGE_CC);
        fs.SetMidiChannel(k);
        fs.SetOnData0(10 + k);
        fs.SetOnData1(20 + k);
        fs.SetOffData0(30 + k);
        fs.SetOffData1(40 + k);
        fs.SetAction(FOOTSWITCH_ACTION_MOMENTARY);
        fs.SetState(1);
        fs.SetMacroOn(50 + k);
        fs.SetMacroOff(60 + k);
        r.SetFootswitch(k, fs);
    }
    return BytesOf(r);
}

// One write of panel `panel`: its 108 bytes in four blocks, then the select
// command with the panel, 1 and 0.
inline std::vector<std::string> PanelWriteTraffic(int panel)
{
    return Blocks(CMD_WRITE_MEMORY, PanelAddress(panel), PANEL_EDIT_SIZE) +
           std::vector<std::string>{wxString::Format("B5 %d 1 0", panel).ToStdString()};
}

// The main window with panels 5 and 9 marked on the controller and panel 5
// chosen in its ID box; the request log starts empty.
class PanelOnShowTest : public MainFrameTest {
protected:
    static constexpr int PANEL = 5;
    static constexpr int OTHER_PANEL = 9;

    void SetUp() override
    {
        MainFrameTest::SetUp();
        Model().SetMemory(PanelAddress(PANEL), MarkedPanel(PANEL, "Shown"));
        Model().SetMemory(PanelAddress(OTHER_PANEL), MarkedPanel(OTHER_PANEL, "Other"));
        TramvelMain& f = CreateFrame();
        SelectComboItem(f.m_panelSelect, PANEL);
        ASSERT_EQ(PANEL, f.m_currentPanel);
        Model().ClearRequests();
    }

    static tramvel_sim::Bytes ShownPanelMemory() { return Memory(PanelAddress(PANEL), PANEL_RECORD_SIZE); }
};

} // namespace tramvel_test
