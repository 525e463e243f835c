// The item export through the window: the file holds what the page shows,
// byte for byte; the name the user chooses, completed with the kind's
// extension; a replaced file, and one that could not be written.
#include "gui/ItemFileDialogs.h"
#include "support/MainFrameFixture.h"
#include "support/ScratchDirectory.h"
#include "unit/ItemFileExamples.h"

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <filesystem>
#include <functional>

namespace {

using namespace tramvel_test;
using ItemFileExamples::Golden;

// The pages set as a user leaves them; nothing is committed, so the names
// are exported as typed.
void ShowOnPage(TramvelMain& f, const ItemFile::Scene& s)
{
    // ChangeValue sets the box text without sending a text event, so no handler runs and nothing
    // is committed.
    f.m_sceneSelect->ChangeValue(s.name);
    f.m_sceneExpCc->SetValue(s.expCc);
    f.m_sceneExpMin->SetValue(s.expMin);
    f.m_sceneExpMax->SetValue(s.expMax);
    // The example's values are used directly as choice indices.
    f.m_sceneMessageType->SetSelection(s.messageType);
    f.m_sceneMacroId->SetSelection(s.macroId);
    f.m_sceneMidiChannel->SetSelection(s.midiChannel);
    f.m_sceneTempo->SetValue(s.tempo);
    f.m_sceneClockEnable->SetValue(s.clockEnable);
}

void ShowOnPage(TramvelMain& f, const ItemFile::List& l)
{
    f.m_listSelect->ChangeValue(l.name);
    // Cleared first, so entries from an earlier case on the same frame do not remain.
    f.m_listEntries->Clear();
    for (int entry : l.entries)
        f.m_listEntries->Add(entry);
}

void ShowOnPage(TramvelMain& f, const ItemFile::Macro& m)
{
    f.m_macroSelect->ChangeValue(m.name);
    // The macro's messages are put straight into the frame's member rather than through a control.
    f.m_macroMessages = m.messages;
}

void ShowOnPage(TramvelMain& f, const ItemFile::Panel& p)
{
    f.m_panelSelect->ChangeValue(p.name);
    f.m_panelSetupEnable->SetValue(p.setupEnable);
    f.m_panelSetupId->SetSelection(p.setupMacroId);
    f.m_panelExpCc->SetValue(p.expCc);
    f.m_panelExpMin->SetValue(p.expMin);
    f.m_panelExpMax->SetValue(p.expMax);
    f.m_panelMidiChannel->SetSelection(p.midiChannel);
    f.m_panelTempo->SetValue(p.tempo);
    f.m_panelClockEnable->SetValue(p.clockEnable);
    f.m_panelTapEnable->SetValue(p.tapEnable);
    // Footswitches are numbered from 1, while the example's array counts from 0.
    for (int number = 1; number <= FOOTSWITCH_COUNT; ++number) {
        const ItemFile::Footswitch& fs = p.footswitches[number - 1];
        const TramvelMain::FootswitchControls c = f.GetFootswitchControls(number);
        c.name->ChangeValue(fs.name);
        c.action->SetSelection(fs.action);
        c.state->SetSelection(fs.state);
        c.message->SetSelection(fs.messageType);
        c.channel->SetValue(fs.midiChannel + 1); // the spin counts channels from 1
        c.onData0->SetValue(fs.onData0);
        c.onData1->SetValue(fs.onData1);
        c.offData0->SetValue(fs.offData0);
        c.offData1->SetValue(fs.offData1);
        c.macroOn->SetSelection(fs.macroOn);
        c.macroOff->SetSelection(fs.macroOff);
    }
}

// Fixture for export through the frame's buttons. Each test gets a fresh scratch folder to write
// into.
class ItemExportTest : public MainFrameTest {
protected:
    // No controller: an export needs none and sends nothing.
    TramvelMain& CreateFrameWithoutController()
    {
        // Unplugged before the frame is created, so the frame starts without a controller; the
        // tests then check that no write reached it.
        Model().Unplug();
        return CreateFrame();
    }

