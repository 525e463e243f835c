// The item import through the window: an exported item brought into another
// slot (the controller's memory, the names in every list, the slot on show),
// and every file that is refused, as the user sees it, changing nothing.
#include "gui/ItemFileDialogs.h"
#include "support/MainFrameFixture.h"
#include "support/ScratchDirectory.h"
#include "unit/ItemFileExamples.h"

#include <wx/bmpbuttn.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/stattext.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace tramvel_test;
using tramvel_sim::Bytes;

// The slot each kind shows before an import, and a different slot that receives it. Their names
// and bytes are set apart so a mix-up is visible.
constexpr int SLOT_ON_SHOW = 3;
constexpr int TARGET_SLOT = 9;

// Must match the box text exactly, including the two spaces after the first sentence.
const char* const MACRO_LIMIT_TEXT = "Could not add MIDI Message.  Not enough memory available in this Macro.";

// Everything an import may change, to tell that a refused one changed nothing.
struct Snapshot {
    // `memory` is the whole device memory; `scene` to `panel` are the bytes of the records the
    // frame holds.
    Bytes memory;
    Bytes scene, list, macro, panel;
    // The slot on show for each kind.
    int currentScene, currentList, currentMacro, currentPanel;
    std::vector<wxString> listEntries;
    std::vector<wxString> macroRows;
    // Every item list of every kind, in KINDS order and in the order each kind's `lists` returns
    // them.
    std::vector<std::vector<wxString>> itemTexts;
    // The text of each kind's ID box, in KINDS order.
    std::vector<wxString> boxTexts;

    // Compares field by field, so a refused import that changed any part of the editor or memory
    // fails the check.
    bool operator==(const Snapshot& o) const
    {
        return memory == o.memory && scene == o.scene && list == o.list && macro == o.macro && panel == o.panel &&
               currentScene == o.currentScene && currentList == o.currentList &&
               currentMacro == o.currentMacro && currentPanel == o.currentPanel &&
               listEntries == o.listEntries && macroRows == o.macroRows && itemTexts == o.itemTexts &&
               boxTexts == o.boxTexts;
    }
};

// Every control that lists the items of a kind, ID box first.
std::vector<wxItemContainerImmutable*> SceneLists(TramvelMain& f)
{
    // Scene names appear in three controls: the ID box, the global favorite choice and the list's
    // value choice.
    return {f.m_sceneSelect, f.m_globalFavoriteScene, f.m_listValueName};
}
std::vector<wxItemContainerImmutable*> ListLists(TramvelMain& f) { return {f.m_listSelect}; }
std::vector<wxItemContainerImmutable*> MacroLists(TramvelMain& f)
{
    // Eleven controls list macros: the ID box, the scene's macro choice, the panel's setup choice,
    // and the on and off choices of four footswitches.
    return {f.m_macroSelect, f.m_sceneMacroId, f.m_panelSetupId, f.m_fs1MacroOn, f.m_fs2MacroOn, f.m_fs3MacroOn,
            f.m_fs4MacroOn, f.m_fs1MacroOff, f.m_fs2MacroOff, f.m_fs3MacroOff, f.m_fs4MacroOff};
}
std::vector<wxItemContainerImmutable*> PanelLists(TramvelMain& f) { return {f.m_panelSelect}; }

// The bytes of each kind's edit size that no field covers, so no file carries.
const std::vector<int> SCENE_UNFILED{0, 1, 42, 43};
const std::vector<int> LIST_UNFILED{0, 1};
const std::vector<int> MACRO_UNFILED{0, 1};
// These offsets get their own values in the records on show. The import test then expects the
// target slot's bytes at these offsets, not the file's.
const std::vector<int> PANEL_UNFILED{0, 1, 42, 43, 49, 63, 77, 91, 105, 106, 107};

