// The firmware update through the controller's bootloader.
// Until its bodies are written each handler only passes its event on as the
// finished one will (or keeps it, where the finished one does).
#include "ui/TramvelMain.h"

void TramvelMain::OnUpdateFirmware(wxCommandEvent& event)
{
    event.Skip();
}
