// The file chooser and the error box that every file command uses.
#pragma once

#include <wx/string.h>

class wxWindow;

// Opens in the working folder with no name filled in. The chosen path, or
// empty when the dialog was not answered with OK.
wxString ChooseFile(wxWindow* parent, const wxString& message, const wxString& wildcard, long style);

// The "File Error" box with `message`.
void ShowFileError(const wxString& message);
