// Editing of the panel on show: choosing the panel, and its own settings.
// Every edit stores its control's value into the panel and writes the panel
// to the controller at once.
#include "ui/TramvelMain.h"

#include "config/NumberText.h"
#include "device/Tramvel_USB.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/spinctrl.h>

void TramvelMain::OnPanelSelected(wxCommandEvent& event)
{
    event.Skip();
    const int panel = m_panelSelect->GetSelection();
    if (panel == wxNOT_FOUND)
        return;

    // Moves the current panel only when the panel could be read, so that an
    // edit always goes to the panel on show.
    ShowItem(ItemKind::Panel, panel);
    // The controller learns these with the next write of the global options.
    m_globalOptions.SetMode(EDITOR_MODE_PANEL);
    m_globalOptions.SetLastPanel(m_currentPanel);
    m_usb->SelectPanel(m_currentPanel, 1, 0);
}

void TramvelMain::OnPanelSetupMacroEnable(wxCommandEvent& event)
{
    event.Skip();
    m_panel.SetSetupEnable(m_panelSetupEnable->GetValue());
    WritePanel();
}

void TramvelMain::OnPanelSetupMacro(wxCommandEvent& event)
{
    event.Skip();
    m_panel.SetSetupMacroId(m_panelSetupId->GetSelection());
    WritePanel();
}

void TramvelMain::OnPanelExpressionCc(wxSpinEvent& event)
{
    event.Skip();
    m_panel.SetExpCc(m_panelExpCc->GetValue());
    WritePanel();
}

void TramvelMain::OnPanelExpressionMin(wxSpinEvent& event)
{
    event.Skip();
    m_panel.SetExpMin(m_panelExpMin->GetValue());
    WritePanel();
}

void TramvelMain::OnPanelExpressionMax(wxSpinEvent& event)
{
    event.Skip();
    m_panel.SetExpMax(m_panelExpMax->GetValue());
    WritePanel();
}

void TramvelMain::OnPanelMidiChannel(wxCommandEvent& event)
{
    event.Skip();
    m_panel.SetMidiChannel(m_panelMidiChannel->GetSelection());
    WritePanel();
}

void TramvelMain::OnPanelClockEnable(wxCommandEvent& event)
{
    event.Skip();
    m_panel.SetClockEnable(m_panelClockEnable->GetValue());
    WritePanel();
}

void TramvelMain::OnPanelTapEnable(wxCommandEvent& event)
{
    event.Skip();
    m_panel.SetTapEnable(m_panelTapEnable->GetValue());
    WritePanel();
    UpdateFootswitch4Enables();
}

void TramvelMain::OnPanelTempoChanged(wxSpinDoubleEvent& event)
{
    event.Skip();
    m_panel.SetTempo(m_panelTempo->GetValue());
    WritePanel();
}

// Enter ends here: the typed text is the tempo, as far as it reads as one.
void TramvelMain::OnPanelTempoEntered(wxCommandEvent&)
{
    // The control clamps into its range and raises no event of its own; a
    // text that is no number counts as 0 and so becomes the lowest tempo.
    m_panelTempo->SetValue(ReadTempoText(m_panelTempo->GetTextValue()));
    m_panel.SetTempo(m_panelTempo->GetValue());
    WritePanel();
}