// A record whose every byte is set: the fields to values the page can show,
// the bytes no file carries (and those behind the edit size) each to one of
// their own, starting at `fill`.
Bytes WithOwnBytes(Bytes record, const std::vector<int>& kept, std::size_t editSize, int fill)
{
    // Hands out consecutive values, first to the kept offsets and then to every byte from
    // `editSize` to the end. With fill 0x10 for a scene, offsets 0, 1, 42 and 43 get 0x10 to 0x13,
    // and the tail continues from 0x14. The cast wraps values past 255.
    for (int offset : kept)
        record[offset] = static_cast<std::uint8_t>(fill++);
    // When `editSize` equals the record size, as for macros, this loop writes nothing.
    for (std::size_t offset = editSize; offset < record.size(); ++offset)
        record[offset] = static_cast<std::uint8_t>(fill++);
    return record;
}

Bytes SceneOnShow(int fill)
{
    SceneRecord r;
    r.SetName("Verse");
    r.SetExpCc(11);
    r.SetExpMin(3);
    r.SetExpMax(99);
    r.SetMessageType(SCENE_MESSAGE_MACRO);
    // 126 is checked later as the selection of the scene's macro choice after the import.
    r.SetMacroId(126);
    r.SetMidiChannel(MIDI_CHANNEL_USE_DEFAULT);
    r.SetTempo(97.5);
    r.SetClockEnable(true);
    return WithOwnBytes(BytesOf(r), SCENE_UNFILED, SCENE_EDIT_SIZE, fill);
}

Bytes ListOnShow(int fill)
{
    ListRecord r;
    r.SetName("Set One");
    r.SetEntries({TARGET_SLOT, SLOT_ON_SHOW}); // names the target scene
    return WithOwnBytes(BytesOf(r), LIST_UNFILED, LIST_EDIT_SIZE, fill);
}

Bytes MacroOnShow(int fill)
{
    MacroRecord r;
    r.SetName("Intro");
    // Ten bytes that the page later shows as four rows: a controller change on channel 1, a
    // program change on channel 2, Start, and a System Exclusive message.
    r.SetData({0xB0, 0x07, 0x40, 0xC1, 0x05, 0xFA, 0xF0, 0x7D, 0x01, 0xF7});
    // A macro's edit size is its whole record, so only the unfiled offsets get their own values.
    return WithOwnBytes(BytesOf(r), MACRO_UNFILED, MACRO_RECORD_SIZE, fill);
}

Bytes PanelOnShow(int fill)
{
    PanelRecord r;
    r.SetName("Stage Left");
    r.SetSetupEnable(true);
    r.SetSetupMacroId(42);
    r.SetExpCc(4);
    r.SetExpMin(10);
    r.SetExpMax(120);
    r.SetMidiChannel(15);
    r.SetTempo(133.25);
    r.SetClockEnable(false);
    r.SetTapEnable(true);
    for (int number = 1; number <= FOOTSWITCH_COUNT; ++number) {
        FootswitchRecord fs;
        fs.SetName(number == 2 ? "A" : wxString::Format("F%d", number)); // blank-padded to 3
        // Each field is derived from the footswitch number so every footswitch differs. Footswitch
        // 3, for example, gets action 2, state 1, message type 7, channel 13, on data 30 and 31,
        // off data 32 and 33, and macros 103 and 113.
        fs.SetAction(number - 1);
        fs.SetState(number % 2);
        fs.SetMessageType(number + 4);
        fs.SetMidiChannel(16 - number);
        fs.SetOnData0(10 * number);
        fs.SetOnData1(10 * number + 1);
        fs.SetOffData0(10 * number + 2);
        fs.SetOffData1(10 * number + 3);
        fs.SetMacroOn(100 + number);
        fs.SetMacroOff(110 + number);
        r.SetFootswitch(number, fs);
    }
    return WithOwnBytes(BytesOf(r), PANEL_UNFILED, PANEL_EDIT_SIZE, fill);
}

// What one kind's import needs of the window and the controller.
struct Kind {
    const char* name;
    ItemKind kind;
    const ItemDialogTexts& texts;
    // Maps a slot number to that kind's address in device memory.
    std::uint16_t (*address)(int);
    std::size_t recordSize;
    std::size_t editSize; // the bytes an import writes; the slot keeps the rest
    const std::vector<int>& unfiled;
    // Builds the record shown in SLOT_ON_SHOW, with its own bytes starting at `fill`.
    Bytes (*onShow)(int fill);
    const char* shownName; // as the file gives it
    // Pointers to members, so one table drives every kind: `f.*k.importButton` gives that frame's
    // button.
    wxBitmapButton* TramvelMain::*importButton;
    wxBitmapButton* TramvelMain::*exportButton;
    wxComboBox* TramvelMain::*idBox;
    int TramvelMain::*current;
    std::vector<wxItemContainerImmutable*> (*lists)(TramvelMain&);
    int selectCode; // the command that selects the slot; -1: none
    // Returns the bytes of the record the frame currently holds for this kind.
    Bytes (*held)(const TramvelMain&);
};

