// Which footswitch controls are enabled: by message type and switch action,
// after an edit and after a load, and footswitch 4 with tap tempo.
#include "PanelEditing.h"

#include <initializer_list>
#include <string>

namespace {

using tramvel_test::PanelOnShowTest;
using Controls = TramvelMain::FootswitchControls;

class FootswitchEnablesTest : public PanelOnShowTest {};

// The enabled state of a column's controls, one character each ('+' enabled,
// '.' disabled): channel, on data 0, on data 1, off data 0, off data 1,
// macro on, macro off, default state; then, after a blank, name, action and
// message type.
std::string Enables(const Controls& c)
{
    const std::initializer_list<wxWindow*> data = {c.channel,  c.onData0, c.onData1, c.offData0,
                                                   c.offData1, c.macroOn, c.macroOff, c.state};
    const std::initializer_list<wxWindow*> column = {c.name, c.action, c.message};
    std::string s;
    for (wxWindow* w : data)
        s += w->IsThisEnabled() ? '+' : '.';
    s += ' ';
    for (wxWindow* w : column)
        s += w->IsThisEnabled() ? '+' : '.';
    return s;
}

// Every message type under every action: a one-shot switch loses its off
// controls and its default state, the other three actions keep the type's row.
struct EnableRow {
    int type;
    const char* otherActions;
    const char* oneShot;
};
const EnableRow ENABLE_TABLE[] = {
    // By type:                          Latching, Momentary, Radio   One Shot
    {FOOTSWITCH_MESSAGE_CC,              "+++++..+ +++",              "+++..... +++"},
    {FOOTSWITCH_MESSAGE_PC,              "++.+...+ +++",              "++...... +++"},
    {FOOTSWITCH_MESSAGE_NOTE_ON,         "+++++..+ +++",              "+++..... +++"},
    {FOOTSWITCH_MESSAGE_MACRO,           ".....+++ +++",              ".....+.. +++"},
    {FOOTSWITCH_MESSAGE_START,           ".......+ +++",              "........ +++"},
    {FOOTSWITCH_MESSAGE_STOP,            ".......+ +++",              "........ +++"},
    {FOOTSWITCH_MESSAGE_CONTINUE,        ".......+ +++",              "........ +++"},
    {FOOTSWITCH_MESSAGE_SONG_POSITION,   ".++....+ +++",              ".++..... +++"},
    {FOOTSWITCH_MESSAGE_SONG_SELECT,     ".+.....+ +++",              ".+...... +++"},
};
const int ACTIONS[] = {FOOTSWITCH_ACTION_LATCHING, FOOTSWITCH_ACTION_MOMENTARY, FOOTSWITCH_ACTION_ONE_SHOT,
                       FOOTSWITCH_ACTION_RADIO};

const char* Expected(const EnableRow& row, int action)
{
    return action == FOOTSWITCH_ACTION_ONE_SHOT ? row.oneShot : row.otherActions;
}

TEST_F(FootswitchEnablesTest, TypeAndActionHandlersEnableWhatApplies)
{
    for (int number = 1; number <= FOOTSWITCH_COUNT; ++number) {
        const Controls c = Frame().GetFootswitchControls(number);
        for (const EnableRow& row : ENABLE_TABLE) {
            for (int action : ACTIONS) {
                SCOPED_TRACE(wxString::Format("footswitch %d, type %d, action %d", number, row.type, action)
                                 .ToStdString());
                // Either handler can come last: both run the enabling.
                tramvel_test::SelectChoice(c.message, row.type);
                tramvel_test::SelectChoice(c.action, action);
                EXPECT_EQ(Expected(row, action), Enables(c));
                tramvel_test::SelectChoice(c.message, row.type);
                EXPECT_EQ(Expected(row, action), Enables(c));
            }
        }
    }
}

// A panel brings its columns' enabling with it, whatever the panel on show
// had enabled before.
TEST_F(FootswitchEnablesTest, LoadingAPanelEnablesEachColumnByItsRecord)
{
    struct Column {
        int type;
        int action;
    };
    const Column columns[] = {{FOOTSWITCH_MESSAGE_MACRO, FOOTSWITCH_ACTION_ONE_SHOT},
                              {FOOTSWITCH_MESSAGE_PC, FOOTSWITCH_ACTION_LATCHING},
                              {FOOTSWITCH_MESSAGE_SONG_SELECT, FOOTSWITCH_ACTION_RADIO},
                              {FOOTSWITCH_MESSAGE_STOP, FOOTSWITCH_ACTION_MOMENTARY}};
    PanelRecord panel;
    panel.Load(tramvel_test::MarkedPanel(OTHER_PANEL, "Other"), OTHER_PANEL);
    for (int number = 1; number <= FOOTSWITCH_COUNT; ++number) {
        FootswitchRecord fs = panel.GetFootswitch(number);
        fs.SetMessageType(columns[number - 1].type);
        fs.SetAction(columns[number - 1].action);
        panel.SetFootswitch(number, fs);
    }
    PutPanel(OTHER_PANEL, panel);
    Model().ClearRequests();

    tramvel_test::SelectComboItem(Frame().m_panelSelect, OTHER_PANEL);

    for (int number = 1; number <= FOOTSWITCH_COUNT; ++number) {
        const Column& column = columns[number - 1];
        EXPECT_EQ(Expected(ENABLE_TABLE[column.type], column.action),
                  Enables(Frame().GetFootswitchControls(number)))
            << "footswitch " << number;
    }
}

// With no message type shown (a type byte that names none) the data
// controls keep their state; the action still rules the default state.
TEST_F(FootswitchEnablesTest, NoTypeShownLeavesTheDataControlsAlone)
{
    TramvelMain& f = Frame();
    const Controls c = f.GetFootswitchControls(1);
    tramvel_test::SelectChoice(c.message, FOOTSWITCH_MESSAGE_MACRO);
    tramvel_test::SelectChoice(c.action, FOOTSWITCH_ACTION_LATCHING);
    ASSERT_EQ(".....+++ +++", Enables(c));

    c.message->SetSelection(wxNOT_FOUND);
    c.action->SetSelection(FOOTSWITCH_ACTION_ONE_SHOT);
    f.UpdateFootswitch1Enables();
    EXPECT_EQ(".....+.. +++", Enables(c)) << "one shot still takes the off controls";

    c.action->SetSelection(wxNOT_FOUND);
    f.UpdateFootswitch1Enables();
    EXPECT_EQ(".....+.+ +++", Enables(c));
}

TEST_F(FootswitchEnablesTest, EnablingWritesNothingAndGivesTheSameStatesTwice)
{
    TramvelMain& f = Frame();
    tramvel_test::SelectChoice(f.m_fs2Message, FOOTSWITCH_MESSAGE_PC);
    tramvel_test::SelectChoice(f.m_fs3Action, FOOTSWITCH_ACTION_ONE_SHOT);
    Model().ClearRequests();
    const auto panel = f.m_panel.Bytes();
    std::vector<std::string> first;
    for (int number = 1; number <= FOOTSWITCH_COUNT; ++number)
        first.push_back(Enables(f.GetFootswitchControls(number)));

    for (int round = 0; round < 2; ++round) {
        f.UpdateFootswitch1Enables();
        f.UpdateFootswitch2Enables();
        f.UpdateFootswitch3Enables();
        f.UpdateFootswitch4Enables();
        std::vector<std::string> states;
        for (int number = 1; number <= FOOTSWITCH_COUNT; ++number)
            states.push_back(Enables(f.GetFootswitchControls(number)));
        EXPECT_EQ(first, states);
    }
    EXPECT_TRUE(Model().Requests().empty());
    EXPECT_EQ(panel, f.m_panel.Bytes());
}

// While footswitch 4 taps the tempo, all eleven of its controls are off;
// clearing the box brings back what its type and action allow. The other
// footswitches never follow the box.
TEST_F(FootswitchEnablesTest, TapTempoTakesAllOfFootswitch4)
{
    TramvelMain& f = Frame();
    const Controls fs4 = f.GetFootswitchControls(4);
    tramvel_test::SelectChoice(fs4.message, FOOTSWITCH_MESSAGE_SONG_POSITION);
    tramvel_test::SelectChoice(fs4.action, FOOTSWITCH_ACTION_ONE_SHOT);
    std::vector<std::string> others;
    for (int number = 1; number <= 3; ++number)
        others.push_back(Enables(f.GetFootswitchControls(number)));

    tramvel_test::SetCheck(f.m_panelTapEnable, true);
    EXPECT_EQ(1, ShownPanelMemory()[PanelOffset::TAP_ENABLE]);
    EXPECT_EQ("........ ...", Enables(fs4));

    // Its handlers, should they run, keep it off.
    tramvel_test::SelectChoice(fs4.message, FOOTSWITCH_MESSAGE_CC);
    tramvel_test::SelectChoice(fs4.action, FOOTSWITCH_ACTION_LATCHING);
    EXPECT_EQ("........ ...", Enables(fs4));

    tramvel_test::SetCheck(f.m_panelTapEnable, false);
    EXPECT_EQ(0, ShownPanelMemory()[PanelOffset::TAP_ENABLE]);
    EXPECT_EQ("+++++..+ +++", Enables(fs4));

    tramvel_test::SelectChoice(fs4.message, FOOTSWITCH_MESSAGE_SONG_POSITION);
    tramvel_test::SelectChoice(fs4.action, FOOTSWITCH_ACTION_ONE_SHOT);
    tramvel_test::SetCheck(f.m_panelTapEnable, true);
    tramvel_test::SetCheck(f.m_panelTapEnable, false);
    EXPECT_EQ(".++..... +++", Enables(fs4));

    for (int number = 1; number <= 3; ++number)
        EXPECT_EQ(others[number - 1], Enables(f.GetFootswitchControls(number))) << "footswitch " << number;
}

TEST_F(FootswitchEnablesTest, APanelWithTapTempoLoadsWithFootswitch4Off)
{
    PanelRecord panel;
    panel.Load(tramvel_test::MarkedPanel(OTHER_PANEL, "Tap"), OTHER_PANEL);
    panel.SetTapEnable(true);
    PutPanel(OTHER_PANEL, panel);

    tramvel_test::SelectComboItem(Frame().m_panelSelect, OTHER_PANEL);
    EXPECT_TRUE(Frame().m_panelTapEnable->GetValue());
    EXPECT_EQ("........ ...", Enables(Frame().GetFootswitchControls(4)));
    EXPECT_EQ("+++++..+ +++", Enables(Frame().GetFootswitchControls(3)));

    tramvel_test::SelectComboItem(Frame().m_panelSelect, PANEL);
    EXPECT_EQ("+++++..+ +++", Enables(Frame().GetFootswitchControls(4)));
}

} // namespace
