// Editing of the four footswitches of the panel on show, and which of their
// controls apply to what each footswitch sends.
//
// The 44 handlers are one family: each stores what its control shows into its
// footswitch's record inside the panel and writes the panel at once.
#include "ui/TramvelMain.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <initializer_list>

namespace {

// The control of a footswitch column whose value a handler stores.
enum class Field {
    Name,
    Action,
    State,
    Message,
    Channel,
    OnData0,
    OnData1,
    OffData0,
    OffData1,
    MacroOn,
    MacroOff,
};

void StoreField(const TramvelMain::FootswitchControls& c, Field field, FootswitchRecord& fs)
{
    switch (field) {
    case Field::Name:
        // Cut at the last whole character that fits, then blank-padded.
        fs.SetName(c.name->GetValue());
        break;
    case Field::Action: {
        const int action = c.action->GetSelection();
        fs.SetAction(action);
        // A one-shot switch has no state to start in; the state choice keeps
        // showing its item, so that another action brings it back.
        fs.SetState(action == FOOTSWITCH_ACTION_ONE_SHOT ? 0 : c.state->GetSelection());
        break;
    }
    case Field::State:
        fs.SetState(c.state->GetSelection());
        break;
    case Field::Message:
        // Only the type: channel, data and macros keep their bytes for when
        // the footswitch sends a message that uses them again.
        fs.SetMessageType(c.message->GetSelection());
        break;
    case Field::Channel:
        fs.SetMidiChannel(c.channel->GetValue() - 1);
        break;
    case Field::OnData0:
        fs.SetOnData0(c.onData0->GetValue());
        break;
    case Field::OnData1:
        fs.SetOnData1(c.onData1->GetValue());
        break;
    case Field::OffData0:
        fs.SetOffData0(c.offData0->GetValue());
        break;
    case Field::OffData1:
        fs.SetOffData1(c.offData1->GetValue());
        break;
    case Field::MacroOn:
        fs.SetMacroOn(c.macroOn->GetSelection());
        break;
    case Field::MacroOff:
        fs.SetMacroOff(c.macroOff->GetSelection());
        break;
    }
}

void UpdateEnables(TramvelMain& frame, int number)
{
    switch (number) {
    case 1:
        frame.UpdateFootswitch1Enables();
        break;
    case 2:
        frame.UpdateFootswitch2Enables();
        break;
    case 3:
        frame.UpdateFootswitch3Enables();
        break;
    default:
        frame.UpdateFootswitch4Enables();
        break;
    }
}

// One edit of footswitch `number`: the control's value into the panel on
// show, the panel to the controller, then the enabling where the edit
// changes what applies.
void EditFootswitch(TramvelMain& frame, int number, Field field)
{
    FootswitchRecord fs = frame.m_panel.GetFootswitch(number);
    StoreField(frame.GetFootswitchControls(number), field, fs);
    frame.m_panel.SetFootswitch(number, fs);
    frame.WritePanel();
    if (field == Field::Action || field == Field::Message)
        UpdateEnables(frame, number);
}

// Which data controls apply to a message type.
struct DataControls {
    bool channel, onData0, onData1, offData0, offData1, macroOn, macroOff;
};

// In the order of the message type choice (FootswitchMessageType).
constexpr DataControls DATA_CONTROLS_BY_TYPE[] = {
    {true, true, true, true, true, false, false},      // CC
    {true, true, false, true, false, false, false},    // PC
    {true, true, true, true, true, false, false},      // Note On
    {false, false, false, false, false, true, true},   // Macro
    {false, false, false, false, false, false, false}, // Start
    {false, false, false, false, false, false, false}, // Stop
    {false, false, false, false, false, false, false}, // Continue
    {false, true, true, false, false, false, false},   // Song Position
    {false, true, false, false, false, false, false},  // Song Select
};

// The data controls by the message type shown and the state choice and the
// off controls by the action shown.
void ApplyFootswitchRules(const TramvelMain::FootswitchControls& c)
{
    const int type = c.message->GetSelection();
    // With no type shown there is nothing to go by: the controls stay as they are.
    if (type != wxNOT_FOUND) {
        constexpr int TYPE_COUNT = sizeof DATA_CONTROLS_BY_TYPE / sizeof DATA_CONTROLS_BY_TYPE[0];
        const DataControls d = type >= 0 && type < TYPE_COUNT ? DATA_CONTROLS_BY_TYPE[type] : DataControls{};
        c.channel->Enable(d.channel);
        c.onData0->Enable(d.onData0);
        c.onData1->Enable(d.onData1);
        c.offData0->Enable(d.offData0);
        c.offData1->Enable(d.offData1);
        c.macroOn->Enable(d.macroOn);
        c.macroOff->Enable(d.macroOff);
    }

    // A one-shot switch sends only its on message and has no default state.
    const bool oneShot = c.action->GetSelection() == FOOTSWITCH_ACTION_ONE_SHOT;
    if (oneShot) {
        c.offData0->Disable();
        c.offData1->Disable();
        c.macroOff->Disable();
    }
    c.state->Enable(!oneShot);
}

} // namespace

