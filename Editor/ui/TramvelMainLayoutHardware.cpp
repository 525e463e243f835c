// The hardware options group: the rest of the left column.
#include "ui/ChoiceItems.h"
#include "ui/ControlIds.h"
#include "ui/TramvelMain.h"
#include "ui/TramvelMainLayout.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/spinctrl.h>

void TramvelMain::CreateHardwareOptions(wxBoxSizer* leftColumn)
{
    // One width for the group's four choices, so they line up at the right edge of the block.
    const int choiceWidth = 130;

    leftColumn->Add(layout::GroupTitle(this, "Hardware Options (Global)"), 0, layout::CENTRED,
                    2);
    // The vertical block sits inside a horizontal holder so that a spacer can follow it on the
    // right (see the end of this method).
    wxBoxSizer* holder = layout::AddBox(leftColumn, wxHORIZONTAL, layout::CENTRED, 0);
    wxBoxSizer* block = layout::AddBox(holder, wxVERTICAL, layout::MIDDLE, 0);

    // A null name leaves the control's window name unset here; labelBorder 5, against 0 for the
    // calibration rows, changes only the gap round the label.
    m_globalMidiInChannel =
        layout::LabelledControl(this, block, "MIDI Input Channel", 5, nullptr, [&] {
            return layout::Spin(this, ID_GLOBAL_MIDI_IN_CHANNEL, "1", 70, 1, 16, 1);
        });

    m_globalMidiOutChannel =
        layout::LabelledControl(this, block, "MIDI Out Channel (default)", 5, nullptr, [&] {
            return layout::Spin(this, ID_GLOBAL_MIDI_OUT_CHANNEL, "1", 70, 1, 16, 1);
        });

    m_globalFavoriteScene = layout::LabelledControl(this, block, "Favorite Scene", 5, nullptr, [&] {
        return layout::Choice(this, ID_GLOBAL_FAVORITE_SCENE, choiceWidth, SCENE_ITEMS);
    });

    // Both calibration spins cover 0 to 1023; the minimum starts at 0 and the maximum at 1023, the
    // two ends of that range.
    m_globalExpCalMin =
        layout::LabelledControl(this, block, "Expression Calibrate Min", 0, nullptr, [&] {
            return layout::Spin(this, ID_GLOBAL_EXP_CAL_MIN, "0", 70, 0, 1023, 0);
        });

    m_globalExpCalMax =
        layout::LabelledControl(this, block, "Expression Calibrate Max", 0, nullptr, [&] {
            return layout::Spin(this, ID_GLOBAL_EXP_CAL_MAX, "1023", 70, 0, 1023, 1023);
        });

    // The check-box rows start at the block's left edge, indented.
    auto indentedCheckBox = [&](int id, const wxString& text) {
        wxBoxSizer* row = layout::AddBox(block, wxHORIZONTAL, wxALL, 0);
        row->Add(20, 5, 0, layout::MIDDLE, 5);
        // The caller translates this text through _(), unlike the const char* labels, which
        // layout::Label translates itself.
        auto* box = new wxCheckBox(this, id, text);
        row->Add(box, 0, layout::MIDDLE, 5);
        return box;
    };
    m_globalTapCcEnable =
        indentedCheckBox(ID_GLOBAL_TAP_CC_ENABLE, _("Use CC for Remote Tap Tempo"));

    // The note is centred under the tap check box it belongs to.
    block->Add(layout::Label(this, "(Disables MIDI Clock)"), 0, layout::CENTRED, 0);
    block->Add(5, 3, 0, layout::CENTRED, 0);

    m_globalTapCc = layout::LabelledControl(this, block, "Remote Tap Tempo CC ", 0, nullptr, [&] {
        return layout::Spin(this, ID_GLOBAL_TAP_CC, "0", 70, 0, 127, 0);
    });

    m_globalExtSwitch1 = layout::LabelledControl(this, block, "Ext. Switch 1", 5, nullptr, [&] {
        return layout::Choice(this, ID_GLOBAL_EXT_SWITCH_1, choiceWidth, EXT_SWITCH_1_ITEMS);
    });

    m_globalExtSwitch2 = layout::LabelledControl(this, block, "Ext. Switch 2", 5, nullptr, [&] {
        return layout::Choice(this, ID_GLOBAL_EXT_SWITCH_2, choiceWidth, EXT_SWITCH_2_ITEMS);
    });

    block->Add(5, 5, 0, layout::CENTRED, 0);
    block->Add(layout::Label(this, "Scene Mode only Options"), 0, layout::CENTRED, 2);

    m_globalLargeDigits = indentedCheckBox(ID_GLOBAL_LARGE_DIGITS, _("Use Large LCD Digits"));
    m_globalSceneNamesFromLinkbox =
        indentedCheckBox(ID_GLOBAL_SCENE_NAMES_SOURCE, _("Get Scene Names from Linkbox"));

    // Built by hand rather than through LabelledControl so that a borderless 5-pixel spacer sits
    // between the two-line label and the choice.
    wxBoxSizer* row = layout::LabelledRow(this, block, "Favorite/Tap\nSwitch", 2);
    row->Add(5, 5, 0, layout::MIDDLE, 0);
    m_globalFavoriteTap =
        layout::Choice(this, ID_GLOBAL_FAVORITE_TAP, choiceWidth, FAVORITE_TAP_ITEMS);
    row->Add(m_globalFavoriteTap, 0, layout::MIDDLE, 2);

    // Ends the holder with a 5 by 20 pixel spacer to the right of the block.
    holder->Add(5, 20, 0, layout::MIDDLE, 0);
}
