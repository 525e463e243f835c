// Editing of the hardware options.
// Until its bodies are written each handler only passes its event on as the
// finished one will (or keeps it, where the finished one does).
#include "ui/TramvelMain.h"

#include <wx/spinctrl.h>

void TramvelMain::OnMidiInputChannel(wxSpinEvent& event)
{
    event.Skip();
}

void TramvelMain::OnMidiOutChannel(wxSpinEvent& event)
{
    event.Skip();
}

void TramvelMain::OnFavoriteScene(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnExpressionCalibrateMin(wxSpinEvent& event)
{
    event.Skip();
}

void TramvelMain::OnExpressionCalibrateMax(wxSpinEvent& event)
{
    event.Skip();
}

void TramvelMain::OnUseCcForRemoteTapTempo(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnRemoteTapTempoCc(wxSpinEvent& event)
{
    event.Skip();
}

void TramvelMain::OnExtSwitch1(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnExtSwitch2(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnUseLargeLcdDigits(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnGetSceneNamesFromLinkbox(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnFavoriteTapSwitch(wxCommandEvent& event)
{
    event.Skip();
}
