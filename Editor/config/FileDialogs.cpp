/*
 * Wraps two modal toolkit dialogs: a file chooser that starts in the process's current working
 * folder, and an error message box with only an OK button.
 */
#include "config/FileDialogs.h"

#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>

wxString ChooseFile(wxWindow* parent, const wxString& message, const wxString& wildcard, long style)
{
    wxFileDialog dialog(parent, message, wxGetCwd() + "/", wxEmptyString, wildcard, style);
    return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
}

void ShowFileError(const wxString& message)
{
    wxMessageBox(message, _("File Error"), wxOK | wxCENTRE);
}
