// Connection status and the first read of the controller.
// Until its bodies are written each handler only passes its event on as the
// finished one will (or keeps it, where the finished one does).
#include "ui/TramvelMain.h"

void TramvelMain::UpdateConnectionStatus(bool)
{
}

void TramvelMain::OnUsbConnectionChanged(wxCommandEvent&)
{
}