void TramvelMain::UpdateFootswitch1Enables()
{
    ApplyFootswitchRules(GetFootswitchControls(1));
}

void TramvelMain::UpdateFootswitch2Enables()
{
    ApplyFootswitchRules(GetFootswitchControls(2));
}

void TramvelMain::UpdateFootswitch3Enables()
{
    ApplyFootswitchRules(GetFootswitchControls(3));
}

void TramvelMain::UpdateFootswitch4Enables()
{
    const FootswitchControls c = GetFootswitchControls(4);
    // While footswitch 4 taps the tempo none of its own settings apply.
    const bool tapTempo = m_panelTapEnable->GetValue();
    const std::initializer_list<wxWindow*> all = {c.action,  c.state,    c.message,  c.name,
                                                  c.channel, c.onData0,  c.onData1,  c.offData0,
                                                  c.offData1, c.macroOn, c.macroOff};
    for (wxWindow* control : all)
        control->Enable(!tapTempo);
    if (!tapTempo)
        ApplyFootswitchRules(c);
}

void TramvelMain::OnFootswitch1NameEntered(wxCommandEvent& event)
{
    event.Skip();
    EditFootswitch(*this, 1, Field::Name);
}

void TramvelMain::OnFootswitch1Action(wxCommandEvent& event)
{
    event.Skip();
    EditFootswitch(*this, 1, Field::Action);
}

void TramvelMain::OnFootswitch1DefaultState(wxCommandEvent& event)
{
    event.Skip();
    EditFootswitch(*this, 1, Field::State);
}

void TramvelMain::OnFootswitch1MessageType(wxCommandEvent& event)
{
    event.Skip();
    EditFootswitch(*this, 1, Field::Message);
}

void TramvelMain::OnFootswitch1MidiChannel(wxSpinEvent& event)
{
    event.Skip();
    EditFootswitch(*this, 1, Field::Channel);
}

void TramvelMain::OnFootswitch1OnData0(wxSpinEvent& event)
{
    event.Skip();
    EditFootswitch(*this, 1, Field::OnData0);
}

void TramvelMain::OnFootswitch1OnData1(wxSpinEvent& event)
{
    event.Skip();
    EditFootswitch(*this, 1, Field::OnData1);
}

void TramvelMain::OnFootswitch1OffData0(wxSpinEvent& event)
{
    event.Skip();
    EditFootswitch(*this, 1, Field::OffData0);
}

void TramvelMain::OnFootswitch1OffData1(wxSpinEvent& event)
{
    event.Skip();
    EditFootswitch(*this, 1, Field::OffData1);
}

void TramvelMain::OnFootswitch1MacroOn(wxCommandEvent& event)
{
    event.Skip();
    EditFootswitch(*this, 1, Field::MacroOn);
}

void TramvelMain::OnFootswitch1MacroOff(wxCommandEvent& event)
{
    event.Skip();
    EditFootswitch(*this, 1, Field::MacroOff);
}

void TramvelMain::OnFootswitch2NameEntered(wxCommandEvent& event)
{
    event.Skip();
    EditFootswitch(*this, 2, Field::Name);
}

void TramvelMain::OnFootswitch2Action(wxCommandEvent& event)
{
    event.Skip();
    EditFootswitch(*this, 2, Field::Action);
}

void TramvelMain::OnFootswitch2DefaultState(wxCommandEvent& event)
{
    event.Skip();
    EditFootswitch(*this, 2, Field::State);
}

void TramvelMain::OnFootswitch2MessageType(wxCommandEvent& event)
{
    event.Skip();
    EditFootswitch(*this, 2, Field::Message);
}

void TramvelMain::OnFootswitch2MidiChannel(wxSpinEvent& event)
{
    event.Skip();
    EditFootswitch(*this, 2, Field::Channel);
}

void TramvelMain::OnFootswitch2OnData0(wxSpinEvent& event)
{
    event.Skip();
    EditFootswitch(*this, 2, Field::OnData0);
}

void TramvelMain::OnFootswitch2OnData1(wxSpinEvent& event)
{
    event.Skip();
    EditFootswitch(*this, 2, Field::OnData1);
}