    // A click on the scene export button, the save dialog answered with `path`.
    static void ExportScene(TramvelMain& f, const wxString& path)
    {
        // wxTEST_DIALOG performs the click and answers the modal dialogs it opens, in order. The
        // save dialog's message and wildcard are checked and it returns `path`. ClickButton's
        // result (true when the handler passed its event on) must be true.
        wxTEST_DIALOG(EXPECT_TRUE(ClickButton(f.m_sceneExportButton)), ExpectExportDialog(SCENE_TEXTS, path));
    }

    // Holds every file the test writes; Entries lists it, and File builds paths inside it.
    ScratchDirectory m_folder;
};

// One export case: the golden file's name, which is also the name chosen in the dialog; how to
// fill the page; the kind's export button; and the texts its save dialog must show.
struct PageCase {
    const char* golden;
    std::function<void(TramvelMain&)> show;
    std::function<wxBitmapButton*(TramvelMain&)> button;
    const ItemDialogTexts& texts;
};

TEST_F(ItemExportTest, EveryKindWritesThePageOnShowByteForByte)
{
    using namespace ItemFileExamples;
    // The scene with markup has trailing blanks in its box, which the file
    // leaves out; footswitch 2 of the panel has trailing blanks in its name,
    // which the file keeps, and its channel spin shows 16 (15 in the file).
    ItemFile::Scene markup = SceneWithMarkupName();
    // Trailing blanks are added to the example's name so the case shows which blanks the file
    // drops.
    markup.name = " Tom & Jerry's <\"Duo\">   ";
    const PageCase cases[] = {
        {"scene_empty_name.kvsc", [](TramvelMain& f) { ShowOnPage(f, SceneWithEmptyName()); },
         [](TramvelMain& f) { return f.m_sceneExportButton; }, SCENE_TEXTS},
        {"scene_markup_name.kvsc", [&](TramvelMain& f) { ShowOnPage(f, markup); },
         [](TramvelMain& f) { return f.m_sceneExportButton; }, SCENE_TEXTS},
        {"list_empty.kvlc", [](TramvelMain& f) { ShowOnPage(f, EmptyList()); },
         [](TramvelMain& f) { return f.m_listExportButton; }, LIST_TEXTS},
        {"list_entries.kvlc", [](TramvelMain& f) { ShowOnPage(f, ListWithEntries()); },
         [](TramvelMain& f) { return f.m_listExportButton; }, LIST_TEXTS},
        {"macro_empty.kvmc", [](TramvelMain& f) { ShowOnPage(f, EmptyMacro()); },
         [](TramvelMain& f) { return f.m_macroExportButton; }, MACRO_TEXTS},
        {"macro_messages.kvmc", [](TramvelMain& f) { ShowOnPage(f, MacroWithMessages()); },
         [](TramvelMain& f) { return f.m_macroExportButton; }, MACRO_TEXTS},
        {"panel_full.kvpc", [](TramvelMain& f) { ShowOnPage(f, FullPanel()); },
         [](TramvelMain& f) { return f.m_panelExportButton; }, PANEL_TEXTS},
    };
    // One frame serves every case. Each case rewrites its page's fields before exporting, so
    // values from the previous case are overwritten.
    TramvelMain& f = CreateFrameWithoutController();
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.golden);
        c.show(f);
        // The chosen name already ends in the kind's extension, so the written file keeps exactly
        // this path.
        const std::string path = m_folder.File(c.golden);
        bool skipped = false;
        wxTEST_DIALOG(skipped = ClickButton(c.button(f)), ExpectExportDialog(c.texts, path));
        EXPECT_TRUE(skipped);
        // The written file must equal the golden file byte for byte.
        EXPECT_EQ(Golden(c.golden), ScratchDirectory::Read(path));
    }
    // Across all seven exports, nothing was written to the controller.
    EXPECT_EQ(0, Model().Calls().write);
}

TEST_F(ItemExportTest, KindsExtensionIsAppendedOnlyToANameWithoutOne)
{
    struct Case {
        const char* typed;
        const char* written;
    };
    // "My Scene" has no extension and gains .kvsc. "My Scene.txt" and "ends in a dot." count as
    // having one and are written as typed. ".hidden" counts as having none and becomes
    // ".hidden.kvsc".
    const Case cases[] = {
        {"My Scene", "My Scene.kvsc"},
        {"My Scene.txt", "My Scene.txt"},
        {"ends in a dot.", "ends in a dot."},
        {".hidden", ".hidden.kvsc"},
    };
    TramvelMain& f = CreateFrameWithoutController();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ExportScene(f, m_folder.File(c.typed));
        // The folder must hold exactly the expected file. It is removed afterwards so the next
        // case starts from an empty folder.
        EXPECT_EQ(std::vector<std::string>{c.written}, m_folder.Entries());
        std::filesystem::remove(m_folder.File(c.written));
    }
}

