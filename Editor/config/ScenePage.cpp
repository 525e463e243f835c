// Editing of the scene on show.
// Until its bodies are written each handler only passes its event on as the
// finished one will (or keeps it, where the finished one does).
#include "ui/TramvelMain.h"

#include <wx/spinctrl.h>

void TramvelMain::OnSceneSelected(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnSceneExpressionCc(wxSpinEvent& event)
{
    event.Skip();
}

void TramvelMain::OnSceneExpressionMin(wxSpinEvent& event)
{
    event.Skip();
}

void TramvelMain::OnSceneExpressionMax(wxSpinEvent& event)
{
    event.Skip();
}

void TramvelMain::OnSceneMessageType(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnSceneMacroId(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnSceneMidiChannel(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnSceneClockEnable(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnSceneTempoChanged(wxSpinDoubleEvent& event)
{
    event.Skip();
}

void TramvelMain::OnSceneTempoEntered(wxCommandEvent&)
{
}
