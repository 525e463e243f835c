// The modal dialog that edits one MIDI message of a macro. It works on the
// caller's message in place, so callers hand it a scratch copy and keep that
// only when ShowModal() answers wxID_OK.
#pragma once

#include "midi/MidiMessage.h"

#include <wx/bitmap.h>
#include <wx/dialog.h>
#include <wx/icon.h>

#include <cstdint>
#include <vector>

class wxButton;
class wxChoice;
class wxSpinCtrl;
class wxSpinEvent;
class wxTextCtrl;

// How the macro page opens the dialog: fixed size, no resize border, no
// minimise or maximise box. The size gives way to what the controls need.
constexpr long MACRO_EDITOR_STYLE = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL;
constexpr const char* MACRO_EDITOR_CAPTION = "Macro Editor";
constexpr int MACRO_EDITOR_WIDTH = 400;
constexpr int MACRO_EDITOR_HEIGHT = 300;

class Macro_Editor : public wxDialog {
    wxDECLARE_DYNAMIC_CLASS(Macro_Editor);
    wxDECLARE_EVENT_TABLE();

public:
    // Control ids. The main window reuses these numbers for its own controls;
    // the dialog blocks its command events from reaching it. Both data spins
    // share one id, so a change of either stores both data bytes.
    enum {
        ID_TYPE_CHOICE = 10001,
        ID_CHANNEL_SPIN = 10002,
        ID_DATA_SPIN = 10003,
        ID_SYSEX_TEXT = 10005,
        ID_OK_BUTTON = 10006,
        ID_CANCEL_BUTTON = 10007,
    };

    Macro_Editor();
    Macro_Editor(wxWindow* parent, wxWindowID id = wxID_ANY,
                 const wxString& caption = MACRO_EDITOR_CAPTION,
                 const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxSize(MACRO_EDITOR_WIDTH, MACRO_EDITOR_HEIGHT),
                 long style = MACRO_EDITOR_STYLE);
    // Shows `message` and edits it in place; it must outlive the dialog.
    Macro_Editor(MidiMessage* message, wxWindow* parent,
                 wxWindowID id = wxID_ANY,
                 const wxString& caption = MACRO_EDITOR_CAPTION,
                 const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxSize(MACRO_EDITOR_WIDTH, MACRO_EDITOR_HEIGHT),
                 long style = MACRO_EDITOR_STYLE);
    ~Macro_Editor() override;

    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY,
                const wxString& caption = MACRO_EDITOR_CAPTION,
                const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxSize(MACRO_EDITOR_WIDTH, MACRO_EDITOR_HEIGHT),
                long style = MACRO_EDITOR_STYLE);
    void Init();
    void CreateControls();

    static bool ShowToolTips();
    wxBitmap GetBitmapResource(const wxString& name);
    wxIcon GetIconResource(const wxString& name);

    // The bytes of the SysEx text; empty when there is nothing to store. A
    // field that is not one hexadecimal number shows the entry error box.
    std::vector<uint8_t> ParseSysExText();

    void OnMessageTypeSelected(wxCommandEvent& event);
    void OnChannelChanged(wxSpinEvent& event);
    void OnData1Changed(wxSpinEvent& event);
    void OnData2Changed(wxSpinEvent& event);
    void OnOkClick(wxCommandEvent& event);
    void OnCancelClick(wxCommandEvent& event);

    wxChoice* m_typeChoice;
    wxSpinCtrl* m_channelSpin;
    wxSpinCtrl* m_data1Spin;
    wxSpinCtrl* m_data2Spin;
    wxTextCtrl* m_sysexText;
    wxButton* m_okButton;
    wxButton* m_cancelButton;
    // The caller's message, not owned; null in a dialog made without one.
    MidiMessage* m_message = nullptr;

private:
    void ShowMessage();
    void ShowSysExEntryError();
    void Finish(int returnCode);
};
