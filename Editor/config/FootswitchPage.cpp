// Editing of the four footswitches of the panel on show.
// Until its bodies are written each handler only passes its event on as the
// finished one will (or keeps it, where the finished one does).
#include "ui/TramvelMain.h"

#include <wx/spinctrl.h>

void TramvelMain::OnFootswitch1NameEntered(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnFootswitch1Action(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnFootswitch1DefaultState(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnFootswitch1MessageType(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnFootswitch1MidiChannel(wxSpinEvent& event)
{
    event.Skip();
}

void TramvelMain::OnFootswitch1OnData0(wxSpinEvent& event)
{
    event.Skip();
}

void TramvelMain::OnFootswitch1OnData1(wxSpinEvent& event)
{
    event.Skip();
}

void TramvelMain::OnFootswitch1OffData0(wxSpinEvent& event)
{
    event.Skip();
}

void TramvelMain::OnFootswitch1OffData1(wxSpinEvent& event)
{
    event.Skip();
}

void TramvelMain::OnFootswitch1MacroOn(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnFootswitch1MacroOff(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnFootswitch2NameEntered(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnFootswitch2Action(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnFootswitch2DefaultState(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnFootswitch2MessageType(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnFootswitch2MidiChannel(wxSpinEvent& event)
{
    event.Skip();
}

void TramvelMain::OnFootswitch2OnData0(wxSpinEvent& event)
{
    event.Skip();
}

void TramvelMain::OnFootswitch2OnData1(wxSpinEvent& event)
{
    event.Skip();
}

void TramvelMain::OnFootswitch2OffData0(wxSpinEvent& event)
{
    event.Skip();
}

void TramvelMain::OnFootswitch2OffData1(wxSpinEvent& event)
{
    event.Skip();
}

void TramvelMain::OnFootswitch2MacroOn(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnFootswitch2MacroOff(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnFootswitch3NameEntered(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnFootswitch3Action(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnFootswitch3DefaultState(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnFootswitch3MessageType(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnFootswitch3MidiChannel(wxSpinEvent& event)
{
    event.Skip();
}

void TramvelMain::OnFootswitch3OnData0(wxSpinEvent& event)
{
    event.Skip();
}

void TramvelMain::OnFootswitch3OnData1(wxSpinEvent& event)
{
    event.Skip();
}

void TramvelMain::OnFootswitch3OffData0(wxSpinEvent& event)
{
    event.Skip();
}

void TramvelMain::OnFootswitch3OffData1(wxSpinEvent& event)
{
    event.Skip();
}

void TramvelMain::OnFootswitch3MacroOn(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnFootswitch3MacroOff(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnFootswitch4NameEntered(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnFootswitch4Action(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnFootswitch4DefaultState(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnFootswitch4MessageType(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnFootswitch4MidiChannel(wxSpinEvent& event)
{
    event.Skip();
}

void TramvelMain::OnFootswitch4OnData0(wxSpinEvent& event)
{
    event.Skip();
}

void TramvelMain::OnFootswitch4OnData1(wxSpinEvent& event)
{
    event.Skip();
}

void TramvelMain::OnFootswitch4OffData0(wxSpinEvent& event)
{
    event.Skip();
}

void TramvelMain::OnFootswitch4OffData1(wxSpinEvent& event)
{
    event.Skip();
}

void TramvelMain::OnFootswitch4MacroOn(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnFootswitch4MacroOff(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::UpdateFootswitch1Enables()
{
}

void TramvelMain::UpdateFootswitch2Enables()
{
}

void TramvelMain::UpdateFootswitch3Enables()
{
}

void TramvelMain::UpdateFootswitch4Enables()
{
}
