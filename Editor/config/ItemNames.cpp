// Item names: their commit on Enter or focus loss, and the clipboard keys of the name boxes.
// Until its bodies are written each handler only passes its event on as the
// finished one will (or keeps it, where the finished one does).
#include "ui/TramvelMain.h"

void TramvelMain::OnSceneNameEntered(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnListNameEntered(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnMacroNameEntered(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnPanelNameEntered(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnNameKillFocus(wxFocusEvent& event)
{
    event.Skip();
}

void TramvelMain::OnNameKeyDown(wxKeyEvent& event)
{
    event.Skip();
}

void TramvelMain::OnNameKeyUp(wxKeyEvent& event)
{
    event.Skip();
}
