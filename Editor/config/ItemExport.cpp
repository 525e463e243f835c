// Export of the item on show to its item file. The values come from the
// page's controls (and the set list's entries and the macro's messages), not
// from the held records: the file holds what the user sees. Nothing is read
// from or sent to the controller.
#include "ui/TramvelMain.h"

#include "config/FileDialogs.h"
#include "config/ItemFile.h"
#include "config/SafeFileWriter.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

namespace {

struct ExportTexts {
    const char* dialogMessage;
    ItemFile::FileType file;
    const char* caption;   // of the replace question
    const char* failure;   // when the file could not be written
};

const ExportTexts SCENE_EXPORT{
    wxTRANSLATE("Export Scene to File..."),
    ItemFile::SCENE_FILE,
    wxTRANSLATE("Scene Export"),
    wxTRANSLATE("Unable to Create Scene File."),
};
const ExportTexts LIST_EXPORT{
    wxTRANSLATE("Export List to File..."),
    ItemFile::LIST_FILE,
    wxTRANSLATE("List Export"),
    wxTRANSLATE("Unable to Create List File."),
};
const ExportTexts MACRO_EXPORT{
    wxTRANSLATE("Export Macro to File..."),
    ItemFile::MACRO_FILE,
    wxTRANSLATE("Macro Export"),
    wxTRANSLATE("Unable to Create Macro File."),
};
const ExportTexts PANEL_EXPORT{
    wxTRANSLATE("Export Panel to File..."),
    ItemFile::PANEL_FILE,
    wxTRANSLATE("Panel Export"),
    wxTRANSLATE("Unable to Create Panel File."),
};

// The path the user chose, with the kind's extension appended when its name
// has none; empty when the user cancelled. The dialog's own overwrite
// question covers only the name as typed, so a completed name that is taken
// is asked about here.
wxString ChooseExportPath(wxWindow* parent, const ExportTexts& texts)
{
    wxString path = ChooseFile(parent, wxGetTranslation(texts.dialogMessage), wxGetTranslation(texts.file.wildcard),
                               wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (path.empty())
        return wxString();
    if (wxFileName(path).HasExt())
        return path;
    path += texts.file.extension;
    if (!wxFileName::Exists(path))
        return path;
    const wxString question = wxString::Format(_("A file named \"%s\" already exists. Do you want to replace it?"),
                                               wxFileName(path).GetFullName());
    if (wxMessageBox(question, wxGetTranslation(texts.caption), wxOK | wxCANCEL | wxCENTRE) != wxOK)
        return wxString();
    return path;
}

// The file goes beside the target and replaces it only when all of it is
// written, so a failed export leaves the old file as it was.
void WriteExport(const wxString& path, const std::string& fileBytes, const ExportTexts& texts)
{
    if (!WriteFileSafely(path, fileBytes))
        ShowFileError(wxGetTranslation(texts.failure));
}

// The value one control gives its element, by the control's class: a check
// box its state, a choice the index of its selected item, a spin control its
// value plus `offset` (footswitch channels count from 1 on screen, from 0 in
// the file), a text field its text as it stands.
void AddControlValueElement(bool& element, const wxCheckBox* control)
{
    element = control->GetValue();
}

void AddControlValueElement(int& element, const wxChoice* control)
{
    element = control->GetSelection();
}

void AddControlValueElement(double& element, const wxSpinCtrlDouble* control, int offset = 0)
{
    element = control->GetValue() + offset;
}

void AddControlValueElement(int& element, const wxSpinCtrl* control, int offset = 0)
{
    element = control->GetValue() + offset;
}

void AddControlValueElement(wxString& element, const wxTextCtrl* control)
{
    element = control->GetValue();
}

} // namespace

void TramvelMain::OnExportScene(wxCommandEvent& event)
{
    event.Skip();
    const wxString path = ChooseExportPath(this, SCENE_EXPORT);
    if (path.empty())
        return;

    ItemFile::Scene scene;
    scene.name = m_sceneSelect->GetValue(); // as typed, committed or not
    AddControlValueElement(scene.expCc, m_sceneExpCc);
    AddControlValueElement(scene.expMin, m_sceneExpMin);
    AddControlValueElement(scene.expMax, m_sceneExpMax);
    AddControlValueElement(scene.messageType, m_sceneMessageType);
    AddControlValueElement(scene.macroId, m_sceneMacroId);
    AddControlValueElement(scene.midiChannel, m_sceneMidiChannel);
    AddControlValueElement(scene.tempo, m_sceneTempo);
    AddControlValueElement(scene.clockEnable, m_sceneClockEnable);
    WriteExport(path, ItemFile::Print(scene), SCENE_EXPORT);
}

void TramvelMain::OnExportList(wxCommandEvent& event)
{
    event.Skip();
    const wxString path = ChooseExportPath(this, LIST_EXPORT);
    if (path.empty())
        return;

    ItemFile::List list;
    list.name = m_listSelect->GetValue();
    list.entries.assign(m_listEntries->begin(), m_listEntries->end());
    WriteExport(path, ItemFile::Print(list), LIST_EXPORT);
}

void TramvelMain::OnExportMacro(wxCommandEvent& event)
{
    event.Skip();
    const wxString path = ChooseExportPath(this, MACRO_EXPORT);
    if (path.empty())
        return;

    ItemFile::Macro macro;
    macro.name = m_macroSelect->GetValue();
    macro.messages = m_macroMessages;
    WriteExport(path, ItemFile::Print(macro), MACRO_EXPORT);
}

void TramvelMain::OnExportPanel(wxCommandEvent& event)
{
    event.Skip();
    const wxString path = ChooseExportPath(this, PANEL_EXPORT);
    if (path.empty())
        return;

    ItemFile::Panel panel;
    panel.name = m_panelSelect->GetValue();
    AddControlValueElement(panel.setupEnable, m_panelSetupEnable);
    AddControlValueElement(panel.setupMacroId, m_panelSetupId);
    AddControlValueElement(panel.expCc, m_panelExpCc);
    AddControlValueElement(panel.expMin, m_panelExpMin);
    AddControlValueElement(panel.expMax, m_panelExpMax);
    AddControlValueElement(panel.midiChannel, m_panelMidiChannel);
    AddControlValueElement(panel.tempo, m_panelTempo);
    AddControlValueElement(panel.clockEnable, m_panelClockEnable);
    AddControlValueElement(panel.tapEnable, m_panelTapEnable);
    for (int number = 1; number <= FOOTSWITCH_COUNT; ++number) {
        const FootswitchControls c = GetFootswitchControls(number);
        ItemFile::Footswitch& fs = panel.footswitches[number - 1];
        AddControlValueElement(fs.name, c.name); // trailing blanks included
        AddControlValueElement(fs.action, c.action);
        AddControlValueElement(fs.state, c.state);
        AddControlValueElement(fs.messageType, c.message);
        AddControlValueElement(fs.midiChannel, c.channel, -1);
        AddControlValueElement(fs.onData0, c.onData0);
        AddControlValueElement(fs.onData1, c.onData1);
        AddControlValueElement(fs.offData0, c.offData0);
        AddControlValueElement(fs.offData1, c.offData1);
        AddControlValueElement(fs.macroOn, c.macroOn);
        AddControlValueElement(fs.macroOff, c.macroOff);
    }
    WriteExport(path, ItemFile::Print(panel), PANEL_EXPORT);
}
