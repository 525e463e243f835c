/*
 * Builds a dialog for one MIDI message: a kind choice, spins for channel and two data bytes, a
 * SysEx text field, and OK and Cancel buttons. ShowMessage loads the attached message into the
 * controls. From then on, each choice and spin handler writes the new value straight into the
 * caller's message, so those edits land as they are made, not on OK. OK stores only the SysEx
 * bytes, and only after they parse and form one whole message; Finish then closes the dialog. The
 * order of calls is fixed: Init, then Create, then the message is attached, then ShowMessage,
 * because ShowMessage needs the controls to exist.
 */
#include "midi/Macro_Editor.h"

#include "midi/MidiHexText.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

bool IsMessageType(int type)
{
    // GetSelection gives wxNOT_FOUND (-1) when nothing is chosen, and this rejects it. Any index
    // that passes is stored directly as message.type, so the range must match the kinds table.
    return type >= 0 && type < MIDI_MESSAGE_TYPE_COUNT;
}

// The editor's text of SysEx bytes: two digits each, comma and blank between.
wxString SysExText(const std::vector<uint8_t>& bytes)
{
    wxString text;
    // For example, {F0, 7D, F7} gives "F0, 7D, F7", which ParseMidiHexText reads back as the same
    // three bytes. An empty vector gives an empty text.
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0)
            text += ", ";
        text += wxString::Format("%02X", static_cast<unsigned>(bytes[i]));
    }
    return text;
}

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(Macro_Editor, wxDialog);

// Both data spins carry ID_DATA_SPIN; both handlers skip, so both run.
wxBEGIN_EVENT_TABLE(Macro_Editor, wxDialog)
    EVT_CHOICE(Macro_Editor::ID_TYPE_CHOICE, Macro_Editor::OnMessageTypeSelected)
    EVT_SPINCTRL(Macro_Editor::ID_CHANNEL_SPIN, Macro_Editor::OnChannelChanged)
    EVT_SPINCTRL(Macro_Editor::ID_DATA_SPIN, Macro_Editor::OnData1Changed)
    EVT_SPINCTRL(Macro_Editor::ID_DATA_SPIN, Macro_Editor::OnData2Changed)
    EVT_BUTTON(Macro_Editor::ID_OK_BUTTON, Macro_Editor::OnOkClick)
    EVT_BUTTON(Macro_Editor::ID_CANCEL_BUTTON, Macro_Editor::OnCancelClick)
wxEND_EVENT_TABLE()

Macro_Editor::Macro_Editor()
{
    Init();
}

// m_message stays null here, so the handlers change only the controls and OK closes without
// storing anything.
Macro_Editor::Macro_Editor(wxWindow* parent, wxWindowID id, const wxString& caption,
                           const wxPoint& pos, const wxSize& size, long style)
{
    Init();
    Create(parent, id, caption, pos, size, style);
}

Macro_Editor::Macro_Editor(MidiMessage* message, wxWindow* parent, wxWindowID id,
                           const wxString& caption, const wxPoint& pos, const wxSize& size,
                           long style)
{
    // Create does not call ShowMessage, so the message is attached and shown only after the
    // controls exist.
    Init();
    Create(parent, id, caption, pos, size, style);
    m_message = message;
    ShowMessage();
}

Macro_Editor::~Macro_Editor() = default;

