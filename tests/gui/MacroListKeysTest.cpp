// The message list's keys against the simulated controller: copy, cut and
// paste with the command key, Delete, and the clipboard text they use. Runs
// alone among the tests that use the display's clipboard (CMakeLists.txt).
#include "gui/MacroPageFixture.h"
#include "support/TestClipboard.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

namespace {

using namespace tramvel_test;

const MidiMessage CONTROLLER(MIDI_CONTINUOUS_CONTROLLER, 0, 7, 64);
const MidiMessage PROGRAM(MIDI_PROGRAM_CHANGE, 1, 5);
const MidiMessage NOTE(MIDI_NOTE_ON, 2, 60, 100);

const Bytes THREE = EncodeMacroStream({CONTROLLER, PROGRAM, NOTE});

wxString ClipboardText()
{
    wxTextDataObject data;
    EXPECT_TRUE(wxTheClipboard->Open());
    const bool hasText = wxTheClipboard->GetData(data);
    wxTheClipboard->Close();
    return hasText ? data.GetText() : "(no text)";
}

class MacroListKeysTest : public MacroPageTest {
protected:
    wxListBox* List() { return Frame().m_macroMessagesBox; }

    // The command key held on the list, then `key` with it; returns whether
    // either event went on past the list.
    bool CommandKey(int key)
    {
        const bool held = KeyDown(List(), WXK_CONTROL);
        const bool pressed = KeyDown(List(), key, wxMOD_CONTROL);
        const bool letGo = KeyUp(List(), key, wxMOD_CONTROL);
        return held || pressed || letGo;
    }
};

TEST_F(MacroListKeysTest, CopyPutsTheSelectedMessagesTextOnTheClipboard)
{
    ShowMacro(0, THREE);
    SelectRow(2);
    SetClipboardText("untouched");
    EXPECT_FALSE(CommandKey('C'));
    EXPECT_EQ("92, 3C, 64", ClipboardText()); // Note On, channel 3
    SelectRow(0);
    EXPECT_FALSE(KeyDown(List(), 'C', wxMOD_CONTROL));
    EXPECT_EQ("B0, 7, 40", ClipboardText());

    EXPECT_EQ(RowsOf(THREE), Rows());
    EXPECT_EQ(0, SelectedRow());
    EXPECT_TRUE(Model().Requests().empty());
}

TEST_F(MacroListKeysTest, CopyAndCutWithoutASelectedRowDoNothing)
{
    ShowMacro(0, THREE);
    SelectRow(wxNOT_FOUND);
    SetClipboardText("untouched");
    EXPECT_FALSE(CommandKey('C'));
    EXPECT_FALSE(CommandKey('X'));
    EXPECT_EQ("untouched", ClipboardText());
    EXPECT_EQ(RowsOf(THREE), Rows());
    EXPECT_TRUE(Model().Requests().empty());
}

TEST_F(MacroListKeysTest, CutCopiesThenRemovesLikeRemove)
{
    ShowMacro(4, THREE);
    SelectRow(1);
    EXPECT_FALSE(CommandKey('X'));
    EXPECT_EQ("C1, 5, 0", ClipboardText());
    const Bytes left = EncodeMacroStream({CONTROLLER, NOTE});
    EXPECT_EQ(StoredWith(4, left), Stored(4));
    ExpectOnlyMacroWrite(4);
    EXPECT_EQ(RowsOf(left), Rows());
    EXPECT_EQ(0, SelectedRow());
    EXPECT_TRUE(ListHasFocus());
}

// The text as an exported macro_data element holds it: comma-separated
// hexadecimal numbers, one message.
TEST_F(MacroListKeysTest, PasteReadsOneMessageFromTheText)
{
    struct Case {
        const char* text;
        Bytes pasted; // empty: nothing may change
    };
    const Case cases[] = {
        {"b0,7,40", {0xB0, 0x07, 0x40}},
        {"C0, 5, 0", {0xC0, 0x05}},
        {"0xB0, 0x07, 0x40", {0xB0, 0x07, 0x40}},
        {" B0,\t7, 40", {0xB0, 0x07, 0x40}},
        {"1B0, 7, 40", {0xB0, 0x07, 0x40}}, // low 8 bits
        {"B0, , 40", {0xB0, 0x00, 0x40}},   // an empty field reads as 0
        {"B0, 7Z, 40", {0xB0, 0x07, 0x40}}, // up to the first non-digit
        {"B0, 7, 40, C0, 5", {0xB0, 0x07, 0x40}},
        {"FA", {0xFA}},
        {"F0, 1, 2, F7", {0xF0, 0x01, 0x02, 0xF7}},
        {"F3, 9", {0xF3, 0x09}},
        {"B0, 7", {}},      // too short
        {"A0, 1, 2", {}},   // no kind begins so
        {"7", {}},          // a data byte
        {"hello", {}},      // no digits: the byte 0
        {",,,", {}},        // one empty field
        {"", {}},
        // A System Exclusive message must be whole to go into a macro: the
        // controller's stream would end it at its first F7 or drop it.
        {"F0, 1, 2, F7, B0, 7, 40", {}},
        {"F0, 1, 2", {}},
        {"F0, 1, 80, F7", {}},
        {"1, 2, F7", {}},
    };
    for (const Case& c : cases) {
        for (const int row : {1, static_cast<int>(wxNOT_FOUND)}) {
            SCOPED_TRACE(std::string("\"") + c.text + "\", row " + std::to_string(row));
            ShowMacro(0, THREE);
            SelectRow(row);
            SetClipboardText(c.text);
            EXPECT_FALSE(CommandKey('V'));

            if (c.pasted.empty()) {
                EXPECT_EQ(RowsOf(THREE), Rows());
                EXPECT_EQ(row, SelectedRow());
                EXPECT_TRUE(Model().Requests().empty());
                continue;
            }
            const Bytes after = row == wxNOT_FOUND
                                    ? Concat({THREE, c.pasted})
                                    : Concat({BytesOf(CONTROLLER), c.pasted, BytesOf(PROGRAM),
                                              BytesOf(NOTE)});
            EXPECT_EQ(StoredWith(0, after), Stored(0));
            ExpectOnlyMacroWrite(0);
            EXPECT_EQ(RowsOf(after), Rows());
            EXPECT_EQ(row, SelectedRow());
            EXPECT_TRUE(ListHasFocus());
        }
    }
}

TEST_F(MacroListKeysTest, PasteWithoutTextOnTheClipboardDoesNothing)
{
    ShowMacro(0, THREE);
    SelectRow(0);
    ClearClipboard();
    EXPECT_FALSE(CommandKey('V'));
    EXPECT_EQ(RowsOf(THREE), Rows());
    EXPECT_TRUE(Model().Requests().empty());
}

TEST_F(MacroListKeysTest, PasteKeepsTheLimit)
{
    const Bytes full = Concat({BytesOf(PROGRAM), SysExBytes(45)}); // 47
    ShowMacro(0, full);
    SelectRow(0);
    SetClipboardText("B0, 7, 40");
    wxTEST_DIALOG(CommandKey('V'), ExpectMacroLimitBox());
    EXPECT_EQ(StoredWith(0, full), Stored(0));
    EXPECT_TRUE(Model().Requests().empty());
    EXPECT_EQ(RowsOf(full), Rows());

    SetClipboardText("C0, 5");
    EXPECT_FALSE(CommandKey('V'));
    EXPECT_EQ(StoredWith(0, Concat({{0xC0, 0x05}, full})), Stored(0));
    EXPECT_EQ(49, Stored(0)[63]);
}

TEST_F(MacroListKeysTest, CopyThenPasteDuplicatesTheRowInFrontOfIt)
{
    ShowMacro(0, THREE);
    SelectRow(2);
    EXPECT_FALSE(CommandKey('C'));
    EXPECT_FALSE(CommandKey('V'));
    const Bytes after = EncodeMacroStream({CONTROLLER, PROGRAM, NOTE, NOTE});
    EXPECT_EQ(StoredWith(0, after), Stored(0));
    EXPECT_EQ(2, SelectedRow());
}

TEST_F(MacroListKeysTest, DeleteRemovesWithOrWithoutTheCommandKey)
{
    ShowMacro(0, THREE);
    SelectRow(2);
    EXPECT_FALSE(KeyDown(List(), WXK_DELETE));
    EXPECT_EQ(StoredWith(0, EncodeMacroStream({CONTROLLER, PROGRAM})), Stored(0));
    EXPECT_EQ(1, SelectedRow());

    EXPECT_FALSE(CommandKey(WXK_DELETE));
    EXPECT_EQ(StoredWith(0, EncodeMacroStream({CONTROLLER})), Stored(0));
    EXPECT_EQ(0, SelectedRow());

    // Backspace is not Delete.
    Model().ClearRequests();
    EXPECT_FALSE(KeyDown(List(), WXK_BACK));
    EXPECT_FALSE(CommandKey(WXK_BACK));
    EXPECT_EQ(1u, Rows().size());
    EXPECT_TRUE(Model().Requests().empty());
}

// The letters act only while the command key is down as the list last saw it
// and as the key event itself says: the list's flag alone stays set when the
// key is let go over another control, and a plain X would then cut.
TEST_F(MacroListKeysTest, LettersNeedTheCommandKeyHeldNow)
{
    TramvelMain& f = ShowMacro(0, THREE);
    SelectRow(1);
    SetClipboardText("B0, 7, 40");

    // Held on the list, let go elsewhere.
    EXPECT_FALSE(KeyDown(List(), WXK_CONTROL));
    KeyUp(f.m_macroAddButton, WXK_CONTROL);
    EXPECT_TRUE(f.m_commandKeyDown);
    for (const int key : {'C', 'X', 'V'})
        EXPECT_FALSE(KeyDown(List(), key));
    EXPECT_EQ("B0, 7, 40", ClipboardText());

    // The modifier without the list having seen the key go down.
    EXPECT_FALSE(KeyUp(List(), WXK_CONTROL));
    EXPECT_FALSE(f.m_commandKeyDown);
    for (const int key : {'C', 'X', 'V'})
        EXPECT_FALSE(KeyDown(List(), key, wxMOD_CONTROL));
    EXPECT_EQ("B0, 7, 40", ClipboardText());

    EXPECT_EQ(RowsOf(THREE), Rows());
    EXPECT_EQ(1, SelectedRow());
    EXPECT_TRUE(Model().Requests().empty());
}

TEST_F(MacroListKeysTest, TheListKeepsEveryKey)
{
    TramvelMain& f = ShowMacro(0, THREE);
    SelectRow(1);
    for (const int key : {int{WXK_UP}, int{WXK_DOWN}, int{WXK_HOME}, int{WXK_END}, int{WXK_TAB},
                          int{WXK_RETURN}, int{'A'}, int{'C'}}) {
        EXPECT_FALSE(KeyDown(List(), key)) << key;
        EXPECT_FALSE(KeyUp(List(), key)) << key;
    }
    EXPECT_EQ(1, SelectedRow());
    EXPECT_FALSE(f.m_commandKeyDown);
    EXPECT_TRUE(Model().Requests().empty());
}

} // namespace