const Kind SCENE{"scene", ItemKind::Scene, SCENE_TEXTS, SceneAddress, SCENE_RECORD_SIZE, SCENE_EDIT_SIZE, SCENE_UNFILED,
                 SceneOnShow, "Verse", &TramvelMain::m_sceneImportButton, &TramvelMain::m_sceneExportButton,
                 &TramvelMain::m_sceneSelect, &TramvelMain::m_currentScene, SceneLists, CMD_SELECT_SCENE,
                 [](const TramvelMain& f) { return BytesOf(f.m_scene); }};
const Kind LIST{"list", ItemKind::List, LIST_TEXTS, ListAddress, LIST_RECORD_SIZE, LIST_EDIT_SIZE, LIST_UNFILED,
                ListOnShow, "Set One", &TramvelMain::m_listImportButton, &TramvelMain::m_listExportButton,
                &TramvelMain::m_listSelect, &TramvelMain::m_currentList, ListLists, CMD_SELECT_LIST,
                [](const TramvelMain& f) { return BytesOf(f.m_list); }};
// A macro's edit size is its record size, and no command selects a macro slot, hence -1.
const Kind MACRO{"macro", ItemKind::Macro, MACRO_TEXTS, MacroAddress, MACRO_RECORD_SIZE, MACRO_RECORD_SIZE, MACRO_UNFILED,
                 MacroOnShow, "Intro", &TramvelMain::m_macroImportButton, &TramvelMain::m_macroExportButton,
                 &TramvelMain::m_macroSelect, &TramvelMain::m_currentMacro, MacroLists, -1,
                 [](const TramvelMain& f) { return BytesOf(f.m_macro); }};
const Kind PANEL{"panel", ItemKind::Panel, PANEL_TEXTS, PanelAddress, PANEL_RECORD_SIZE, PANEL_EDIT_SIZE, PANEL_UNFILED,
                 PanelOnShow, "Stage Left", &TramvelMain::m_panelImportButton, &TramvelMain::m_panelExportButton,
                 &TramvelMain::m_panelSelect, &TramvelMain::m_currentPanel, PanelLists, CMD_SELECT_PANEL,
                 [](const TramvelMain& f) { return BytesOf(f.m_panel); }};
// Sets the order that Snapshot's itemTexts and boxTexts follow.
const Kind* const KINDS[] = {&SCENE, &LIST, &MACRO, &PANEL};

class ItemImportTest : public MainFrameTest {
protected:
    // Slot SLOT_ON_SHOW of every kind on show with an item of its own and
    // TARGET_SLOT holding another, each record with bytes of its own.
    TramvelMain& CreateFrameWithItems()
    {
        // Memory is filled before CreateFrame, so the new frame starts from these records.
        for (const Kind* k : KINDS) {
            Model().SetMemory(k->address(SLOT_ON_SHOW), k->onShow(0x10));
            // The target slot's byte i is 0x80 + i (for example byte 5 is 0x85), so it differs
            // from the record on show wherever that record has its own filled bytes. The cast
            // wraps past 255.
            Bytes other(k->recordSize, 0);
            for (std::size_t i = 0; i < other.size(); ++i)
                other[i] = static_cast<std::uint8_t>(0x80 + i);
            Model().SetMemory(k->address(TARGET_SLOT), other);
        }
        TramvelMain& f = CreateFrame();
        for (const Kind* k : KINDS)
            EXPECT_TRUE(f.ShowItem(k->kind, SLOT_ON_SHOW));
        // Drops the requests from start-up and showing, so tests see only those the import sends.
        Model().ClearRequests();
        return f;
    }

