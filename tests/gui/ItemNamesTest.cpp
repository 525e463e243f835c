// Item names against the simulated controller: the commit on Enter and on
// focus loss (the bytes stored, the items renamed, the write that follows)
// and the copy and paste keys of the ID boxes.
#include "PageTest.h"

#include "config/Clipboard.h"
#include "support/MainFrameFixture.h"
#include "support/TestClipboard.h"

#include <functional>

namespace {

using namespace tramvel_test;
using tramvel_sim::Bytes;

// Item index used for each kind. PutRecords names the records at these slots and ShowAll shows
// them, so every test in this file works on these four items.
constexpr int SCENE = 5;
constexpr int LIST = 2;
constexpr int MACRO = 9;
constexpr int PANEL = 3;

// `text` (UTF-8) followed by blanks up to `width` bytes.
std::string Padded(const std::string& text, std::size_t width)
{
    // Width counts bytes, not characters. For example, Padded("Intro", 32) gives 5 letters and 27
    // blanks. The text must be no longer than `width`.
    return text + std::string(width - text.size(), ' ');
}

// Builds multibyte names for the table. For example, Repeated("\xC3\xA9", 20) is 20 two-byte
// letters, 40 bytes in all.
std::string Repeated(const std::string& text, int times)
{
    std::string result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

// Only trailing blanks go, so a padded stored name and an unpadded box value compare equal.
// Leading and inner blanks stay.
wxString TrailingBlanksOff(const wxString& text)
{
    wxString trimmed = text;
    while (trimmed.EndsWith(" "))
        trimmed.RemoveLast();
    return trimmed;
}

// One kind of item: its ID box, every control that lists its items, where
// the name of the item on show lies, and what a commit sends.
struct NameKind {
    ItemKind kind;
    // Index of the item on show, which is also its position in each control returned by `lists`.
    int item;
    std::function<wxComboBox*(TramvelMain&)> box;
    // Every control whose item string must follow a rename. The first entry is the kind's ID box
    // in each of the four kinds below.
    std::function<std::vector<wxItemContainerImmutable*>(TramvelMain&)> lists;
    // Start of the item's record in controller memory. The name field begins `nameOffset` bytes
    // further in.
    int address;
    std::size_t nameOffset;
    // Bytes the name field holds. Macros use the narrower MACRO_NAME_LENGTH, so their expected
    // names pad to 10 rather than 32.
    std::size_t width;
    // Traffic a renaming commit must send, in order: the record's write blocks, then one further
    // request line for every kind except macros.
    std::vector<std::string> write;
};

// Scene names also fill the global favorite-scene choice and the set list's value box. A scene
// rename must reach all three controls.
const NameKind SCENES{ItemKind::Scene, SCENE, [](TramvelMain& f) { return f.m_sceneSelect; },
                      [](TramvelMain& f) {
                          return std::vector<wxItemContainerImmutable*>{f.m_sceneSelect, f.m_globalFavoriteScene,
                                                                        f.m_listValueName};
                      },
                      SceneAddress(SCENE), SceneOffset::NAME, NAME_LENGTH,
                      Blocks(CMD_WRITE_MEMORY, SceneAddress(SCENE), SCENE_RECORD_SIZE) +
                          std::vector<std::string>{"B2 5 1"}};
const NameKind LISTS{ItemKind::List, LIST, [](TramvelMain& f) { return f.m_listSelect; },
                     [](TramvelMain& f) { return std::vector<wxItemContainerImmutable*>{f.m_listSelect}; },
                     ListAddress(LIST), ListOffset::NAME, NAME_LENGTH,
                     Blocks(CMD_WRITE_MEMORY, ListAddress(LIST), LIST_RECORD_SIZE) +
                         std::vector<std::string>{"B3 2 1"}};
// A macro name shows in eleven controls: the macro ID box, the scene and panel setup macro
// choices, and the eight footswitch on/off choices.
const NameKind MACROS{ItemKind::Macro, MACRO, [](TramvelMain& f) { return f.m_macroSelect; },
                      [](TramvelMain& f) {
                          return std::vector<wxItemContainerImmutable*>{
                              f.m_macroSelect, f.m_sceneMacroId, f.m_panelSetupId, f.m_fs1MacroOn,
                              f.m_fs2MacroOn,  f.m_fs3MacroOn,   f.m_fs4MacroOn,   f.m_fs1MacroOff,
                              f.m_fs2MacroOff, f.m_fs3MacroOff,  f.m_fs4MacroOff};
                      },
                      MacroAddress(MACRO), MacroOffset::NAME, MACRO_NAME_LENGTH,
                      // A macro has no select command.
                      Blocks(CMD_WRITE_MEMORY, MacroAddress(MACRO), MACRO_RECORD_SIZE)};
const NameKind PANELS{ItemKind::Panel, PANEL, [](TramvelMain& f) { return f.m_panelSelect; },
                      [](TramvelMain& f) { return std::vector<wxItemContainerImmutable*>{f.m_panelSelect}; },
                      PanelAddress(PANEL), PanelOffset::NAME, NAME_LENGTH,
                      Blocks(CMD_WRITE_MEMORY, PanelAddress(PANEL), PANEL_RECORD_SIZE) +
                          std::vector<std::string>{"B5 3 1 0"}};

// Each test starts with the four named records in memory, the frame built, all four items on show
// and the request log empty.
class ItemNamesTest : public MainFrameTest {
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        // The records go into simulated memory before CreateFrame, so the frame's first read finds
        // the named items.
        PutRecords();
        CreateFrame();
        ShowAll();
    }

    static void PutRecords()
    {
        PutScene(SCENE, Named<SceneRecord>("Verse"));
        ListRecord list = Named<ListRecord>("Set A");
        list.SetEntries({SCENE, 1});
        PutList(LIST, list);
        PutMacro(MACRO, Named<MacroRecord>("Riff"));
        PutPanel(PANEL, Named<PanelRecord>("Stage"));
    }

    // The records put back as they were and the four items on show again.
    TramvelMain& ShowAll()
    {
        // Putting the records back first undoes the previous table row's commit in memory. Each
        // row then starts from the names PutRecords stores.
        PutRecords();
        TramvelMain& f = Frame();
        for (const NameKind* kind : {&SCENES, &LISTS, &MACROS, &PANELS})
            EXPECT_TRUE(f.ShowItem(kind->kind, kind->item));
        // Showing the items issues reads. Clearing the log leaves Traffic() with only what the
        // commit that follows sends.
        Model().ClearRequests();
        return f;
    }

    static Bytes NameBytes(const NameKind& kind)
    {
        // Reads back exactly the name field: `width` bytes starting at the record address plus the
        // name offset.
        return Memory(kind.address + static_cast<int>(kind.nameOffset), static_cast<int>(kind.width));
    }
};

// The two ways a box's text gets committed: the Enter key, or the box losing focus.
enum class Commit { Enter, FocusLoss };

// One row of the commit table. It holds what is typed, how it is committed, the name field
// expected afterwards, and whether a write and list updates follow.
struct NameEdit {
    const char* what;
    const NameKind& kind;
    wxString typed;
    Commit commit;
    std::string stored; // the name field afterwards, UTF-8
    // When false, the log must stay empty and every list must keep the string it had before.
    bool written;
};

TEST_F(ItemNamesTest, CommitTable)
{
    // The stored form of scene 5's name. Rows that leave the name unchanged expect exactly these
    // 32 bytes.
    const std::string verse = Padded("Verse", 32);
    // 40 one-byte characters. A scene commit keeps the first 32 of them and no padding.
    const wxString alphabet40 = "abcdefghijklmnopqrstuvwxyz0123456789ABCD";
    // Typing the stored name, with or without extra trailing blanks, counts as no change and
    // writes nothing. A change of letter case is a rename.
    const NameEdit edits[] = {
        {"scene renamed", SCENES, "Intro", Commit::Enter, Padded("Intro", 32), true},
        {"scene renamed on leaving the box", SCENES, "Outro", Commit::FocusLoss, Padded("Outro", 32), true},
        {"scene name of 40 characters", SCENES, alphabet40, Commit::Enter, "abcdefghijklmnopqrstuvwxyz012345", true},
        {"scene name as stored", SCENES, "Verse", Commit::Enter, verse, false},
        {"scene name as stored with blanks", SCENES, "Verse   ", Commit::Enter, verse, false},
        {"scene box left unchanged", SCENES, "Verse", Commit::FocusLoss, verse, false},
        {"scene name in another case", SCENES, "verse", Commit::Enter, Padded("verse", 32), true},
        // Cut at the last whole character that fits, then blanks.
        {"scene name of 20 two-byte letters", SCENES, wxString::FromUTF8(Repeated("\xC3\xA9", 20)), Commit::Enter,
         Repeated("\xC3\xA9", 16), true},
        {"scene name whose last letter does not fit", SCENES,
         wxString::FromUTF8(Repeated("a", 31) + "\xC3\xA9"), Commit::Enter, Repeated("a", 31) + " ", true},
        {"list renamed", LISTS, "Gig", Commit::Enter, Padded("Gig", 32), true},
        {"list renamed on leaving the box", LISTS, "Tour", Commit::FocusLoss, Padded("Tour", 32), true},
        {"list box left unchanged", LISTS, "Set A", Commit::FocusLoss, Padded("Set A", 32), false},
        {"macro name of 11 characters", MACROS, "ABCDEFGHIJK", Commit::Enter, "ABCDEFGHIJ", true},
        {"macro name of 7 two-byte letters", MACROS, wxString::FromUTF8(Repeated("\xC3\xA9", 7)), Commit::Enter,
         Repeated("\xC3\xA9", 5), true},
        {"macro renamed on leaving the box", MACROS, "Fill", Commit::FocusLoss, Padded("Fill", 10), true},
        {"macro box left unchanged", MACROS, "Riff", Commit::FocusLoss, Padded("Riff", 10), false},
        {"panel renamed", PANELS, "Stage Left", Commit::Enter, Padded("Stage Left", 32), true},
        {"panel box left unchanged", PANELS, "Stage", Commit::FocusLoss, Padded("Stage", 32), false},
    };
    for (const NameEdit& e : edits) {
        SCOPED_TRACE(e.what);
        TramvelMain& f = ShowAll();
        // Each list's string before the commit, kept so that an unwritten row can be checked
        // against it.
        wxComboBox* box = e.kind.box(f);
        std::vector<wxString> before;
        for (wxItemContainerImmutable* list : e.kind.lists(f))
            before.push_back(list->GetString(e.kind.item));

        // GTK refuses text beyond the box's limit, typed or pasted; other
        // toolkits let a paste through, so the commit cuts it itself.
        box->SetMaxLength(0);
        // Records whether the handler let the event go on. Both commit paths are expected to skip
        // the event.
        bool skipped = false;
        if (e.commit == Commit::Enter) {
            skipped = EnterText(box, e.typed);
        } else {
            // ChangeValue sets the text without a text event, so only the focus loss that follows
            // commits it.
            box->ChangeValue(e.typed);
            skipped = KillFocus(box);
        }
        // Puts the name-width limit back after the row, once the over-long text has been entered.
        box->SetMaxLength(e.kind.width);

        EXPECT_TRUE(skipped);
        // The whole field is compared, padding included. 20 two-byte letters (40 bytes) cut to 16
        // letters, filling the 32 bytes exactly. 31 'a' plus a two-byte letter would need 33
        // bytes, so the letter goes and one blank fills the last byte.
        EXPECT_EQ(Bytes(e.stored.begin(), e.stored.end()), NameBytes(e.kind));
        // For a rename, the traffic must equal the kind's write exactly. Otherwise there must be
        // none.
        EXPECT_EQ(e.written ? e.kind.write : std::vector<std::string>(), Traffic());
        // The lists are expected to show the stored bytes as text, padding included, not what was
        // typed.
        const wxString name = wxString::FromUTF8(e.stored);
        const std::vector<wxItemContainerImmutable*> lists = e.kind.lists(f);
        for (std::size_t i = 0; i < lists.size(); ++i)
            EXPECT_EQ(e.written ? name : before[i], lists[i]->GetString(e.kind.item)) << "list " << i;
        // The box shows what is stored, not characters that did not fit.
        EXPECT_EQ(TrailingBlanksOff(name), TrailingBlanksOff(box->GetValue()));
    }
}

// A record never written has zero bytes for its name. The box shows it
// empty, and leaving the box is no rename.
TEST_F(ItemNamesTest, ANameOfZeroBytesIsEmptyAndLeavingItsBoxWritesNothing)
{
    for (const NameKind* kind : {&SCENES, &LISTS, &MACROS, &PANELS}) {
        SCOPED_TRACE(kind->address);
        // Zeroing the name field before CreateFrame makes the frame's first read see a blank slot
        // for this kind.
        Model().SetMemory(kind->address + static_cast<int>(kind->nameOffset), Bytes(kind->width, 0));
        TramvelMain& f = CreateFrame();
        ASSERT_TRUE(f.ShowItem(kind->kind, kind->item));
        wxComboBox* box = kind->box(f);
        // The zero bytes show as an empty string, not as NUL characters or blanks.
        EXPECT_EQ("", box->GetString(kind->item));
        Model().ClearRequests();
        // Leaving the box with that empty text is not a change from the stored zeros.
        EXPECT_TRUE(KillFocus(box));
        EXPECT_TRUE(Traffic().empty());
        // The field keeps its zeros. No blanks are written into it.
        EXPECT_EQ(Bytes(kind->width, 0), NameBytes(*kind));
        // Restores the names so the next kind's frame starts from named records.
        PutRecords();
    }
}

TEST_F(ItemNamesTest, ARenamedSceneShowsInTheSetListRows)
{
    TramvelMain& f = Frame();
    // SetUp's list holds two entries, scene 5 and then scene 1.
    ASSERT_EQ(2u, f.m_listEntriesBox->GetCount());
    EnterText(f.m_sceneSelect, "Intro");
    // A row is the scene number, a colon and a blank, then the 32-byte name: "Intro" plus 27
    // blanks.
    EXPECT_EQ("5: Intro" + wxString(' ', 27), f.m_listEntriesBox->GetString(0));
}

TEST_F(ItemNamesTest, LeavingAFootswitchNameCommitsIt)
{
    TramvelMain& f = Frame();
    wxTextCtrl* const names[] = {f.m_fs1Name, f.m_fs2Name, f.m_fs3Name, f.m_fs4Name};
    for (int number = 1; number <= FOOTSWITCH_COUNT; ++number) {
        SCOPED_TRACE(number);
        Model().ClearRequests();
        wxTextCtrl* name = names[number - 1];
        // Footswitch names are plain text controls. Here they are committed by focus loss alone.
        name->ChangeValue(wxString::Format("N%d", number));
        EXPECT_TRUE(KillFocus(name));
        // The field read back is FOOTSWITCH_NAME_LENGTH bytes, which here equals "N1" plus one
        // blank of padding.
        const std::string stored = wxString::Format("N%d ", number).ToStdString();
        EXPECT_EQ(Bytes(stored.begin(), stored.end()),
                  Memory(PanelAddress(PANEL) + static_cast<int>(FootswitchOffset(number) + FootswitchField::NAME),
                         static_cast<int>(FOOTSWITCH_NAME_LENGTH)));
        // A footswitch name lives inside the panel record, so its commit sends the same write as a
        // panel rename.
        EXPECT_EQ(PANELS.write, Traffic());
    }
}

TEST_F(ItemNamesTest, AFocusLossOfAnotherWindowCommitsNothing)
{
    TramvelMain& f = Frame();
    f.m_sceneSelect->ChangeValue("Intro");
    // A kill-focus event from a control that is not a name box, sent straight to the name handler.
    wxFocusEvent event(wxEVT_KILL_FOCUS, f.m_sceneExpCc->GetId());
    event.SetEventObject(f.m_sceneExpCc);
    f.OnNameKillFocus(event);
    // The event is skipped, and the changed scene text is not committed.
    EXPECT_TRUE(event.GetSkipped());
    EXPECT_TRUE(Traffic().empty());
}

struct KeyCase {
    const char* what;
    // Sets the command-key flag before the tested key when true.
    bool commandKeyPressed; // the command key went down in a name box first
    int key;
    int modifiers;
    long from, to; // the box's selection (the caret when equal)
    wxString boxAfter;
    wxString clipboardAfter;
    bool passedOn; // whether the box gets the key too
};

TEST_F(ItemNamesTest, CopyAndPasteKeys)
{
    // A key that the handler copies or pastes with is not passed on: GTK's
    // text field would paste a second time.
    const KeyCase cases[] = {
        {"copy the selection", true, 'C', wxMOD_CONTROL, 0, 5, "Hello World", "Hello", false},
        {"copy with Shift held", true, 'C', wxMOD_CONTROL | wxMOD_SHIFT, 6, 11, "Hello World", "World", false},
        {"copy with nothing selected", true, 'C', wxMOD_CONTROL, 3, 3, "Hello World", "", false},
        {"paste over the selection", true, 'V', wxMOD_CONTROL, 6, 11, "Hello Clip", "Clip", false},
        {"paste at the caret", true, 'V', wxMOD_CONTROL, 5, 5, "HelloClip World", "Clip", false},
        // The key event itself must carry the modifier: the flag stays set
        // when the command key is released over another control.
        {"V without the modifier", true, 'V', wxMOD_NONE, 6, 11, "Hello World", "Clip", true},
        {"C without the modifier", true, 'C', wxMOD_NONE, 0, 5, "Hello World", "Clip", true},
        {"V before any command key went down", false, 'V', wxMOD_CONTROL, 6, 11, "Hello World", "Clip", true},
        {"another letter", true, 'X', wxMOD_CONTROL, 6, 11, "Hello World", "Clip", true},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        TramvelMain& f = Frame();
        // The flag is cleared and "Clip" put on the clipboard for each case, so the rows do not
        // depend on their order.
        f.m_commandKeyDown = false;
        SetClipboardText("Clip");
        wxComboBox* box = f.m_listSelect;
        box->ChangeValue("Hello World");
        // Selects characters from `from` to `to`. Equal values place the caret: 5 sits between
        // "Hello" and " World", so a paste there gives "HelloClip World".
        box->SetSelection(c.from, c.to);
        if (c.commandKeyPressed) {
            // The command key itself is always passed on, while the flag is set.
            EXPECT_TRUE(KeyDown(box, WXK_CONTROL));
        }
        // Returns whether the handler skipped the event. Copy and paste are handled and not passed
        // on. A missing modifier, a missing flag, or another letter such as 'X' is passed on and
        // changes nothing.
        EXPECT_EQ(c.passedOn, KeyDown(box, c.key, c.modifiers));
        EXPECT_EQ(c.boxAfter, box->GetValue());
        // Copy with an empty selection leaves an empty clipboard rather than keeping "Clip".
        EXPECT_EQ(c.clipboardAfter, ClipboardText());
        // Nothing is committed or written by the keys themselves.
        EXPECT_TRUE(Traffic().empty());
    }
}

TEST_F(ItemNamesTest, EveryNameBoxHasTheKeys)
{
    TramvelMain& f = Frame();
    for (wxComboBox* box : {f.m_sceneSelect, f.m_listSelect, f.m_macroSelect, f.m_panelSelect}) {
        SCOPED_TRACE(box->GetName());
        SetClipboardText("Zz");
        box->ChangeValue("Name");
        // Selects "Na" for the copy.
        box->SetSelection(0, 2);
        KeyDown(box, WXK_CONTROL);
        KeyDown(box, 'C', wxMOD_CONTROL);
        EXPECT_EQ("Na", ClipboardText());
        // Caret at the end of "Name", so the paste appends the copied "Na".
        box->SetSelection(4, 4);
        KeyDown(box, 'V', wxMOD_CONTROL);
        EXPECT_EQ("NameNa", box->GetValue());
        // Releasing the command key in the box is passed on and clears the flag before the next
        // box.
        EXPECT_TRUE(KeyUp(box, WXK_CONTROL));
    }
}

TEST_F(ItemNamesTest, PasteWithoutTextOnTheClipboardDeletesTheSelection)
{
    TramvelMain& f = Frame();
    // No text on the clipboard for the paste to insert.
    ClearClipboard();
    f.m_sceneSelect->ChangeValue("Hello World");
    // Selects " World", characters 5 to 11.
    f.m_sceneSelect->SetSelection(5, 11);
    KeyDown(f.m_sceneSelect, WXK_CONTROL);
    KeyDown(f.m_sceneSelect, 'V', wxMOD_CONTROL);
    // The paste still replaces the selection, here with nothing.
    EXPECT_EQ("Hello", f.m_sceneSelect->GetValue());
}

TEST_F(ItemNamesTest, TheCommandKeyFlagFollowsItsKeyInTheNameBoxes)
{
    TramvelMain& f = Frame();
    EXPECT_FALSE(f.m_commandKeyDown);
    // The command key going down in a name box sets the flag.
    EXPECT_TRUE(KeyDown(f.m_panelSelect, WXK_CONTROL));
    EXPECT_TRUE(f.m_commandKeyDown);
    // Releasing another key leaves the flag set.
    EXPECT_TRUE(KeyUp(f.m_panelSelect, 'C'));
    EXPECT_TRUE(f.m_commandKeyDown);
    // Released over a control without the key handlers: the flag stays.
    KeyUp(f.m_sceneExpCc, WXK_CONTROL);
    EXPECT_TRUE(f.m_commandKeyDown);
    // Its release in any name box clears the flag, not only in the box where it went down.
    EXPECT_TRUE(KeyUp(f.m_sceneSelect, WXK_CONTROL));
    EXPECT_FALSE(f.m_commandKeyDown);
}

} // namespace
