// Backup of the controller's whole memory, and its restore.
// Until its bodies are written each handler only passes its event on as the
// finished one will (or keeps it, where the finished one does).
#include "ui/TramvelMain.h"

void TramvelMain::OnCreateBackup(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnLoadBackup(wxCommandEvent& event)
{
    event.Skip();
}