    // Exports the kind's record on show through its button and returns the full path written.
    std::string Export(TramvelMain& f, const Kind& k, const std::string& fileName)
    {
        const std::string path = m_folder.File(fileName);
        wxTEST_DIALOG(ClickButton(f.*k.exportButton), ExpectExportDialog(k.texts, path));
        return path;
    }

    // The import of `path`, the question answered with `slot`; true when the
    // handler passed its event on.
    static bool Import(TramvelMain& f, const Kind& k, const std::string& path, int slot)
    {
        bool skipped = false;
        // The question must offer the ID box's texts as they stand before the click, since the
        // arguments are evaluated before the dialog opens.
        wxTEST_DIALOG(skipped = ClickButton(f.*k.importButton), ExpectImportDialog(k.texts, path),
                      ExpectLocationQuestion(k.texts, ItemTexts(f.*k.idBox), slot));
        return skipped;
    }

    static Snapshot Take(TramvelMain& f)
    {
        // The initializers follow Snapshot's field order; the two empty vectors are filled below.
        Snapshot s{Memory(0, DEVICE_MEMORY_SIZE), BytesOf(f.m_scene), BytesOf(f.m_list), BytesOf(f.m_macro),
                   BytesOf(f.m_panel), f.m_currentScene, f.m_currentList, f.m_currentMacro, f.m_currentPanel,
                   ItemTexts(f.m_listEntriesBox), ItemTexts(f.m_macroMessagesBox), {}, {}};
        for (const Kind* k : KINDS) {
            for (wxItemContainerImmutable* list : k->lists(f))
                s.itemTexts.push_back(ItemTexts(list));
            s.boxTexts.push_back((f.*k->idBox)->GetValue());
        }
        return s;
    }

    ScratchDirectory m_folder;
};

TEST_F(ItemImportTest, ExportedItemGoesIntoAnotherSlotAndOnShow)
{
    for (const Kind* k : KINDS) {
        SCOPED_TRACE(k->name);
        TramvelMain& f = CreateFrameWithItems();
        // Any extension will do.
        const std::string path = Export(f, *k, std::string(k->name) + ".txt");
        // The source and target records are read before the import, to build the expectation.
        const Bytes shown = Memory(k->address(SLOT_ON_SHOW), static_cast<int>(k->recordSize));
        const Bytes target = Memory(k->address(TARGET_SLOT), static_cast<int>(k->recordSize));
        std::vector<std::vector<wxString>> texts;
        for (wxItemContainerImmutable* list : k->lists(f))
            texts.push_back(ItemTexts(list));

        EXPECT_TRUE(Import(f, *k, path, TARGET_SLOT));

        // The item on show, with the slot's own index and the slot's own
        // bytes wherever no field of the file goes: those no field covers
        // and those behind what the editor writes.
        Bytes expected = shown;
        // Starts from the record on show and takes the target's bytes at the unfiled offsets. It
        // sets the index byte to the target slot, then copies the target's tail from the edit size
        // on. For a macro that tail is empty.
        for (int offset : k->unfiled)
            expected[offset] = target[offset];
        expected[RECORD_INDEX_OFFSET] = TARGET_SLOT;
        std::copy(target.begin() + k->editSize, target.end(), expected.begin() + k->editSize);
        EXPECT_EQ(expected, Memory(k->address(TARGET_SLOT), static_cast<int>(k->recordSize)));
        // The exported slot itself is left untouched.
        EXPECT_EQ(shown, Memory(k->address(SLOT_ON_SHOW), static_cast<int>(k->recordSize)));

        // The slot is on show, read back, under the name the file gives.
        EXPECT_EQ(TARGET_SLOT, f.*k->current);
        EXPECT_EQ(expected, k->held(f));
        EXPECT_EQ(TARGET_SLOT, (f.*k->idBox)->GetSelection());
        EXPECT_EQ(k->shownName, (f.*k->idBox)->GetValue());
        std::size_t n = 0;
        for (wxItemContainerImmutable* list : k->lists(f)) {
            // Only the target slot's entry changes, in every list of the kind, to the name the
            // file gives.
            texts[n][TARGET_SLOT] = k->shownName;
            EXPECT_EQ(texts[n++], ItemTexts(list));
        }
        if (k->selectCode >= 0) {
            // The last select request names the target slot in byte 2, with 1 in byte 3.
            const auto selects = Model().RequestsWithCode(static_cast<std::uint8_t>(k->selectCode));
            ASSERT_FALSE(selects.empty());
            EXPECT_EQ(TARGET_SLOT, selects.back().buffer[2]);
            EXPECT_EQ(1, selects.back().buffer[3]);
        }
        // Exactly one select request in total for scene, list and panel imports, and none for a
        // macro import.
        EXPECT_EQ(0, Model().CountRequests(CMD_SELECT_SCENE) + Model().CountRequests(CMD_SELECT_LIST) +
                         Model().CountRequests(CMD_SELECT_PANEL) - (k->selectCode >= 0 ? 1 : 0));
    }
}

