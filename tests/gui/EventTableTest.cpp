// The frame's static event table, entry by entry, and the dispatch of the
// two handlers that belong to the frame itself.
#include "MainWindowFixture.h"

#include <wx/spinctrl.h>

#include <map>
#include <set>
#include <utility>

namespace {

using tramvel_test::MainWindowTest;

// Reaches the frame's table, which the toolkit keeps protected.
struct TableOf : TramvelMain {
    // Deriving from the frame gives access to the protected static tables. sm_eventTable here is
    // TramvelMain's own table, and FrameTable is wxFrame's, which must be its base.
    static const wxEventTable& Table() { return sm_eventTable; }
    static const wxEventTable& FrameTable() { return wxFrame::sm_eventTable; }
};

// One expected row: the event type, the control id, and the handler as a plain event function
// pointer, compared with the table's entries by value.
struct Entry {
    wxEventType type;
    int id;
    wxEventFunction handler;
};

// CMD and SPIN convert member handlers to wxEventFunction through the toolkit's handler macros, so
// the pointers are comparable with the table's. SPIN always uses wxEVT_SPINCTRL.
#define CMD(type, id, fn) Entry{type, id, wxCommandEventHandler(TramvelMain::fn)}
#define SPIN(id, fn) Entry{wxEVT_SPINCTRL, id, wxSpinEventHandler(TramvelMain::fn)}

// The expected rows, in the table's order. OnSize is the only row with wxID_ANY, and the two menu
// rows use the stock ids.
std::vector<Entry> ExpectedTable()
{
    return {
        Entry{wxEVT_SIZE, wxID_ANY, wxSizeEventHandler(TramvelMain::OnSize)},
        CMD(wxEVT_BUTTON, 10002, OnUpdateFirmware),
        CMD(wxEVT_BUTTON, 10003, OnCreateBackup),
        CMD(wxEVT_BUTTON, 10077, OnLoadBackup),
        SPIN(10004, OnMidiInputChannel),
        SPIN(10014, OnMidiOutChannel),
        CMD(wxEVT_CHOICE, 10006, OnFavoriteScene),
        SPIN(10007, OnExpressionCalibrateMin),
        SPIN(10008, OnExpressionCalibrateMax),
        CMD(wxEVT_CHECKBOX, 10012, OnUseCcForRemoteTapTempo),
        SPIN(10013, OnRemoteTapTempoCc),
        CMD(wxEVT_CHOICE, 10001, OnExtSwitch1),
        CMD(wxEVT_CHOICE, 10098, OnExtSwitch2),
        CMD(wxEVT_CHECKBOX, 10009, OnUseLargeLcdDigits),
        CMD(wxEVT_CHECKBOX, 10010, OnGetSceneNamesFromLinkbox),
        CMD(wxEVT_CHOICE, 10011, OnFavoriteTapSwitch),
        CMD(wxEVT_BUTTON, 10091, OnImportScene),
        CMD(wxEVT_BUTTON, 10092, OnExportScene),
        CMD(wxEVT_COMBOBOX, 10005, OnSceneSelected),
        CMD(wxEVT_TEXT_ENTER, 10005, OnSceneNameEntered),
        SPIN(10015, OnSceneExpressionCc),
        SPIN(10016, OnSceneExpressionMin),
        SPIN(10017, OnSceneExpressionMax),
        CMD(wxEVT_CHOICE, 10018, OnSceneMessageType),
        CMD(wxEVT_CHOICE, 10019, OnSceneMacroId),
        CMD(wxEVT_CHOICE, 10020, OnSceneMidiChannel),
        CMD(wxEVT_CHECKBOX, 10022, OnSceneClockEnable),
        CMD(wxEVT_BUTTON, 10093, OnImportList),
        CMD(wxEVT_BUTTON, 10094, OnExportList),
        CMD(wxEVT_COMBOBOX, 10023, OnListSelected),
        CMD(wxEVT_TEXT_ENTER, 10023, OnListNameEntered),
        CMD(wxEVT_CHOICE, 10029, OnListItemValue),
        CMD(wxEVT_LISTBOX, 10024, OnListEntrySelected),
        CMD(wxEVT_BUTTON, 10025, OnListAdd),
        CMD(wxEVT_BUTTON, 10026, OnListRemove),
        CMD(wxEVT_BUTTON, 10027, OnListInsert),
        CMD(wxEVT_BUTTON, 10095, OnImportMacro),
        CMD(wxEVT_BUTTON, 10096, OnExportMacro),
        CMD(wxEVT_COMBOBOX, 10028, OnMacroSelected),
        CMD(wxEVT_TEXT_ENTER, 10028, OnMacroNameEntered),
        CMD(wxEVT_LISTBOX, 10030, OnMacroMessageSelected),
        CMD(wxEVT_LISTBOX_DCLICK, 10030, OnMacroMessageDoubleClick),
        CMD(wxEVT_BUTTON, 10031, OnMacroAdd),
        CMD(wxEVT_BUTTON, 10032, OnMacroRemove),
        CMD(wxEVT_BUTTON, 10033, OnMacroInsert),
        CMD(wxEVT_BUTTON, 10034, OnMacroEdit),
        CMD(wxEVT_BUTTON, 10089, OnImportPanel),
        CMD(wxEVT_BUTTON, 10090, OnExportPanel),
        CMD(wxEVT_COMBOBOX, 10035, OnPanelSelected),
        CMD(wxEVT_TEXT_ENTER, 10035, OnPanelNameEntered),
        CMD(wxEVT_CHECKBOX, 10036, OnPanelSetupMacroEnable),
        CMD(wxEVT_CHOICE, 10037, OnPanelSetupMacro),
        SPIN(10038, OnPanelExpressionCc),
        SPIN(10039, OnPanelExpressionMin),
        SPIN(10040, OnPanelExpressionMax),
        CMD(wxEVT_CHOICE, 10041, OnPanelMidiChannel),
        CMD(wxEVT_CHECKBOX, 10043, OnPanelClockEnable),
        CMD(wxEVT_CHECKBOX, 10044, OnPanelTapEnable),
        CMD(wxEVT_TEXT_ENTER, 10045, OnFootswitch1NameEntered),
        CMD(wxEVT_CHOICE, 10049, OnFootswitch1Action),
        CMD(wxEVT_CHOICE, 10053, OnFootswitch1DefaultState),
        CMD(wxEVT_CHOICE, 10057, OnFootswitch1MessageType),
        SPIN(10061, OnFootswitch1MidiChannel),
        SPIN(10066, OnFootswitch1OnData0),
        SPIN(10070, OnFootswitch1OnData1),
        SPIN(10073, OnFootswitch1OffData0),
        SPIN(10099, OnFootswitch1OffData1),
        CMD(wxEVT_CHOICE, 10081, OnFootswitch1MacroOn),
        CMD(wxEVT_CHOICE, 10085, OnFootswitch1MacroOff),
        CMD(wxEVT_TEXT_ENTER, 10046, OnFootswitch2NameEntered),
        CMD(wxEVT_CHOICE, 10050, OnFootswitch2Action),
        CMD(wxEVT_CHOICE, 10054, OnFootswitch2DefaultState),
        CMD(wxEVT_CHOICE, 10058, OnFootswitch2MessageType),
        SPIN(10063, OnFootswitch2MidiChannel),
        SPIN(10067, OnFootswitch2OnData0),
        SPIN(10071, OnFootswitch2OnData1),
        SPIN(10074, OnFootswitch2OffData0),
        SPIN(10078, OnFootswitch2OffData1),
        CMD(wxEVT_CHOICE, 10082, OnFootswitch2MacroOn),
        CMD(wxEVT_CHOICE, 10086, OnFootswitch2MacroOff),
        CMD(wxEVT_TEXT_ENTER, 10047, OnFootswitch3NameEntered),
        CMD(wxEVT_CHOICE, 10051, OnFootswitch3Action),
        CMD(wxEVT_CHOICE, 10055, OnFootswitch3DefaultState),
        CMD(wxEVT_CHOICE, 10059, OnFootswitch3MessageType),
        SPIN(10064, OnFootswitch3MidiChannel),
        SPIN(10068, OnFootswitch3OnData0),
        SPIN(10072, OnFootswitch3OnData1),
        SPIN(10075, OnFootswitch3OffData0),
        SPIN(10079, OnFootswitch3OffData1),
        CMD(wxEVT_CHOICE, 10083, OnFootswitch3MacroOn),
        CMD(wxEVT_CHOICE, 10087, OnFootswitch3MacroOff),
        CMD(wxEVT_TEXT_ENTER, 10048, OnFootswitch4NameEntered),
        CMD(wxEVT_CHOICE, 10052, OnFootswitch4Action),
        CMD(wxEVT_CHOICE, 10056, OnFootswitch4DefaultState),
        CMD(wxEVT_CHOICE, 10060, OnFootswitch4MessageType),
        SPIN(10062, OnFootswitch4MidiChannel),
        SPIN(10065, OnFootswitch4OnData0),
        SPIN(10069, OnFootswitch4OnData1),
        SPIN(10076, OnFootswitch4OffData0),
        SPIN(10080, OnFootswitch4OffData1),
        CMD(wxEVT_CHOICE, 10084, OnFootswitch4MacroOn),
        CMD(wxEVT_CHOICE, 10088, OnFootswitch4MacroOff),
        CMD(wxEVT_MENU, wxID_EXIT, OnQuit),
        CMD(wxEVT_MENU, wxID_ABOUT, OnAbout),
    };
}

TEST(EventTable, MatchesTheListInOrder)
{
    const std::vector<Entry> expected = ExpectedTable();
    // The count check guards the expected list itself against a row lost or added when it is
    // edited.
    ASSERT_EQ(104u, expected.size());
    const wxEventTableEntry* entries = TableOf::Table().entries;
    size_t count = 0;
    // The table ends at an entry of type wxEVT_NULL, so counting up to it gives the number of real
    // entries.
    while (entries[count].m_eventType != wxEVT_NULL)
        ++count;
    ASSERT_EQ(expected.size(), count);
    for (size_t i = 0; i < count; ++i) {
        // The trace numbers entries from 1.
        SCOPED_TRACE("entry " + std::to_string(i + 1));
        const wxEventTableEntry& e = entries[i];
        EXPECT_EQ(expected[i].type, e.m_eventType);
        EXPECT_EQ(expected[i].id, e.m_id);
        // An m_lastId of wxID_ANY means each entry covers one id, not a range of ids.
        EXPECT_EQ(wxID_ANY, e.m_lastId);
        EXPECT_EQ(nullptr, e.m_callbackUserData);
        ASSERT_NE(nullptr, e.m_fn);
        // The handler is compared through the functor's stored method pointer.
        EXPECT_TRUE(e.m_fn->GetEvtMethod() == expected[i].handler);
    }
    // The table chains to wxFrame's, so events with no entry here go on to the frame's own table.
    EXPECT_EQ(&TableOf::FrameTable(), TableOf::Table().baseTable);
}

// Each entry runs for one control only: no two entries share type and id,
// and an id stands twice only for the name boxes and the macro message list.
TEST(EventTable, OneEntryPerEventOfAControl)
{
    // seen catches any repeated type and id pair, and perId counts how many entries each id has.
    std::set<std::pair<wxEventType, int>> seen;
    std::map<int, int> perId;
    for (const Entry& e : ExpectedTable()) {
        EXPECT_TRUE(seen.insert({e.type, e.id}).second) << e.id;
        ++perId[e.id];
    }
    for (const auto& [id, count] : perId) {
        // The four ID combo boxes each have a selection entry and an Enter entry. The macro
        // message list has a selection entry and a double-click entry. Every other id appears
        // once.
        const bool twice = id == 10005 || id == 10023 || id == 10028 || id == 10035 || id == 10030;
        EXPECT_EQ(twice ? 2 : 1, count) << id;
    }
    // Nothing handles closing: the frame closes without a question.
    for (const Entry& e : ExpectedTable())
        EXPECT_NE(wxEVT_CLOSE_WINDOW, e.type);
}

TEST_F(MainWindowTest, ClassInformation)
{
    const wxClassInfo* info = m_frame->GetClassInfo();
    EXPECT_EQ(wxString("TramvelMain"), info->GetClassName());
    EXPECT_EQ(wxCLASSINFO(wxFrame), info->GetBaseClass1());
    // IsDynamic is false when the class info has no constructor function, so the class cannot be
    // created by name.
    EXPECT_FALSE(info->IsDynamic());
    EXPECT_EQ("frame", m_frame->GetName());
}

TEST_F(MainWindowTest, SizeEventGoesOn)
{
    // OnSize is called directly rather than through dispatch, and it must Skip so the default size
    // handling still gets the event.
    wxSizeEvent event(wxSize(10, 10), m_frame->GetId());
    m_frame->OnSize(event);
    EXPECT_TRUE(event.GetSkipped());
}

TEST_F(MainWindowTest, QuitClosesTheFrame)
{
    bool destroyed = false;
    // Only the frame's own destroy event sets the flag; the handler still skips so other handlers
    // run.
    m_frame->Bind(wxEVT_DESTROY, [&](wxWindowDestroyEvent& e) {
        if (e.GetEventObject() == m_frame)
            destroyed = true;
        e.Skip();
    });
    wxCommandEvent quit(wxEVT_MENU, wxID_EXIT);
    quit.SetEventObject(m_frame);
    // OnQuit closes the frame. The toolkit destroys a top-level window later, during event
    // processing, so the loop pumps events until the destroy event arrives.
    m_frame->ProcessWindowEvent(quit);
    EXPECT_TRUE(tramvel_test::PumpUntil([&] { return destroyed; }));
    // m_frame is cleared once the frame is gone, so it is not used afterwards as a pointer to a
    // destroyed window.
    if (destroyed)
        m_frame = nullptr;
}

// Off Data 1 of footswitch 1 and Off Data 0 of footswitch 2 each run their
// own entry: one change writes the panel once.
TEST_F(MainWindowTest, FootswitchOneOffData1HasItsOwnEntry)
{
    // Both ids are checked on the controls first. Then 10074 must stand exactly once in the table,
    // for the footswitch 2 handler only.
    EXPECT_EQ(10099, m_frame->m_fs1OffD1->GetId());
    EXPECT_EQ(10074, m_frame->m_fs2OffD0->GetId());
    int entries10074 = 0;
    for (const wxEventTableEntry* e = TableOf::Table().entries; e->m_eventType != wxEVT_NULL; ++e)
        if (e->m_id == 10074)
            ++entries10074;
    EXPECT_EQ(1, entries10074);
}

} // namespace
