// Editing of the hardware options: each handler takes its value from its
// control, stores it in the held options and writes them at once. Every write
// also carries the mode and last-chosen bytes that the selections set.
#include "ui/TramvelMain.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/spinctrl.h>

void TramvelMain::OnMidiInputChannel(wxSpinEvent& event)
{
    // Skip lets wxWidgets pass the event on to any other handler after this one; every handler
    // here does the same before it stores the value.
    event.Skip();
    // The spin shows channels counting from 1 and the options hold them from 0, so a shown 1 is
    // stored as 0 and a shown 16 as 15.
    m_globalOptions.SetMidiInChannel(m_globalMidiInChannel->GetValue() - 1);
    WriteGlobalOptions();
}

void TramvelMain::OnMidiOutChannel(wxSpinEvent& event)
{
    event.Skip();
    m_globalOptions.SetMidiOutChannel(m_globalMidiOutChannel->GetValue() - 1);
    WriteGlobalOptions();
}

void TramvelMain::OnFavoriteScene(wxCommandEvent& event)
{
    event.Skip();
    // The index of the selected item is stored, not its label, so the choice's item order must
    // match the scene numbering.
    m_globalOptions.SetFavoriteScene(m_globalFavoriteScene->GetSelection());
    WriteGlobalOptions();
}

void TramvelMain::OnExpressionCalibrateMin(wxSpinEvent& event)
{
    event.Skip();
    // The spin's value is stored as it stands, cast to the setter's unsigned type; the maximum
    // handler does the same.
    m_globalOptions.SetExpCalMin(static_cast<unsigned>(m_globalExpCalMin->GetValue()));
    WriteGlobalOptions();
}

void TramvelMain::OnExpressionCalibrateMax(wxSpinEvent& event)
{
    event.Skip();
    m_globalOptions.SetExpCalMax(static_cast<unsigned>(m_globalExpCalMax->GetValue()));
    WriteGlobalOptions();
}

void TramvelMain::OnUseCcForRemoteTapTempo(wxCommandEvent& event)
{
    event.Skip();
    m_globalOptions.SetTapCcEnable(m_globalTapCcEnable->GetValue());
    WriteGlobalOptions();
}

void TramvelMain::OnRemoteTapTempoCc(wxSpinEvent& event)
{
    event.Skip();
    // Unlike the channel spins, the controller number is stored with no offset.
    m_globalOptions.SetTapCc(m_globalTapCc->GetValue());
    WriteGlobalOptions();
}

void TramvelMain::OnExtSwitch1(wxCommandEvent& event)
{
    event.Skip();
    // As with the favourite scene, each external switch stores its selection index.
    m_globalOptions.SetExtSwitch1(m_globalExtSwitch1->GetSelection());
    WriteGlobalOptions();
}

void TramvelMain::OnExtSwitch2(wxCommandEvent& event)
{
    event.Skip();
    m_globalOptions.SetExtSwitch2(m_globalExtSwitch2->GetSelection());
    WriteGlobalOptions();
}

void TramvelMain::OnUseLargeLcdDigits(wxCommandEvent& event)
{
    event.Skip();
    m_globalOptions.SetLargeDigits(m_globalLargeDigits->GetValue());
    WriteGlobalOptions();
}

void TramvelMain::OnGetSceneNamesFromLinkbox(wxCommandEvent& event)
{
    event.Skip();
    m_globalOptions.SetSceneNamesFromLinkbox(m_globalSceneNamesFromLinkbox->GetValue());
    WriteGlobalOptions();
}

void TramvelMain::OnFavoriteTapSwitch(wxCommandEvent& event)
{
    event.Skip();
    m_globalOptions.SetFavoriteTap(m_globalFavoriteTap->GetSelection());
    WriteGlobalOptions();
}