TEST_F(ItemImportTest, PagesThatShowTheItemFollowTheImport)
{
    TramvelMain& f = CreateFrameWithItems();
    // The scene is imported first, so the list imported next shows the target scene under its new
    // name.
    const std::string scene = Export(f, SCENE, "verse.kvsc");
    Import(f, SCENE, scene, TARGET_SLOT);
    // The set list on show names the target scene first.
    EXPECT_EQ(wxString::Format("%d: Verse", TARGET_SLOT), f.m_listEntriesBox->GetString(0));
    // The scene page's label shows the number of the slot on show.
    EXPECT_EQ(wxString::Format("%d", TARGET_SLOT), f.m_sceneIdLabel->GetLabel());
    EXPECT_EQ(126, f.m_sceneMacroId->GetSelection());

    const std::string list = Export(f, LIST, "set.kvlc");
    Import(f, LIST, list, TARGET_SLOT);
    // The first entry shows slot 9's name as the import gave it. The second shows slot 3's name
    // read from memory, "Verse" padded with 27 blanks to 32 characters.
    EXPECT_EQ((std::vector<wxString>{wxString::Format("%d: Verse", TARGET_SLOT),
                                     wxString::Format("%d: Verse", SLOT_ON_SHOW) + wxString(' ', 27)}),
              ItemTexts(f.m_listEntriesBox));

    const std::string macro = Export(f, MACRO, "intro.kvmc");
    Import(f, MACRO, macro, TARGET_SLOT);
    EXPECT_EQ((std::vector<wxString>{"Continuous Controller Ch. 1 7 64", "Program Change Ch. 2 5", "Start",
                                     "System Exclusive"}),
              ItemTexts(f.m_macroMessagesBox));
    // The ten data bytes become four messages.
    EXPECT_EQ(4u, f.m_macroMessages.size());
}

