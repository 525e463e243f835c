// The bottom row of the right part and its panel column.
#include "ui/ChoiceItems.h"
#include "ui/ControlIds.h"
#include "ui/TramvelMain.h"
#include "ui/TramvelMainLayout.h"

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/spinctrl.h>

// Appends a horizontal bottom row to rightPart, fills one vertical column in it with the panel
// controls, and returns the row. Every control's pointer is kept in an m_panel member.
wxBoxSizer* TramvelMain::CreatePanelSettings(wxBoxSizer* rightPart)
{
    // This pixel width is shared by the setup-macro and MIDI-channel choices, and matches the
    // choice width in CreateScenesGroup.
    const int choiceWidth = 100;

    wxBoxSizer* bottomRow = layout::AddBox(rightPart, wxHORIZONTAL, wxALL | wxEXPAND, 5);
    wxBoxSizer* column = layout::AddBox(bottomRow, wxVERTICAL, wxALL, 5);

    wxBoxSizer* header = layout::AddBox(column, wxHORIZONTAL, layout::CENTRED, 0);
    header->Add(layout::GroupTitle(this, "Panels + Footswitches"), 0, layout::MIDDLE, 5);
    // IconButton is handed the header sizer, so unlike the group title the button is not Added to
    // it here.
    m_panelImportButton = layout::IconButton(this, header, ID_PANEL_IMPORT_BUTTON, "Import Panel");
    m_panelExportButton = layout::IconButton(this, header, ID_PANEL_EXPORT_BUTTON, "Export Panel");

    // The selector is 190 wide, where the scene selector is 175. It is added with wxEXPAND, so it
    // can also widen with the column.
    m_panelSelect = layout::IdRow(this, column, wxALL | wxEXPAND, m_panelIdLabel, ID_PANEL_SELECT,
                                  190, PANEL_ITEMS, "panel_select");

    wxBoxSizer* row = layout::AddBox(column, wxHORIZONTAL, layout::CENTRED, 0);
    // The setup checkbox and its macro choice share one centred row, so they read as one setting.
    // The choice lists the same MACRO_ITEMS as the scene's macro ID.
    m_panelSetupEnable = new wxCheckBox(this, ID_PANEL_SETUP_ENABLE, _("Use Setup Macro"));
    m_panelSetupEnable->SetName("panel_setup_enable");
    row->Add(m_panelSetupEnable, 0, layout::MIDDLE, 5);
    m_panelSetupId = layout::Choice(this, ID_PANEL_SETUP_ID, choiceWidth, MACRO_ITEMS);
    m_panelSetupId->SetName("panel_setup_id");
    row->Add(m_panelSetupId, 0, layout::MIDDLE, 2);

    // LabelledControl gets its control from a lambda. The lambda captures by reference (this, and
    // choiceWidth further down), which stays valid only while this function runs.
    m_panelExpCc = layout::LabelledControl(this, column, "Expression CC#", 5, "panel_exp_cc", [&] {
        // The limits 0 and 127 are the range of a 7-bit MIDI data byte. The min and max spins
        // below use the same settings.
        return layout::Spin(this, ID_PANEL_EXP_CC, "1", 70, 0, 127, 1);
    });

    m_panelExpMin =
        layout::LabelledControl(this, column, "Expression Min Value", 5, "panel_exp_min", [&] {
            return layout::Spin(this, ID_PANEL_EXP_MIN, "1", 70, 0, 127, 1);
        });

    m_panelExpMax =
        layout::LabelledControl(this, column, "Expression Max Value", 5, "panel_exp_max", [&] {
            return layout::Spin(this, ID_PANEL_EXP_MAX, "1", 70, 0, 127, 1);
        });

    m_panelMidiChannel =
        layout::LabelledControl(this, column, "MIDI Channel", 5, "panel_midi_channel", [&] {
            return layout::Choice(this, ID_PANEL_MIDI_CHANNEL, choiceWidth, CHANNEL_ITEMS);
        });

    m_panelTempo = layout::LabelledControl(this, column, "Tempo (BPM)", 5, "panel_tempo", [&] {
        // The panel tempo starts at 120, whereas the scene tempo starts at 10.
        return layout::TempoSpin(this, ID_PANEL_TEMPO, "120", 120);
    });

    m_panelClockEnable = new wxCheckBox(this, ID_PANEL_CLOCK_ENABLE, _("Enable MIDI Clock Output"));
    m_panelClockEnable->SetName("panel_clock_enable");
    column->Add(m_panelClockEnable, 0, wxALL, 5);

    // Footswitch 4 doubles as tap tempo when this is checked. The checkbox sits directly in the
    // column, with no label row.
    m_panelTapEnable =
        new wxCheckBox(this, ID_PANEL_TAP_ENABLE, _("Use Footswitch 4 for Tap Tempo"));
    m_panelTapEnable->SetName("panel_tap_enable");
    column->Add(m_panelTapEnable, 0, wxALL, 5);

    // The space before footswitch column 1.
    bottomRow->Add(0, 5, 0, layout::MIDDLE, 5);
    // The row goes back to the caller ending in the spacer, so anything added to it later lands
    // after that gap.
    return bottomRow;
}
