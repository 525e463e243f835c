// Export of single items to their files.
// Until its bodies are written each handler only passes its event on as the
// finished one will (or keeps it, where the finished one does).
#include "ui/TramvelMain.h"

void TramvelMain::OnExportScene(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnExportList(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnExportMacro(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnExportPanel(wxCommandEvent& event)
{
    event.Skip();
}