bool Macro_Editor::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                          const wxPoint& pos, const wxSize& size, long style)
{
    // The handlers let every command event go on; it must stop here, since
    // the main window uses the same ids for controls of its own.
    SetExtraStyle(GetExtraStyle() | wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, "dialog");

    // SetSizeHints makes the controls' needs the minimum size, so a smaller requested size grows
    // to fit them.
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void Macro_Editor::Init()
{
    // Nulls the control pointers before Create runs; m_message already has its own initializer.
    m_typeChoice = nullptr;
    m_channelSpin = nullptr;
    m_data1Spin = nullptr;
    m_data2Spin = nullptr;
    m_sysexText = nullptr;
    m_okButton = nullptr;
    m_cancelButton = nullptr;
}

void Macro_Editor::CreateControls()
{
    auto* dialogSizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(dialogSizer);

    auto* typeLabelRow = new wxBoxSizer(wxHORIZONTAL);
    dialogSizer->Add(typeLabelRow, 0, wxALL, 0);
    typeLabelRow->Add(5, 5, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    typeLabelRow->Add(new wxStaticText(this, wxID_STATIC, _("MIDI Message Type")), 0,
                      wxALL | wxALIGN_CENTER_VERTICAL, 5);

    // The order must follow the MidiMessageType values, because a choice index is stored directly
    // as a message type.
    const wxString typeNames[MIDI_MESSAGE_TYPE_COUNT] = {
        _("Continuous Controller"), _("Program Change"), _("Note ON"), _("Note OFF"),
        _("Pitch Bend"), _("System Exclusive"), _("Start"), _("Stop"), _("Continue"),
        _("Song Position"), _("Song Select"),
    };
    m_typeChoice = new wxChoice(this, ID_TYPE_CHOICE, wxDefaultPosition, wxSize(190, -1),
                                MIDI_MESSAGE_TYPE_COUNT, typeNames, 0);
    dialogSizer->Add(m_typeChoice, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 2);

    auto* valueRow = new wxBoxSizer(wxHORIZONTAL);
    dialogSizer->Add(valueRow, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    auto* valueColumn = new wxBoxSizer(wxVERTICAL);
    valueRow->Add(valueColumn, 0, wxALL | wxALIGN_CENTER_VERTICAL, 0);

    // One right-aligned row of a label and its spin.
    auto addSpinRow = [&](const wxString& label, wxWindowID spinId, const wxString& text,
                          int min, int max, int initial) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        valueColumn->Add(row, 0, wxALL | wxALIGN_RIGHT, 0);
        row->Add(new wxStaticText(this, wxID_STATIC, label), 0,
                 wxALL | wxALIGN_CENTER_VERTICAL, 5);
        auto* spin = new wxSpinCtrl(this, spinId, text, wxDefaultPosition, wxDefaultSize,
                                    wxSP_ARROW_KEYS, min, max, initial);
        row->Add(spin, 0, wxALL | wxALIGN_CENTER_VERTICAL, 2);
        return spin;
    };
    // The spin shows channels 1 to 16, and OnChannelChanged stores them as 0 to 15.
    m_channelSpin = addSpinRow(_("MIDI Channel"), ID_CHANNEL_SPIN, "1", 1, 16, 1);
    m_data1Spin = addSpinRow(_("Data Value 1"), ID_DATA_SPIN, "0", 0, 127, 0);
    m_data2Spin = addSpinRow(_("Data Value 2"), ID_DATA_SPIN, "0", 0, 127, 0);
    valueRow->Add(5, 5, 0, wxALL | wxALIGN_CENTER_VERTICAL, 0);

    auto* sysexLabelRow = new wxBoxSizer(wxHORIZONTAL);
    dialogSizer->Add(sysexLabelRow, 0, wxALL, 0);
    sysexLabelRow->Add(5, 5, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    sysexLabelRow->Add(new wxStaticText(this, wxID_STATIC, _("SysEx Data (enter comma delimited)")),
                       0, wxALL | wxALIGN_CENTER_VERTICAL, 5);

    // The sample text parses to five bytes that begin with F0 and end with F7, so OK accepts it
    // unchanged.
    m_sysexText = new wxTextCtrl(this, ID_SYSEX_TEXT, _("F0, 7D, 00, 00, F7"), wxDefaultPosition,
                                 wxSize(190, 100), wxTE_MULTILINE);
    dialogSizer->Add(m_sysexText, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 0);

    auto* buttonRow = new wxBoxSizer(wxHORIZONTAL);
    dialogSizer->Add(buttonRow, 0, wxALL | wxALIGN_RIGHT, 0);
    m_okButton = new wxButton(this, ID_OK_BUTTON, _("OK"));
    buttonRow->Add(m_okButton, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    m_cancelButton = new wxButton(this, ID_CANCEL_BUTTON, _("Cancel"));
    buttonRow->Add(m_cancelButton, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    buttonRow->Add(5, 5, 0, wxALL | wxALIGN_CENTER_VERTICAL, 0);
}

bool Macro_Editor::ShowToolTips()
{
    return true;
}

wxBitmap Macro_Editor::GetBitmapResource(const wxString& WXUNUSED(name))
{
    return wxNullBitmap;
}

wxIcon Macro_Editor::GetIconResource(const wxString& WXUNUSED(name))
{
    return wxNullIcon;
}

// Puts the attached message into the controls and enables those its kind uses.
void Macro_Editor::ShowMessage()
{
    if (!m_message)
        return;
    MidiMessage& message = *m_message;
    // The spins read and write two data bytes; messages read from the
    // controller may hold fewer (Start holds none, Song Select one).
    if (message.data.size() < 2)
        message.data.resize(2, 0);

    // A type outside the list leaves the choice unselected. OnMessageTypeSelected then returns
    // early, so every control stays enabled and the type is left as it is.
    if (IsMessageType(message.type))
        m_typeChoice->SetSelection(message.type);
    // These values are written into the caller's message as soon as the dialog opens, before the
    // user presses OK or Cancel.
    if (message.type == MIDI_SYSTEM_EXCLUSIVE) {
        message.channel = 0;
        message.data[0] = 0;
        message.data[1] = 64;
    }
    // Setting a value raises no spin event; a value out of range shows at
    // the nearest end while the message keeps its own.
    m_channelSpin->SetValue(message.channel + 1);
    m_data1Spin->SetValue(message.data[0]);
    m_data2Spin->SetValue(message.data[1]);
    if (message.type == MIDI_SYSTEM_EXCLUSIVE)
        m_sysexText->SetValue(SysExText(message.sysex));

    // Calls the handler directly so the controls are enabled to fit the kind just shown. Skip has
    // no effect on this unsent event, and the handler writes back the same type.
    wxCommandEvent dummy(wxEVT_NULL, wxID_ANY);
    OnMessageTypeSelected(dummy);
}

void Macro_Editor::OnMessageTypeSelected(wxCommandEvent& event)
{
    event.Skip();
    const int selection = m_typeChoice->GetSelection();
    if (!IsMessageType(selection))
        return;
    // For example, Program Change has one data byte, so data 2 is disabled. Song Position has no
    // channel but uses both data spins. Start disables all three spins.
    const int dataBytes = MidiMessage::KindDataBytes(selection);
    m_channelSpin->Enable(MidiMessage::KindHasChannel(selection));
    m_data1Spin->Enable(dataBytes >= 1);
    m_data2Spin->Enable(dataBytes >= 2);
    m_sysexText->Enable(selection == MIDI_SYSTEM_EXCLUSIVE);
    // Only the kind changes: channel, data and SysEx bytes stay.
    if (m_message)
        m_message->type = selection;
}

void Macro_Editor::OnChannelChanged(wxSpinEvent& event)
{
    event.Skip();
    if (m_message)
        m_message->channel = static_cast<uint8_t>(m_channelSpin->GetValue() - 1);
}

void Macro_Editor::OnData1Changed(wxSpinEvent& event)
{
    event.Skip();
    // ShowMessage has already grown the data to two bytes, so this check fails only without a
    // message.
    if (m_message && m_message->data.size() >= 1)
        m_message->data[0] = static_cast<uint8_t>(m_data1Spin->GetValue());
}

void Macro_Editor::OnData2Changed(wxSpinEvent& event)
{
    event.Skip();
    if (m_message && m_message->data.size() >= 2)
        m_message->data[1] = static_cast<uint8_t>(m_data2Spin->GetValue());
}

void Macro_Editor::OnOkClick(wxCommandEvent& event)
{
    event.Skip();
    // Without a message, or for a kind other than SysEx, the handlers have already stored every
    // edit, so OK only closes the dialog.
    if (!m_message || m_message->type != MIDI_SYSTEM_EXCLUSIVE) {
        Finish(wxID_OK);
        return;
    }
    // An empty text stays open without a word; a bad field has shown its box.
    const std::vector<uint8_t> bytes = ParseSysExText();
    if (bytes.empty())
        return;
    // A macro record cannot carry it intact (see IsWellFormedSysEx): refuse
    // it like a formatting error.
    if (!MidiMessage::IsWellFormedSysEx(bytes)) {
        ShowSysExEntryError();
        return;
    }
    // This is the only place the SysEx bytes reach the message; Cancel leaves message.sysex as it
    // was.
    m_message->sysex = bytes;
    Finish(wxID_OK);
}

void Macro_Editor::OnCancelClick(wxCommandEvent& event)
{
    event.Skip();
    Finish(wxID_CANCEL);
}

std::vector<uint8_t> Macro_Editor::ParseSysExText()
{
    // ParseMidiHexText overwrites this flag. An empty text has no fields, so it stays true and
    // returns no bytes. For example, "F0, , F7" clears the flag because its middle field is empty.
    bool everyFieldWhole = false;
    std::vector<uint8_t> bytes = ParseMidiHexText(m_sysexText->GetValue(), &everyFieldWhole);
    if (!everyFieldWhole) {
        ShowSysExEntryError();
        return {};
    }
    return bytes;
}

void Macro_Editor::ShowSysExEntryError()
{
    wxMessageBox("Sysex Entry Error.  Please check formatting.  MIDI data bytes should be entered "
                 "in Hexadecimal format and separated by commas",
                 "SysEx Entry Error", wxOK | wxCENTRE, nullptr);
}

// Ends the dialog with the code, also when it was shown without a modal loop.
void Macro_Editor::Finish(int returnCode)
{
    // EndModal is used only while a ShowModal loop is running. A dialog shown with Show gets its
    // return code and is hidden, not destroyed.
    if (IsModal()) {
        EndModal(returnCode);
    } else {
        SetReturnCode(returnCode);
        Hide();
    }
}