TEST_F(ItemImportTest, RefusedFileChangesNothingAndTellsWhatTheUserNeeds)
{
    const std::string valid = ItemFile::Print(ItemFileExamples::SceneWithEmptyName());
    std::string withoutTempo = valid;
    // Cuts the whole tempo line from its leading tabs through its newline, so the file lacks just
    // that field.
    const std::size_t tempo = withoutTempo.find("\t\t<scene_tempo>");
    withoutTempo.erase(tempo, withoutTempo.find('\n', tempo) + 1 - tempo);
    // Fifty thousand unclosed elements, far deeper than any valid file.
    std::string nested = "<tramvel_scene><tramvel_scene_data>";
    for (int i = 0; i < 50000; ++i)
        nested += "<a>";

    // What the user sees after the open dialog: nothing, the error box, the location question
    // followed by nothing or by the error box, or the question answered with Cancel.
    enum class Sees { Nothing, FileError, QuestionThenNothing, QuestionThenFileError, QuestionCancelled };
    struct Case {
        const char* what;
        const char* fileName;
        std::string bytes;
        Sees sees;
    };
    // A name without an extension and XML that is malformed, oversized or too deep are refused
    // before the question appears. An empty file or a panel file is dropped silently. A file
    // without a data element is dropped after the question. An empty data element or a missing
    // field raises the error box after the question.
    const Case cases[] = {
        {"a name without extension", "scene", valid, Sees::FileError},
        {"an empty file", "empty.kvsc", "", Sees::Nothing},
        {"a panel file", "panel.kvpc", ItemFile::Print(ItemFileExamples::FullPanel()), Sees::Nothing},
        {"no XML", "broken.kvsc", "<tramvel_scene><tramvel_scene_data>", Sees::FileError},
        {"too large", "large.kvsc", valid + std::string(ItemFile::MAX_FILE_SIZE, ' '), Sees::FileError},
        {"nested too deep", "deep.kvsc", nested, Sees::FileError},
        {"no data element", "nodata.kvsc", "<tramvel_scene><tramvel_scene_notes> </tramvel_scene_notes></tramvel_scene>",
         Sees::QuestionThenNothing},
        {"an empty data element", "noname.kvsc", "<tramvel_scene><tramvel_scene_data/></tramvel_scene>",
         Sees::QuestionThenFileError},
        {"a missing field", "notempo.kvsc", withoutTempo, Sees::QuestionThenFileError},
        {"cancel in the question", "valid.kvsc", valid, Sees::QuestionCancelled},
    };
    // One frame and one snapshot serve every case. Each case must change nothing, so every case
    // starts from the same state.
    TramvelMain& f = CreateFrameWithItems();
    const Snapshot before = Take(f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = m_folder.Write(c.fileName, c.bytes);
        const auto dialog = ExpectImportDialog(SCENE_TEXTS, path);
        // Built per case; the expected choices are read from the scene ID box at the moment it is
        // called.
        const auto question = [&](int answer) {
            return ExpectLocationQuestion(SCENE_TEXTS, ItemTexts(f.m_sceneSelect), TARGET_SLOT, answer);
        };
        bool skipped = false;
        switch (c.sees) {
        case Sees::Nothing:
            wxTEST_DIALOG(skipped = ClickButton(f.m_sceneImportButton), dialog);
            break;
        case Sees::FileError:
            wxTEST_DIALOG(skipped = ClickButton(f.m_sceneImportButton), dialog, ExpectFileError(SCENE_TEXTS));
            break;
        case Sees::QuestionThenNothing:
            wxTEST_DIALOG(skipped = ClickButton(f.m_sceneImportButton), dialog, question(wxID_OK));
            break;
        case Sees::QuestionThenFileError:
            wxTEST_DIALOG(skipped = ClickButton(f.m_sceneImportButton), dialog, question(wxID_OK),
                          ExpectFileError(SCENE_TEXTS));
            break;
        case Sees::QuestionCancelled:
            wxTEST_DIALOG(skipped = ClickButton(f.m_sceneImportButton), dialog, question(wxID_CANCEL));
            break;
        }
        // Every outcome passes the click event on.
        EXPECT_TRUE(skipped);
        // Not a single request reached the controller.
        EXPECT_TRUE(Model().Requests().empty());
        EXPECT_TRUE(before == Take(f));
    }
}

TEST_F(ItemImportTest, CancelInTheQuestionLeavesEveryKindAsItWas)
{
    TramvelMain& f = CreateFrameWithItems();
    for (const Kind* k : KINDS) {
        SCOPED_TRACE(k->name);
        // Any extension will do for the import's open dialog.
        const std::string path = Export(f, *k, std::string(k->name) + ".item");
        // Taken after the export, so only the cancelled import is compared.
        const Snapshot before = Take(f);
        wxTEST_DIALOG(ClickButton(f.*k->importButton), ExpectImportDialog(k->texts, path),
                      ExpectLocationQuestion(k->texts, ItemTexts(f.*k->idBox), TARGET_SLOT, wxID_CANCEL));
        EXPECT_TRUE(Model().Requests().empty());
        EXPECT_TRUE(before == Take(f));
        // The macro on show still has its four messages.
        EXPECT_EQ(4u, f.m_macroMessages.size());
    }
}