void TramvelMain::OnFootswitch2OffData0(wxSpinEvent& event)
{
    event.Skip();
    EditFootswitch(*this, 2, Field::OffData0);
}

void TramvelMain::OnFootswitch2OffData1(wxSpinEvent& event)
{
    event.Skip();
    EditFootswitch(*this, 2, Field::OffData1);
}

void TramvelMain::OnFootswitch2MacroOn(wxCommandEvent& event)
{
    event.Skip();
    EditFootswitch(*this, 2, Field::MacroOn);
}

void TramvelMain::OnFootswitch2MacroOff(wxCommandEvent& event)
{
    event.Skip();
    EditFootswitch(*this, 2, Field::MacroOff);
}

void TramvelMain::OnFootswitch3NameEntered(wxCommandEvent& event)
{
    event.Skip();
    EditFootswitch(*this, 3, Field::Name);
}

void TramvelMain::OnFootswitch3Action(wxCommandEvent& event)
{
    event.Skip();
    EditFootswitch(*this, 3, Field::Action);
}

void TramvelMain::OnFootswitch3DefaultState(wxCommandEvent& event)
{
    event.Skip();
    EditFootswitch(*this, 3, Field::State);
}

void TramvelMain::OnFootswitch3MessageType(wxCommandEvent& event)
{
    event.Skip();
    EditFootswitch(*this, 3, Field::Message);
}

void TramvelMain::OnFootswitch3MidiChannel(wxSpinEvent& event)
{
    event.Skip();
    EditFootswitch(*this, 3, Field::Channel);
}

void TramvelMain::OnFootswitch3OnData0(wxSpinEvent& event)
{
    event.Skip();
    EditFootswitch(*this, 3, Field::OnData0);
}

void TramvelMain::OnFootswitch3OnData1(wxSpinEvent& event)
{
    event.Skip();
    EditFootswitch(*this, 3, Field::OnData1);
}

void TramvelMain::OnFootswitch3OffData0(wxSpinEvent& event)
{
    event.Skip();
    EditFootswitch(*this, 3, Field::OffData0);
}

void TramvelMain::OnFootswitch3OffData1(wxSpinEvent& event)
{
    event.Skip();
    EditFootswitch(*this, 3, Field::OffData1);
}

void TramvelMain::OnFootswitch3MacroOn(wxCommandEvent& event)
{
    event.Skip();
    EditFootswitch(*this, 3, Field::MacroOn);
}

void TramvelMain::OnFootswitch3MacroOff(wxCommandEvent& event)
{
    event.Skip();
    EditFootswitch(*this, 3, Field::MacroOff);
}

void TramvelMain::OnFootswitch4NameEntered(wxCommandEvent& event)
{
    event.Skip();
    EditFootswitch(*this, 4, Field::Name);
}

void TramvelMain::OnFootswitch4Action(wxCommandEvent& event)
{
    event.Skip();
    EditFootswitch(*this, 4, Field::Action);
}

void TramvelMain::OnFootswitch4DefaultState(wxCommandEvent& event)
{
    event.Skip();
    EditFootswitch(*this, 4, Field::State);
}

void TramvelMain::OnFootswitch4MessageType(wxCommandEvent& event)
{
    event.Skip();
    EditFootswitch(*this, 4, Field::Message);
}

void TramvelMain::OnFootswitch4MidiChannel(wxSpinEvent& event)
{
    event.Skip();
    EditFootswitch(*this, 4, Field::Channel);
}

void TramvelMain::OnFootswitch4OnData0(wxSpinEvent& event)
{
    event.Skip();
    EditFootswitch(*this, 4, Field::OnData0);
}

void TramvelMain::OnFootswitch4OnData1(wxSpinEvent& event)
{
    event.Skip();
    EditFootswitch(*this, 4, Field::OnData1);
}

void TramvelMain::OnFootswitch4OffData0(wxSpinEvent& event)
{
    event.Skip();
    EditFootswitch(*this, 4, Field::OffData0);
}

void TramvelMain::OnFootswitch4OffData1(wxSpinEvent& event)
{
    event.Skip();
    EditFootswitch(*this, 4, Field::OffData1);
}

void TramvelMain::OnFootswitch4MacroOn(wxCommandEvent& event)
{
    event.Skip();
    EditFootswitch(*this, 4, Field::MacroOn);
}

void TramvelMain::OnFootswitch4MacroOff(wxCommandEvent& event)
{
    event.Skip();
    EditFootswitch(*this, 4, Field::MacroOff);
}
