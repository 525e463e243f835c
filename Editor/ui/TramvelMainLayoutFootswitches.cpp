// The four footswitch columns at the right of the bottom row. Column 1 also
// carries the row labels, which name the rows of all four.
#include "ui/ChoiceItems.h"
#include "ui/ControlIds.h"
#include "ui/TramvelMain.h"
#include "ui/TramvelMainLayout.h"

#include <wx/choice.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <string>

namespace {

// One column's members and ids, row by row.
struct FootswitchColumn {
    int number;
    wxTextCtrl*& name;
    wxChoice*& action;
    wxChoice*& state;
    wxChoice*& message;
    wxSpinCtrl*& channel;
    wxSpinCtrl*& onD0;
    wxSpinCtrl*& onD1;
    wxSpinCtrl*& offD0;
    wxSpinCtrl*& offD1;
    wxChoice*& macroOn;
    wxChoice*& macroOff;
    int nameId, actionId, stateId, messageId, channelId, onD0Id, onD1Id, offD0Id, offD1Id,
        macroOnId, macroOffId;
};

class ColumnBuilder {
public:
    ColumnBuilder(wxWindow* frame, wxBoxSizer* column, bool labelled)
        : m_frame(frame), m_column(column), m_labelled(labelled)
    {
    }

    // Column 1 aligns its rows right, behind labels; the others centre them.
    wxBoxSizer* Row(const char* label, wxStaticText** labelMember = nullptr)
    {
        const int rowFlags = wxALL | (m_labelled ? wxALIGN_RIGHT : wxALIGN_CENTER_HORIZONTAL);
        wxBoxSizer* row = layout::AddBox(m_column, wxHORIZONTAL, rowFlags, 0);
        if (m_labelled) {
            wxStaticText* text = layout::Label(m_frame, label);
            if (labelMember)
                *labelMember = text;
            row->Add(text, 0, wxALL | wxALIGN_CENTER_VERTICAL, 2);
            row->Add(5, 5, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
        }
        return row;
    }

    wxChoice* Choice(const char* label, int id, const ItemTexts& items, const std::string& name)
    {
        wxBoxSizer* row = Row(label);
        wxChoice* choice = layout::Choice(m_frame, id, 90, items);
        choice->SetName(name);
        row->Add(choice, 0, wxALL | wxALIGN_CENTER_VERTICAL, 1);
        return choice;
    }

    wxSpinCtrl* Spin(const char* label, wxStaticText** labelMember, int id, const char* text, int min,
                     int max, const std::string& name)
    {
        wxBoxSizer* row = Row(label, labelMember);
        auto* spin = new wxSpinCtrl(m_frame, id, text, wxDefaultPosition, wxSize(90, -1),
                                    wxSP_ARROW_KEYS, min, max, min);
        spin->SetName(name);
        row->Add(spin, 0, wxALL | wxALIGN_CENTER_VERTICAL, 1);
        return spin;
    }

private:
    wxWindow* m_frame;
    wxBoxSizer* m_column;
    bool m_labelled;
};

} // namespace

void TramvelMain::CreateFootswitchColumns(wxBoxSizer* bottomRow)
{
    const int middle = wxALL | wxALIGN_CENTER_VERTICAL;
    FootswitchColumn columns[] = {
        {1, m_fs1Name, m_fs1Action, m_fs1State, m_fs1Message, m_fs1Channel, m_fs1OnD0, m_fs1OnD1,
         m_fs1OffD0, m_fs1OffD1, m_fs1MacroOn, m_fs1MacroOff, ID_FS1_NAME, ID_FS1_ACTION,
         ID_FS1_STATE, ID_FS1_MESSAGE, ID_FS1_CHANNEL, ID_FS1_ON_D0, ID_FS1_ON_D1, ID_FS1_OFF_D0,
         ID_FS1_OFF_D1, ID_FS1_MACRO_ON, ID_FS1_MACRO_OFF},
        {2, m_fs2Name, m_fs2Action, m_fs2State, m_fs2Message, m_fs2Channel, m_fs2OnD0, m_fs2OnD1,
         m_fs2OffD0, m_fs2OffD1, m_fs2MacroOn, m_fs2MacroOff, ID_FS2_NAME, ID_FS2_ACTION,
         ID_FS2_STATE, ID_FS2_MESSAGE, ID_FS2_CHANNEL, ID_FS2_ON_D0, ID_FS2_ON_D1, ID_FS2_OFF_D0,
         ID_FS2_OFF_D1, ID_FS2_MACRO_ON, ID_FS2_MACRO_OFF},
        {3, m_fs3Name, m_fs3Action, m_fs3State, m_fs3Message, m_fs3Channel, m_fs3OnD0, m_fs3OnD1,
         m_fs3OffD0, m_fs3OffD1, m_fs3MacroOn, m_fs3MacroOff, ID_FS3_NAME, ID_FS3_ACTION,
         ID_FS3_STATE, ID_FS3_MESSAGE, ID_FS3_CHANNEL, ID_FS3_ON_D0, ID_FS3_ON_D1, ID_FS3_OFF_D0,
         ID_FS3_OFF_D1, ID_FS3_MACRO_ON, ID_FS3_MACRO_OFF},
        {4, m_fs4Name, m_fs4Action, m_fs4State, m_fs4Message, m_fs4Channel, m_fs4OnD0, m_fs4OnD1,
         m_fs4OffD0, m_fs4OffD1, m_fs4MacroOn, m_fs4MacroOff, ID_FS4_NAME, ID_FS4_ACTION,
         ID_FS4_STATE, ID_FS4_MESSAGE, ID_FS4_CHANNEL, ID_FS4_ON_D0, ID_FS4_ON_D1, ID_FS4_OFF_D0,
         ID_FS4_OFF_D1, ID_FS4_MACRO_ON, ID_FS4_MACRO_OFF},
    };

    for (FootswitchColumn& c : columns) {
        const bool labelled = c.number == 1;
        // Before column 1 stands the spacer that ends the panel column.
        if (!labelled)
            bottomRow->Add(5, 5, 0, middle, 5);
        wxBoxSizer* column = layout::AddBox(bottomRow, wxVERTICAL, middle, 5);
        ColumnBuilder build(this, column, labelled);
        const std::string fs = "fs" + std::to_string(c.number);

        // Row 1: the name, with its own spacing around it in column 1.
        wxBoxSizer* row = layout::AddBox(column, wxHORIZONTAL,
                                         wxALL | (labelled ? wxALIGN_RIGHT : wxALIGN_CENTER_HORIZONTAL), 0);
        if (labelled) {
            row->Add(layout::Label(this, "Footswitch Name"), 0, middle, 0);
            row->Add(12, 5, 0, middle, 5);
        }
        c.name = new wxTextCtrl(this, c.nameId, wxGetTranslation("SW" + std::to_string(c.number)),
                                wxDefaultPosition, wxSize(40, -1), wxTE_PROCESS_ENTER);
        c.name->SetName(fs + "_name");
        row->Add(c.name, 0, middle, 2);
        if (labelled)
            row->Add(15, 5, 0, middle, 5);

        c.action = build.Choice("Switch Action", c.actionId, FOOTSWITCH_ACTION_ITEMS, fs + "_action");
        c.state = build.Choice("Default State", c.stateId, FOOTSWITCH_STATE_ITEMS, fs + "_state");
        c.message = build.Choice("Message Type", c.messageId, FOOTSWITCH_MESSAGE_TYPE_ITEMS,
                                 fs + "_message");
        c.channel = build.Spin("MIDI Channel", nullptr, c.channelId, "1", 1, 16, fs + "_channel");
        c.onD0 = build.Spin("On Data 0", labelled ? &m_onD0Label : nullptr, c.onD0Id, "0", 0, 127,
                            fs + "_on_d0");
        c.onD1 = build.Spin("On Data 1", labelled ? &m_onD1Label : nullptr, c.onD1Id, "0", 0, 127,
                            fs + "_on_d1");
        c.offD0 = build.Spin("Off Data 0", labelled ? &m_offD0Label : nullptr, c.offD0Id, "0", 0, 127,
                             fs + "_off_d0");
        c.offD1 = build.Spin("Off Data 1", labelled ? &m_offD1Label : nullptr, c.offD1Id, "0", 0, 127,
                             fs + "_off_d1");
        c.macroOn = build.Choice("Macro ON", c.macroOnId, MACRO_ITEMS, fs + "_macro_on");
        c.macroOff = build.Choice("Macro OFF", c.macroOffId, MACRO_ITEMS, fs + "_macro_off");
    }
}
