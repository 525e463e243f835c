// Editing of the panel on show.
// Until its bodies are written each handler only passes its event on as the
// finished one will (or keeps it, where the finished one does).
#include "ui/TramvelMain.h"

#include <wx/spinctrl.h>

void TramvelMain::OnPanelSelected(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnPanelSetupMacroEnable(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnPanelSetupMacro(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnPanelExpressionCc(wxSpinEvent& event)
{
    event.Skip();
}

void TramvelMain::OnPanelExpressionMin(wxSpinEvent& event)
{
    event.Skip();
}

void TramvelMain::OnPanelExpressionMax(wxSpinEvent& event)
{
    event.Skip();
}

void TramvelMain::OnPanelMidiChannel(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnPanelClockEnable(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnPanelTapEnable(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnPanelTempoChanged(wxSpinDoubleEvent& event)
{
    event.Skip();
}

void TramvelMain::OnPanelTempoEntered(wxCommandEvent&)
{
}
