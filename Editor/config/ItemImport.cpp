// Import of single items from their files.
// Until its bodies are written each handler only passes its event on as the
// finished one will (or keeps it, where the finished one does).
#include "ui/TramvelMain.h"

void TramvelMain::OnImportScene(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnImportList(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnImportMacro(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnImportPanel(wxCommandEvent& event)
{
    event.Skip();
}
