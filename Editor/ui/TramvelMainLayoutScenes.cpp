// The right part of the window, its top row and the scenes group in it.
#include "ui/ChoiceItems.h"
#include "ui/ControlIds.h"
#include "ui/TramvelMain.h"
#include "ui/TramvelMainLayout.h"

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/spinctrl.h>

wxBoxSizer* TramvelMain::CreateScenesGroup(wxBoxSizer* root, wxBoxSizer** topRow)
{
    const int middle = wxALL | wxALIGN_CENTER_VERTICAL;
    const int centred = wxALL | wxALIGN_CENTER_HORIZONTAL;
    const wxSize spinSize(70, -1);
    const int choiceWidth = 100;

    wxBoxSizer* rightPart = layout::AddBox(root, wxVERTICAL, wxALL | wxEXPAND, 5);
    *topRow = layout::AddBox(rightPart, wxHORIZONTAL, wxALL, 5);
    wxBoxSizer* group = layout::AddBox(*topRow, wxVERTICAL, wxALL, 5);

    m_sceneHeaderSizer = layout::AddBox(group, wxHORIZONTAL, centred, 0);
    m_sceneHeaderSizer->Add(layout::GroupTitle(this, "Scenes"), 0, middle, 5);
    m_sceneHeaderSizer->Add(5, 5, 0, middle, 5);
    m_sceneImportButton = new wxBitmapButton(this, ID_SCENE_IMPORT_BUTTON, wxNullBitmap,
                                             wxDefaultPosition, wxSize(30, 28), wxBU_AUTODRAW);
    m_sceneImportButton->SetToolTip(_("Import Scene"));
    m_sceneHeaderSizer->Add(m_sceneImportButton, 0, middle, 0);
    m_sceneExportButton = new wxBitmapButton(this, ID_SCENE_EXPORT_BUTTON, wxNullBitmap,
                                             wxDefaultPosition, wxSize(-1, 28), wxBU_AUTODRAW);
    m_sceneExportButton->SetToolTip(_("Export Scene"));
    m_sceneHeaderSizer->Add(m_sceneExportButton, 0, middle, 0);

    wxBoxSizer* row = layout::AddBox(group, wxHORIZONTAL, centred, 0);
    m_sceneIdLabel = layout::Label(this, "ID", wxSize(30, -1), wxALIGN_CENTRE | wxBORDER_THEME);
    row->Add(m_sceneIdLabel, 0, middle, 2);
    m_sceneSelect = layout::NameBox(this, ID_SCENE_SELECT, 175, SCENE_ITEMS);
    m_sceneSelect->SetName("scene_select");
    row->Add(m_sceneSelect, 0, middle, 2);

    row = layout::LabelledRow(this, group, "Expression CC#", 5);
    m_sceneExpCc = new wxSpinCtrl(this, ID_SCENE_EXP_CC, "1", wxDefaultPosition, spinSize,
                                  wxSP_ARROW_KEYS, 0, 127, 1);
    m_sceneExpCc->SetName("scene_exp_cc");
    row->Add(m_sceneExpCc, 0, middle, 2);

    row = layout::LabelledRow(this, group, "Expression Min Value", 5);
    m_sceneExpMin = new wxSpinCtrl(this, ID_SCENE_EXP_MIN, "1", wxDefaultPosition, spinSize,
                                   wxSP_ARROW_KEYS, 0, 127, 1);
    m_sceneExpMin->SetName("scene_exp_min");
    row->Add(m_sceneExpMin, 0, middle, 2);

    row = layout::LabelledRow(this, group, "Expression Max Value", 5);
    m_sceneExpMax = new wxSpinCtrl(this, ID_SCENE_EXP_MAX, "1", wxDefaultPosition, spinSize,
                                   wxSP_ARROW_KEYS, 0, 127, 1);
    m_sceneExpMax->SetName("scene_exp_max");
    row->Add(m_sceneExpMax, 0, middle, 2);

    row = layout::LabelledRow(this, group, "Message Type", 5);
    m_sceneMessageType = layout::Choice(this, ID_SCENE_MESSAGE_TYPE, choiceWidth, SCENE_MESSAGE_TYPE_ITEMS);
    m_sceneMessageType->SetName("scene_message_type");
    row->Add(m_sceneMessageType, 0, middle, 2);

    row = layout::LabelledRow(this, group, "Macro ID", 5);
    m_sceneMacroId = layout::Choice(this, ID_SCENE_MACRO_ID, choiceWidth, MACRO_ITEMS);
    m_sceneMacroId->SetName("scene_macro_id");
    row->Add(m_sceneMacroId, 0, middle, 2);

    row = layout::LabelledRow(this, group, "MIDI Channel", 5);
    m_sceneMidiChannel = layout::Choice(this, ID_SCENE_MIDI_CHANNEL, choiceWidth, CHANNEL_ITEMS);
    m_sceneMidiChannel->SetName("scene_midi_channel");
    row->Add(m_sceneMidiChannel, 0, middle, 2);

    row = layout::LabelledRow(this, group, "Tempo (BPM)", 5);
    m_sceneTempo = new wxSpinCtrlDouble(this, ID_SCENE_TEMPO, "10", wxDefaultPosition, spinSize,
                                        wxSP_ARROW_KEYS | wxTE_PROCESS_ENTER, 10, 400, 10, 1);
    m_sceneTempo->SetName("scene_tempo");
    row->Add(m_sceneTempo, 0, middle, 2);

    m_sceneClockEnable = new wxCheckBox(this, ID_SCENE_CLOCK_ENABLE, _("Enable MIDI Clock Output"));
    m_sceneClockEnable->SetValue(false);
    group->Add(m_sceneClockEnable, 0, centred, 5);

    (*topRow)->Add(10, 20, 0, middle, 0);
    return rightPart;
}