// The dialog returns "Song" with no extension. The completed name "Song.kvsc" already exists, so
// the frame asks itself before replacing it: Cancel the first time, OK the second.
TEST_F(ItemExportTest, CompletedNameOfAnExistingFileIsAskedAbout)
{
    TramvelMain& f = CreateFrameWithoutController();
    ShowOnPage(f, ItemFileExamples::SceneWithEmptyName());
    const std::string existing = m_folder.Write("Song.kvsc", "an older scene");
    // Answered with Cancel; both the text and the caption are checked.
    const ExpectMessageBox question(wxCANCEL, "A file named \"Song.kvsc\" already exists. Do you want to replace it?",
                                    "Scene Export");

    wxTEST_DIALOG(ClickButton(f.m_sceneExportButton), ExpectExportDialog(SCENE_TEXTS, m_folder.File("Song")),
                  question);
    // After Cancel, the older file is untouched.
    EXPECT_EQ("an older scene", ScratchDirectory::Read(existing));

    wxTEST_DIALOG(ClickButton(f.m_sceneExportButton), ExpectExportDialog(SCENE_TEXTS, m_folder.File("Song")),
                  ExpectMessageBox(wxOK, "A file named \"Song.kvsc\" already exists. Do you want to replace it?"));
    EXPECT_EQ(Golden("scene_empty_name.kvsc"), ScratchDirectory::Read(existing));
    // Only the completed file exists; no extension-less "Song" was created.
    EXPECT_EQ(std::vector<std::string>{"Song.kvsc"}, m_folder.Entries());
}

TEST_F(ItemExportTest, ChosenFileIsReplacedWhole)
{
    // The dialog itself has asked about the name as chosen.
    TramvelMain& f = CreateFrameWithoutController();
    ShowOnPage(f, ItemFileExamples::SceneWithEmptyName());
    // Ten thousand bytes, far longer than the export. Comparing the whole file shows the old
    // content was cut off, not just overwritten at the start.
    const std::string existing = m_folder.Write("Song.kvsc", std::string(10000, 'x'));
    // The path already carries the extension, so no question box from the frame is expected here.
    ExportScene(f, existing);
    EXPECT_EQ(Golden("scene_empty_name.kvsc"), ScratchDirectory::Read(existing));
}

TEST_F(ItemExportTest, CancelWritesNothing)
{
    TramvelMain& f = CreateFrameWithoutController();
    bool skipped = false;
    // The save dialog is answered with Cancel, so the path it would have returned is never used.
    wxTEST_DIALOG(skipped = ClickButton(f.m_macroExportButton),
                  ExpectExportDialog(MACRO_TEXTS, m_folder.File("Intro.kvmc"), wxID_CANCEL));
    EXPECT_TRUE(skipped);
    // A cancelled export leaves the folder empty.
    EXPECT_TRUE(m_folder.Entries().empty());
}

TEST_F(ItemExportTest, FileThatCannotBeWrittenIsReportedAndWhatWasThereStays)
{
    // A folder of the chosen name cannot be replaced by the file.
    TramvelMain& f = CreateFrameWithoutController();
    // A directory occupies the name the export will try to write.
    std::filesystem::create_directory(m_folder.File("Taken.kvsc"));
    const std::string inside = m_folder.Write("Taken.kvsc/keep", "kept");
    wxTEST_DIALOG(ClickButton(f.m_sceneExportButton), ExpectExportDialog(SCENE_TEXTS, m_folder.File("Taken.kvsc")),
                  ExpectMessageBox(wxOK, "Unable to Create Scene File.", "File Error"));
    // The directory is still there under its name, and the file inside it keeps its content.
    EXPECT_EQ(std::vector<std::string>{"Taken.kvsc"}, m_folder.Entries());
    EXPECT_EQ("kept", ScratchDirectory::Read(inside));
}

} // namespace
