// Import of an item file into a slot the user picks: the slot's record is
// written at once and the slot goes on show. A file that is refused changes
// nothing.
#include "ui/TramvelMain.h"

#include "config/FileDialogs.h"
#include "config/ItemFile.h"
#include "config/MacroLimit.h"

#include <wx/choicdlg.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/intl.h>

#include <string>
#include <vector>

namespace {

struct ImportTexts {
    const char* dialogMessage;
    ItemFile::FileType file;
    const char* fileError;
    const char* question;
    const char* caption;
};

const ImportTexts SCENE_IMPORT{
    wxTRANSLATE("Import Scene from File..."),
    ItemFile::SCENE_FILE,
    wxTRANSLATE("Please Select a valid Scene file!"),
    wxTRANSLATE("Please select a location for this imported Scene..."),
    wxTRANSLATE("Scene Import"),
};
const ImportTexts LIST_IMPORT{
    wxTRANSLATE("Import List from File..."),
    ItemFile::LIST_FILE,
    wxTRANSLATE("Please Select a valid List file!"),
    wxTRANSLATE("Please select a location for this imported List..."),
    wxTRANSLATE("List Import"),
};
const ImportTexts MACRO_IMPORT{
    wxTRANSLATE("Import Macro from File..."),
    ItemFile::MACRO_FILE,
    wxTRANSLATE("Please Select a valid Macro file!"),
    wxTRANSLATE("Please select a location for this imported Macro..."),
    wxTRANSLATE("Macro Import"),
};
const ImportTexts PANEL_IMPORT{
    wxTRANSLATE("Import Panel from File..."),
    ItemFile::PANEL_FILE,
    wxTRANSLATE("Please Select a valid Panel file!"),
    wxTRANSLATE("Please select a location for this imported Panel..."),
    wxTRANSLATE("Panel Import"),
};

// The bytes of the file the user chose. False when there is nothing to
// import: the dialog was cancelled, the name has no extension (the file error
// box says so), or the file cannot be read (the toolkit logs why). Which
// extension it is does not matter.
bool ReadChosenFile(wxWindow* parent, const ImportTexts& texts, std::string& fileBytes)
{
    const wxString path =
        ChooseFile(parent, wxGetTranslation(texts.dialogMessage), wxGetTranslation(texts.file.wildcard), wxFD_OPEN);
    if (path.empty())
        return false;
    if (!wxFileName(path).HasExt()) {
        ShowFileError(wxGetTranslation(texts.fileError));
        return false;
    }
    return ItemFile::ReadFileBytes(path, fileBytes);
}

// The slot the user picks among the items of the ID box, the first one
// preselected; -1 unless the answer is OK.
int AskForSlot(wxWindow* parent, const ImportTexts& texts, const wxComboBox* idBox)
{
    wxSingleChoiceDialog dialog(parent, wxGetTranslation(texts.question), wxGetTranslation(texts.caption),
                                idBox->GetStrings());
    dialog.SetSelection(0);
    if (dialog.ShowModal() != wxID_OK)
        return -1;
    return dialog.GetSelection();
}

// A file refused as a whole, before the location question: it is no XML the
// parser takes, or it holds no item of this kind.
bool RefusedBeforeQuestion(ItemFile::Refusal refusal)
{
    switch (refusal) {
    case ItemFile::Refusal::TooLarge:
    case ItemFile::Refusal::NestedTooDeep:
    case ItemFile::Refusal::NotXml:
    case ItemFile::Refusal::NoRootElement:
        return true;
    default:
        return false;
    }
}

// The common steps of every import: the file, its reading, the location
// question. The slot to import into, or -1 when the import ends here with
// nothing changed. A file without the kind's root element (another kind's
// file, an empty one) ends it silently, before the question; one whose root
// holds no data element ends it silently after the question. A file that is
// no XML, or whose item lacks its name or a field, brings the file error box,
// the latter once the slot is chosen.
template <class Item>
int ReadItemForSlot(wxWindow* parent, const ImportTexts& texts, const wxComboBox* idBox, Item& item,
                    ItemFile::ReadResult& result)
{
    std::string fileBytes;
    if (!ReadChosenFile(parent, texts, fileBytes))
        return -1;
    result = ItemFile::Read(fileBytes, item); // unchanged unless accepted
    if (RefusedBeforeQuestion(result.refusal)) {
        if (result.refusal != ItemFile::Refusal::NoRootElement)
            ShowFileError(wxGetTranslation(texts.fileError));
        return -1;
    }
    const int slot = AskForSlot(parent, texts, idBox);
    if (slot < 0 || result.refusal == ItemFile::Refusal::NoDataElement)
        return -1;
    if (!result.Accepted()) {
        ShowFileError(wxGetTranslation(texts.fileError));
        return -1;
    }
    return slot;
}

// The file's item goes into the fields of the held record, which is written
// as `slot`, now the current item of its kind. The record starts afresh for
// the slot, byte 2 taking it and no earlier edit left marked, so that into
// another slot the writer lays only the file's fields over the slot's own
// record.
template <class Item, class Record>
void StoreIntoSlot(const Item& item, Record& record, int& current, int slot)
{
    current = slot;
    const auto& bytes = record.Bytes();
    record.Load(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), slot);
    ItemFile::Store(item, record);
}

} // namespace