TEST_F(ItemImportTest, MacroPastItsLimitKeepsTheMessagesBeforeAndSaysSo)
{
    // Sixteen three-byte messages take 48 bytes; the seventeenth would pass 49.
    std::string file = "<tramvel_macro><tramvel_macro_data><macro_name>Long</macro_name>";
    // Seventeen messages B0, i, 40 with i written in hex from 0 to 10. The first sixteen, i from 0
    // to 15, fill 48 bytes.
    for (int i = 0; i < 17; ++i)
        file += wxString::Format("<macro_data>B0, %X, 40</macro_data>", i).utf8_string();
    file += "</tramvel_macro_data></tramvel_macro>";
    TramvelMain& f = CreateFrameWithItems();
    const std::string path = m_folder.Write("long.kvmc", file);

    wxTEST_DIALOG(ClickButton(f.m_macroImportButton), ExpectImportDialog(MACRO_TEXTS, path),
                  ExpectLocationQuestion(MACRO_TEXTS, ItemTexts(f.m_macroSelect), TARGET_SLOT),
                  ExpectMessageBox(wxOK, MACRO_LIMIT_TEXT, "Macro Limit!"));

    const Bytes written = Memory(MacroAddress(TARGET_SLOT), MACRO_RECORD_SIZE);
    // The count is 48. The sixteenth message starts at DATA + 45 with B0 followed by 15 (0x0F).
    // Byte DATA + 48 is 0, so nothing of the seventeenth was written.
    EXPECT_EQ(48, written[MacroOffset::COUNT]);
    EXPECT_EQ(0xB0, written[MacroOffset::DATA + 45]);
    EXPECT_EQ(15, written[MacroOffset::DATA + 46]);
    EXPECT_EQ(0, written[MacroOffset::DATA + 48]);
    // The page keeps the sixteen messages that fit, both in the frame's member and in the message
    // box.
    EXPECT_EQ(16u, f.m_macroMessages.size());
    EXPECT_EQ(16u, f.m_macroMessagesBox->GetCount());
}

TEST_F(ItemImportTest, SetListOfMoreThanNinetyEntriesKeepsNinetyAndItsName)
{
    std::string entries;
    // Entries 0 to 94, ninety-five in all; only the first ninety, 0 to 89, are kept.
    for (int i = 0; i < 95; ++i)
        entries += (i ? ", " : "") + std::to_string(i);
    const std::string file = "<tramvel_list><tramvel_list_data><list_name>Long</list_name><list_data>" + entries +
                             "</list_data></tramvel_list_data></tramvel_list>";
    TramvelMain& f = CreateFrameWithItems();
    Import(f, LIST, m_folder.Write("long.kvlc", file), TARGET_SLOT);

    ListRecord written;
    ASSERT_TRUE(written.Load(Memory(ListAddress(TARGET_SLOT), LIST_RECORD_SIZE), TARGET_SLOT));
    EXPECT_EQ(90, written.GetEntryCount());
    EXPECT_EQ(89, written.GetEntries().back());
    // The name "Long" is padded with 28 blanks to 32 characters.
    EXPECT_EQ(wxString("Long") + wxString(' ', 28), written.GetName());
    EXPECT_EQ(90u, f.m_listEntries->size());
}

TEST_F(ItemImportTest, WithoutControllerTheImportChangesOnlyTheEditor)
{
    // Unplugged before the frame exists, so the import has no controller to write to.
    Model().Unplug();
    TramvelMain& f = CreateFrame();
    const std::string path =
        m_folder.Write("verse.kvsc", ItemFile::Print(ItemFileExamples::SceneWithMarkupName()));
    Import(f, SCENE, path, TARGET_SLOT);

    // No write was attempted at all.
    EXPECT_EQ(0, Model().Calls().write);
    EXPECT_EQ(TARGET_SLOT, f.m_currentScene);
    EXPECT_EQ(TARGET_SLOT, f.m_scene.GetIndex());
    // The box shows the name without its trailing blanks but keeps its leading one. The record
    // holds it padded with 10 blanks to 32 characters.
    EXPECT_EQ(" Tom & Jerry's <\"Duo\">", f.m_sceneSelect->GetString(TARGET_SLOT));
    EXPECT_EQ(wxString(" Tom & Jerry's <\"Duo\">") + wxString(' ', 10), f.m_scene.GetName());
    // 97.5 is exactly representable as a float, so exact equality holds.
    EXPECT_EQ(97.5f, f.m_scene.GetTempo());
    EXPECT_EQ(TARGET_SLOT, f.m_sceneSelect->GetSelection());
}

} // namespace
