// The About box, from the Help menu and the logo.
// Until its bodies are written each handler only passes its event on as the
// finished one will (or keeps it, where the finished one does).
#include "ui/TramvelMain.h"

void TramvelMain::OnAbout(wxCommandEvent&)
{
}

void TramvelMain::OnLogoClicked(wxMouseEvent& event)
{
    event.Skip();
}
