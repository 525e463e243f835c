// The macro page against the simulated controller, with the message editor
// answered by the test: choosing a macro, Add, Insert, Edit, Remove, the
// 49-byte limit, Cancel, and a reconnect while the editor is open.
#include "gui/MacroPageFixture.h"

#include "support/MacroEditorExpectation.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/stattext.h>

#include <functional>
#include <string>

namespace {

using namespace tramvel_test;

// Shared messages whose byte sizes the limit cases add up to. Rows show the channel one higher
// than it is built with, so CONTROLLER, built on channel 0, shows as "Continuous Controller Ch. 1
// 7 64".
const MidiMessage CONTROLLER(MIDI_CONTINUOUS_CONTROLLER, 0, 7, 64); // 3 bytes
const MidiMessage PROGRAM(MIDI_PROGRAM_CHANGE, 1, 5);               // 2 bytes
const MidiMessage START(MIDI_START);                                // 1 byte

TEST_F(MacroPageTest, AddToAnEmptyMacroWritesTheNewControllerMessage)
{
    // An empty stream gives a list with no rows, so Add is the only button that can open the
    // editor here.
    TramvelMain& f = ShowMacro(0, {});
    f.m_macroAddButton->SetFocus();
    // With an empty list the editor opens on its defaults: controller type, channel 1 as shown,
    // data 0 and 64.
    wxTEST_DIALOG(EXPECT_TRUE(ClickButton(f.m_macroAddButton)),
                  ExpectMacroEditor([&f](Macro_Editor& dialog) {
                      EXPECT_EQ("Macro Editor", dialog.GetTitle());
                      EXPECT_EQ(&f, dialog.GetParent());
                      EXPECT_EQ(MIDI_CONTINUOUS_CONTROLLER, dialog.m_typeChoice->GetSelection());
                      EXPECT_EQ(1, dialog.m_channelSpin->GetValue());
                      EXPECT_EQ(0, dialog.m_data1Spin->GetValue());
                      EXPECT_EQ(64, dialog.m_data2Spin->GetValue());
                      PressOk(dialog);
                  }));

    // The new row is not selected, unlike the rows that Insert and Edit leave behind.
    EXPECT_EQ(std::vector<wxString>{"Continuous Controller Ch. 1 0 64"}, Rows());
    EXPECT_EQ(wxNOT_FOUND, SelectedRow());
    EXPECT_EQ(f.m_macroAddButton, wxWindow::FindFocus()) << "Add leaves the focus alone";
    // Channel 1 as shown is stored as 0 in the status byte B0, and the default 64 is the 0x40 that
    // follows.
    EXPECT_EQ(StoredWith(0, {0xB0, 0x00, 0x40}), Stored(0));
    // Exactly the macro's two blocks are written, at its address and 32 bytes on, with no
    // read-back and no other command.
    ExpectOnlyMacroWrite(0);
}

TEST_F(MacroPageTest, AddAppendsAndInsertPutsBeforeTheSelectedRow)
{
    // Five bytes: three for the controller message and two for the program change.
    const Bytes stream = Concat({BytesOf(CONTROLLER), BytesOf(PROGRAM)});
    TramvelMain& f = ShowMacro(3, stream);
    const MidiMessage noteOn(MIDI_NOTE_ON, 2, 60, 100);

    // Add ignores any selection and puts the Note On after the last message.
    wxTEST_DIALOG(ClickButton(f.m_macroAddButton), EnterMessage(noteOn));
    EXPECT_EQ(StoredWith(3, Concat({stream, BytesOf(noteOn)})), Stored(3));
    ExpectOnlyMacroWrite(3);

    // Clearing the log first lets ExpectOnlyMacroWrite see only the Insert's writes.
    Model().ClearRequests();
    // Row 1 is PROGRAM, so Insert puts START between CONTROLLER and PROGRAM.
    SelectRow(1);
    wxTEST_DIALOG(EXPECT_TRUE(ClickButton(f.m_macroInsertButton)), EnterMessage(START));
    EXPECT_EQ(StoredWith(3, Concat({BytesOf(CONTROLLER), BytesOf(START), BytesOf(PROGRAM),
                                    BytesOf(noteOn)})),
              Stored(3));
    ExpectOnlyMacroWrite(3);
    EXPECT_EQ((std::vector<wxString>{"Continuous Controller Ch. 1 7 64", "Start",
                                     "Program Change Ch. 2 5", "Note On Ch. 3 60 100"}),
              Rows());
    // The selection index stays 1, which now holds the inserted Start, and the list takes the
    // focus.
    EXPECT_EQ(1, SelectedRow());
    EXPECT_TRUE(ListHasFocus());
}

// Every path that adds a message keeps the macro at 49 bytes or fewer.
TEST_F(MacroPageTest, AddAndInsertKeepTheLimit)
{
    struct Case {
        const char* what;
        Bytes stream;
        MidiMessage message;
        bool accepted;
    };
    // SysExBytes counts F0 and F7 in its length. "49 + 1" is 2 + 47, so one byte more makes 50.
    // "Already over 49" is 3 + 47 = 50 as read, and a 1-byte Start makes 51; both are refused.
    const Case cases[] = {
        {"46 + 3 = 49", SysExBytes(46), CONTROLLER, true},
        {"47 + 3 = 50", SysExBytes(47), CONTROLLER, false},
        {"47 + 2 = 49", SysExBytes(47), PROGRAM, true},
        {"a 50-byte SysEx into an empty macro", {}, MidiMessage(MIDI_SYSTEM_EXCLUSIVE, SysExBytes(50)),
         false},
        {"49 + 1", Concat({BytesOf(PROGRAM), SysExBytes(47)}), START, false},
        {"a record already over 49", Concat({BytesOf(CONTROLLER), SysExBytes(47)}), START, false},
    };
    for (const Case& c : cases) {
        for (const bool insert : {false, true}) {
            // With an empty stream there is no row 0 to select, so only Add is tried.
            if (insert && c.stream.empty())
                continue; // Insert needs a row
            SCOPED_TRACE(std::string(c.what) + (insert ? ", Insert" : ", Add"));
            // Each pass rewrites macro 0 on the controller and reads it into the same frame, so no
            // case sees what the one before it left.
            TramvelMain& f = ShowMacro(0, c.stream);
            const std::vector<wxString> rowsBefore = Rows();
            wxButton* button = insert ? f.m_macroInsertButton : f.m_macroAddButton;
            if (insert)
                SelectRow(0);

            if (c.accepted) {
                wxTEST_DIALOG(ClickButton(button), EnterMessage(c.message));
                // Insert before row 0 puts the message first; Add puts it last.
                const Bytes after = insert ? Concat({BytesOf(c.message), c.stream})
                                           : Concat({c.stream, BytesOf(c.message)});
                EXPECT_EQ(StoredWith(0, after), Stored(0));
                // Every accepted case reaches exactly 49, and byte 63 of the stored record must
                // read 49.
                EXPECT_EQ(49, Stored(0)[63]);
                EXPECT_EQ(RowsOf(after), Rows());
            } else {
                // The editor is answered first, then the limit box is answered with OK.
                wxTEST_DIALOG(ClickButton(button), EnterMessage(c.message), ExpectMacroLimitBox());
                EXPECT_EQ(StoredWith(0, c.stream), Stored(0));
                // A refused message sends nothing at all, not even the unchanged record.
                EXPECT_EQ(0, Writes());
                EXPECT_EQ(rowsBefore, Rows());
                // A refusal keeps the selection as it was: row 0 for Insert and none for Add.
                EXPECT_EQ(insert ? 0 : wxNOT_FOUND, SelectedRow());
            }
        }
    }
}

TEST_F(MacroPageTest, EditKeepsTheLimit)
{
    struct Case {
        const char* what;
        Bytes stream; // the first message is edited
        MidiMessage message;
        bool accepted;
    };
    // Edit counts the size after replacing the first message. PROGRAM (2) plus 47 is 49, but a
    // 3-byte replacement makes 50 and is refused. A 50-byte record read from the controller is
    // accepted only when the edit brings it to 49 or fewer.
    const Case cases[] = {
        {"49: a Program Change made a controller message (50)",
         Concat({BytesOf(PROGRAM), SysExBytes(47)}), CONTROLLER, false},
        {"49: a controller message made a Program Change (48)",
         Concat({BytesOf(CONTROLLER), SysExBytes(46)}), PROGRAM, true},
        {"50 read from the controller, edited down to 49",
         Concat({BytesOf(CONTROLLER), SysExBytes(47)}), PROGRAM, true},
        {"50 read from the controller, edited to another 3-byte message",
         Concat({BytesOf(CONTROLLER), SysExBytes(47)}), MidiMessage(MIDI_NOTE_OFF, 0, 1, 2), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TramvelMain& f = ShowMacro(0, c.stream);
        const std::vector<wxString> rowsBefore = Rows();
        SelectRow(0);
        if (c.accepted) {
            wxTEST_DIALOG(ClickButton(f.m_macroEditButton), EnterMessage(c.message));
            // Dropping three bytes removes the CONTROLLER that both accepted streams start with.
            const Bytes after = Concat({BytesOf(c.message), Bytes(c.stream.begin() + 3, c.stream.end())});
            EXPECT_EQ(StoredWith(0, after), Stored(0));
            EXPECT_EQ(RowsOf(after), Rows());
            EXPECT_EQ(0, SelectedRow());
            // After an accepted Edit the edited row stays selected and the list takes the focus.
            EXPECT_TRUE(ListHasFocus());
        } else {
            wxTEST_DIALOG(ClickButton(f.m_macroEditButton), EnterMessage(c.message),
                          ExpectMacroLimitBox());
            EXPECT_EQ(StoredWith(0, c.stream), Stored(0));
            EXPECT_EQ(0, Writes());
            EXPECT_EQ(rowsBefore, Rows());
        }
    }
}

TEST_F(MacroPageTest, EditAndDoubleClickChangeTheSelectedMessage)
{
    // The message is built on channel 4, so the editor's spin must show 5.
    const MidiMessage bend(MIDI_PITCH_BEND, 4, 0, 64);
    const Bytes stream = Concat({BytesOf(CONTROLLER), BytesOf(bend), BytesOf(START)});
    TramvelMain& f = ShowMacro(5, stream);

    // The dialog gets the selected message; OK without a change writes the
    // macro again as it is.
    SelectRow(1);
    // Edit fills the editor from the selected message, the pitch bend in row 1, and not from the
    // defaults.
    wxTEST_DIALOG(EXPECT_TRUE(ClickButton(f.m_macroEditButton)),
                  ExpectMacroEditor([](Macro_Editor& dialog) {
                      EXPECT_EQ(MIDI_PITCH_BEND, dialog.m_typeChoice->GetSelection());
                      EXPECT_EQ(5, dialog.m_channelSpin->GetValue());
                      EXPECT_EQ(0, dialog.m_data1Spin->GetValue());
                      EXPECT_EQ(64, dialog.m_data2Spin->GetValue());
                      PressOk(dialog);
                  }));
    // OK with nothing changed still writes the whole record, with the same bytes as before.
    EXPECT_EQ(StoredWith(5, stream), Stored(5));
    ExpectOnlyMacroWrite(5);
    EXPECT_EQ(1, SelectedRow());

    Model().ClearRequests();
    const MidiMessage song(MIDI_SONG_POSITION, 0, 16, 1);
    // A double click on row 2 opens the same editor for the Start message and selects that row.
    wxTEST_DIALOG(EXPECT_TRUE(DoubleClickListRow(f.m_macroMessagesBox, 2)), EnterMessage(song));
    // A song position uses status F2 without a channel nibble, so the stored bytes are F2 16 1.
    const Bytes after = Concat({BytesOf(CONTROLLER), BytesOf(bend), {0xF2, 16, 1}});
    EXPECT_EQ(StoredWith(5, after), Stored(5));
    ExpectOnlyMacroWrite(5);
    EXPECT_EQ(RowsOf(after), Rows());
    EXPECT_EQ(2, SelectedRow());
    EXPECT_TRUE(ListHasFocus());
}

TEST_F(MacroPageTest, CancelLeavesTheListAndTheControllerAsTheyWere)
{
    const Bytes stream = Concat({BytesOf(CONTROLLER), BytesOf(PROGRAM)});
    TramvelMain& f = ShowMacro(0, stream);
    const std::vector<wxString> rows = Rows();

    // Add, Insert, Edit and a double click must all leave the page and the controller untouched
    // when cancelled.
    const struct {
        const char* what;
        std::function<void()> act;
    } operations[] = {
        {"Add", [&] { ClickButton(f.m_macroAddButton); }},
        {"Insert", [&] { ClickButton(f.m_macroInsertButton); }},
        {"Edit", [&] { ClickButton(f.m_macroEditButton); }},
        {"double click", [&] { DoubleClickListRow(f.m_macroMessagesBox, 1); }},
    };
    for (const auto& operation : operations) {
        SCOPED_TRACE(operation.what);
        // Row 1 is selected again on each pass, so each operation, Add included, starts from the
        // same state.
        SelectRow(1);
        // ChangeThenCancel alters the editor's fields before cancelling, so a change that leaked
        // through would show.
        wxTEST_DIALOG(operation.act(), ChangeThenCancel());
        EXPECT_EQ(rows, Rows());
        EXPECT_EQ(1, SelectedRow());
        EXPECT_EQ(StoredWith(0, stream), Stored(0));
        // Not even a read is sent, so Cancel does not reload the macro.
        EXPECT_TRUE(Model().Requests().empty());
    }
}

TEST_F(MacroPageTest, WithNoRowSelectedOnlyAddOpensTheEditor)
{
    TramvelMain& f = ShowMacro(0, Concat({BytesOf(CONTROLLER), BytesOf(PROGRAM)}));
    // Selecting wxNOT_FOUND clears the selection.
    SelectRow(wxNOT_FOUND);
    // The test main fails any dialog that shows up here.
    EXPECT_TRUE(ClickButton(f.m_macroInsertButton));
    EXPECT_TRUE(ClickButton(f.m_macroEditButton));
    EXPECT_TRUE(ClickButton(f.m_macroRemoveButton));
    // A double click on no row opens nothing either.
    EXPECT_TRUE(DoubleClickListRow(f.m_macroMessagesBox, wxNOT_FOUND));
    EXPECT_EQ(2u, Rows().size());
    EXPECT_TRUE(Model().Requests().empty());
}

TEST_F(MacroPageTest, RemoveSelectsTheRowBeforeAndWritesLast)
{
    const MidiMessage a(MIDI_CONTINUOUS_CONTROLLER, 0, 1, 1);
    const MidiMessage b(MIDI_CONTINUOUS_CONTROLLER, 0, 2, 2);
    const MidiMessage c(MIDI_CONTINUOUS_CONTROLLER, 0, 3, 3);
    struct Case {
        const char* what;
        std::vector<MidiMessage> messages;
        int row;
        std::vector<MidiMessage> left;
        int selected;
    };
    // The cases fix which row is selected after a removal. A row index that stays selected gives
    // the list the focus; wxNOT_FOUND leaves the focus on Remove.
    const Case cases[] = {
        {"row 0 of three", {a, b, c}, 0, {b, c}, 0},
        {"row 0 of two", {a, b}, 0, {b}, wxNOT_FOUND},
        {"row 1 of three", {a, b, c}, 1, {a, c}, 0},
        {"the last row of three", {a, b, c}, 2, {a, b}, 1},
        {"the only row", {a}, 0, {}, wxNOT_FOUND},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        TramvelMain& f = ShowMacro(0, EncodeMacroStream(k.messages));
        // The focus starts on Remove so that the check below can tell whether the removal moved
        // it.
        f.m_macroRemoveButton->SetFocus();
        SelectRow(k.row);
        EXPECT_TRUE(ClickButton(f.m_macroRemoveButton));

        // Each removal writes the shortened stream at once, as the same two blocks.
        EXPECT_EQ(StoredWith(0, EncodeMacroStream(k.left)), Stored(0));
        ExpectOnlyMacroWrite(0);
        EXPECT_EQ(RowsOf(EncodeMacroStream(k.left)), Rows());
        EXPECT_EQ(k.selected, SelectedRow());
        if (k.selected == wxNOT_FOUND)
            EXPECT_EQ(f.m_macroRemoveButton, wxWindow::FindFocus());
        else
            EXPECT_TRUE(ListHasFocus());
    }

    // A copy going to a slot it was not read from is laid over that slot's
    // own record and shown again; the row chosen before the write stays.
    TramvelMain& f = ShowMacro(0, EncodeMacroStream({a, b, c}));
    // The page still shows the rows read from macro 0, but the write goes to slot 3.
    f.m_currentMacro = 3;
    SelectRow(1);
    EXPECT_TRUE(ClickButton(f.m_macroRemoveButton));
    EXPECT_EQ(RowsOf(EncodeMacroStream({a, c})), Rows());
    EXPECT_EQ(0, SelectedRow());
}

TEST_F(MacroPageTest, ChoosingAMacroReadsItAndSendsNothingElse)
{
    // Macro 9 is put on the controller before the frame exists. Clearing the log afterwards drops
    // the frame's own start-up traffic.
    PutMacro(9, MacroOf(Concat({BytesOf(PROGRAM), BytesOf(START)}), 9));
    TramvelMain& f = CreateFrame();
    Model().ClearRequests();

    // Choosing a macro sends exactly two reads, one for each 32-byte block, and no write or select
    // command.
    EXPECT_TRUE(SelectComboItem(f.m_macroSelect, 9));
    std::vector<int> reads;
    for (const tramvel_sim::LoggedRequest& r : Model().Requests()) {
        EXPECT_EQ(CMD_READ_MEMORY, r.code);
        reads.push_back(r.Address());
    }
    EXPECT_EQ((std::vector<int>{MacroAddress(9), MacroAddress(9) + 32}), reads);
    EXPECT_EQ((std::vector<wxString>{"Program Change Ch. 2 5", "Start"}), Rows());
    EXPECT_EQ("9", f.m_macroIdLabel->GetLabel());

    // The next change goes to macro 9.
    Model().ClearRequests();
    // Row 1 is Start, so removing it must leave only PROGRAM, stored in macro 9.
    SelectRow(1);
    EXPECT_TRUE(ClickButton(f.m_macroRemoveButton));
    EXPECT_EQ(StoredWith(9, BytesOf(PROGRAM)), Stored(9));
    ExpectOnlyMacroWrite(9);
}

// Without a chosen item the index would be -1, and a macro write would land
// in the last panel's memory just below the macros.
TEST_F(MacroPageTest, NoItemChosenChangesNothing)
{
    TramvelMain& f = ShowMacro(0, BytesOf(CONTROLLER));
    // This is a copy of the record just below macro 0, where a write to macro index -1 would land.
    const Bytes panel63 = Memory(MacroAddress(0) - MACRO_RECORD_SIZE, MACRO_RECORD_SIZE);

    // Choosing no item sends nothing and keeps macro 0 current.
    EXPECT_TRUE(SelectComboItem(f.m_macroSelect, wxNOT_FOUND));
    EXPECT_TRUE(Model().Requests().empty());
    EXPECT_EQ(0, f.m_currentMacro);

    SelectRow(0);
    EXPECT_TRUE(ClickButton(f.m_macroRemoveButton));
    // The later removal still writes macro 0, leaving an empty stream.
    EXPECT_EQ(StoredWith(0, {}), Stored(0));
    ExpectOnlyMacroWrite(0);
    EXPECT_EQ(panel63, Memory(MacroAddress(0) - MACRO_RECORD_SIZE, MACRO_RECORD_SIZE));
}

// The presence poll runs while the editor is open. A reconnect then reads
// macro 0 onto the page; the change was made for macro 7's list and is
// dropped, wherever its row would fall in the new list and although macro 7
// had no room for it (no limit box either).
TEST_F(MacroPageTest, AChangeMadeWhileTheControllerReconnectsIsDropped)
{
    const Bytes macro0 = BytesOf(START);
    // 3 + 2 + 42 makes 47 bytes, so the 3-byte Note On chosen in the editor would bring the total
    // to 50. Row 2 is the SysEx message.
    const Bytes macro7 = Concat({BytesOf(CONTROLLER), BytesOf(PROGRAM), SysExBytes(42)}); // 47
    struct Case {
        const char* what;
        std::function<void(TramvelMain&)> act;
    };
    const Case cases[] = {
        {"Add", [](TramvelMain& f) { ClickButton(f.m_macroAddButton); }},
        {"Insert before row 2", [](TramvelMain& f) { ClickButton(f.m_macroInsertButton); }},
        {"Edit of row 2", [](TramvelMain& f) { ClickButton(f.m_macroEditButton); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Macro 0 is put back on each pass because the reconnect reads it onto the page.
        PutMacro(0, MacroOf(macro0, 0));
        TramvelMain& f = ShowMacro(7, macro7);
        SelectRow(2);

        // The unplug and plug happen inside the editor's modal loop, so the presence poll sees the
        // reconnect before OK returns.
        wxTEST_DIALOG(c.act(f), ExpectMacroEditor([this](Macro_Editor& dialog) {
                          Unplug();
                          Plug();
                          ChooseMessageType(dialog, MIDI_NOTE_ON);
                          PressOk(dialog);
                      }));

        // After the reconnect the page shows macro 0, and the result of OK is neither written nor
        // shown.
        EXPECT_EQ(0, f.m_currentMacro);
        EXPECT_EQ(RowsOf(macro0), Rows());
        EXPECT_EQ(StoredWith(0, macro0), Stored(0));
        EXPECT_EQ(StoredWith(7, macro7), Stored(7));
        EXPECT_EQ(0, Writes());
    }
}

TEST_F(MacroPageTest, WithoutAControllerTheChangeStaysOnThePage)
{
    TramvelMain& f = ShowMacro(0, BytesOf(CONTROLLER));
    // Unplug happens after the macro is shown, so the page holds rows that the controller can no
    // longer take.
    Unplug();
    Model().ClearRequests();

    wxTEST_DIALOG(ClickButton(f.m_macroAddButton), EnterMessage(PROGRAM));
    EXPECT_EQ((std::vector<wxString>{"Continuous Controller Ch. 1 7 64", "Program Change Ch. 2 5"}),
              Rows());
    // The log stays empty: the new row exists only on the page.
    EXPECT_TRUE(Model().Requests().empty());
    EXPECT_EQ(StoredWith(0, BytesOf(CONTROLLER)), Stored(0));
}

TEST_F(MacroPageTest, SelectingARowDoesNothingElse)
{
    TramvelMain& f = ShowMacro(0, Concat({BytesOf(CONTROLLER), BytesOf(PROGRAM)}));
    // Selecting a row fires its event but sends no request.
    EXPECT_TRUE(SelectListRow(f.m_macroMessagesBox, 1));
    EXPECT_TRUE(Model().Requests().empty());
    EXPECT_EQ(1, SelectedRow());
}

} // namespace