void TramvelMain::OnImportScene(wxCommandEvent& event)
{
    event.Skip();
    ItemFile::Scene scene;
    ItemFile::ReadResult result;
    const int slot = ReadItemForSlot(this, SCENE_IMPORT, m_sceneSelect, scene, result);
    if (slot < 0)
        return;

    // The name as the file gives it, whole; the record keeps what fits.
    RenameItem(ItemKind::Scene, slot, scene.name);
    StoreIntoSlot(scene, m_scene, m_currentScene, slot);
    RefreshListItems(); // rows that name the scene show its new name
    WriteScene();
    ShowItem(ItemKind::Scene, slot);
}

void TramvelMain::OnImportList(wxCommandEvent& event)
{
    event.Skip();
    ItemFile::List list;
    ItemFile::ReadResult result;
    const int slot = ReadItemForSlot(this, LIST_IMPORT, m_listSelect, list, result);
    if (slot < 0)
        return;

    RenameItem(ItemKind::List, slot, list.name);
    StoreIntoSlot(list, m_list, m_currentList, slot);
    m_listEntries->Clear();
    for (int entry : list.entries)
        m_listEntries->Add(entry);
    RefreshListItems();
    WriteList();
    ShowItem(ItemKind::List, slot);
}

void TramvelMain::OnImportMacro(wxCommandEvent& event)
{
    event.Skip();
    ItemFile::Macro macro;
    ItemFile::ReadResult result;
    const int slot = ReadItemForSlot(this, MACRO_IMPORT, m_macroSelect, macro, result);
    if (slot < 0)
        return;

    RenameItem(ItemKind::Macro, slot, macro.name);
    StoreIntoSlot(macro, m_macro, m_currentMacro, slot);
    m_macroMessages = macro.messages;
    // The messages before the one that would not fit are kept and written.
    if (result.StoppedAtMacroLimit())
        ShowMacroLimitBox();
    RefreshMacroMessages();
    WriteMacro();
    ShowItem(ItemKind::Macro, slot);
}

void TramvelMain::OnImportPanel(wxCommandEvent& event)
{
    event.Skip();
    ItemFile::Panel panel;
    ItemFile::ReadResult result;
    const int slot = ReadItemForSlot(this, PANEL_IMPORT, m_panelSelect, panel, result);
    if (slot < 0)
        return;

    RenameItem(ItemKind::Panel, slot, panel.name);
    StoreIntoSlot(panel, m_panel, m_currentPanel, slot);
    WritePanel();
    ShowItem(ItemKind::Panel, slot);
}
