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

// Adds the right part to root as a vertical box and writes its first horizontal row through
// topRow. It then fills the scene group as that row's first column. rightPart is returned; it is
// the sizer CreatePanelSettings takes to add its bottom row underneath.
wxBoxSizer* TramvelMain::CreateScenesGroup(wxBoxSizer* root, wxBoxSizer** topRow)
{
    const int choiceWidth = 100;

    wxBoxSizer* rightPart = layout::AddBox(root, wxVERTICAL, wxALL | wxEXPAND, 5);
    *topRow = layout::AddBox(rightPart, wxHORIZONTAL, wxALL, 5);
    wxBoxSizer* group = layout::AddBox(*topRow, wxVERTICAL, wxALL, 5);

    // The scene header sizer is kept as a member, unlike the panel header, which stays local.
    m_sceneHeaderSizer = layout::AddBox(group, wxHORIZONTAL, layout::CENTRED, 0);
    m_sceneHeaderSizer->Add(layout::GroupTitle(this, "Scenes"), 0, layout::MIDDLE, 5);
    // A 5 by 5 spacer separates the title from the import and export buttons. The panel header has
    // none.
    m_sceneHeaderSizer->Add(5, 5, 0, layout::MIDDLE, 5);
    m_sceneImportButton =
        layout::IconButton(this, m_sceneHeaderSizer, ID_SCENE_IMPORT_BUTTON, "Import Scene");
    m_sceneExportButton =
        layout::IconButton(this, m_sceneHeaderSizer, ID_SCENE_EXPORT_BUTTON, "Export Scene");

    // Added with layout::CENTRED rather than wxEXPAND, so the 175-wide selector stays centred in
    // the group instead of stretching.
    m_sceneSelect = layout::IdRow(this, group, layout::CENTRED, m_sceneIdLabel, ID_SCENE_SELECT,
                                  175, SCENE_ITEMS, "scene_select");

    m_sceneExpCc = layout::LabelledControl(this, group, "Expression CC#", 5, "scene_exp_cc", [&] {
        return layout::Spin(this, ID_SCENE_EXP_CC, "1", 70, 0, 127, 1);
    });

    m_sceneExpMin =
        layout::LabelledControl(this, group, "Expression Min Value", 5, "scene_exp_min", [&] {
            return layout::Spin(this, ID_SCENE_EXP_MIN, "1", 70, 0, 127, 1);
        });

    m_sceneExpMax =
        layout::LabelledControl(this, group, "Expression Max Value", 5, "scene_exp_max", [&] {
            return layout::Spin(this, ID_SCENE_EXP_MAX, "1", 70, 0, 127, 1);
        });

    m_sceneMessageType =
        layout::LabelledControl(this, group, "Message Type", 5, "scene_message_type", [&] {
            // The message-type choice takes the same 100-pixel width as the other choices in the
            // group.
            return layout::Choice(this, ID_SCENE_MESSAGE_TYPE, choiceWidth,
                                  SCENE_MESSAGE_TYPE_ITEMS);
        });

    m_sceneMacroId = layout::LabelledControl(this, group, "Macro ID", 5, "scene_macro_id", [&] {
        return layout::Choice(this, ID_SCENE_MACRO_ID, choiceWidth, MACRO_ITEMS);
    });

    m_sceneMidiChannel =
        layout::LabelledControl(this, group, "MIDI Channel", 5, "scene_midi_channel", [&] {
            return layout::Choice(this, ID_SCENE_MIDI_CHANNEL, choiceWidth, CHANNEL_ITEMS);
        });

    m_sceneTempo = layout::LabelledControl(this, group, "Tempo (BPM)", 5, "scene_tempo", [&] {
        return layout::TempoSpin(this, ID_SCENE_TEMPO, "10", 10);
    });

    m_sceneClockEnable = new wxCheckBox(this, ID_SCENE_CLOCK_ENABLE, _("Enable MIDI Clock Output"));
    // The clock checkbox is centred in the group, while its panel counterpart is added with wxALL.
    group->Add(m_sceneClockEnable, 0, layout::CENTRED, 5);

    (*topRow)->Add(10, 20, 0, layout::MIDDLE, 0);
    // The top row ends with a 10 by 20 spacer, added before rightPart is returned.
    return rightPart;
}
