// The four footswitch columns at the right of the bottom row. Column 1 also
// carries the row labels, which name the rows of all four.
#include "config/DeviceMemoryMap.h"
#include "ui/ChoiceItems.h"
#include "ui/ControlIds.h"
#include "ui/TramvelMain.h"
#include "ui/TramvelMainLayout.h"

#include <wx/choice.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <string>

namespace {

// One column's members and ids, row by row.
struct FootswitchColumn {
    int number;
    // Each pointer field is a reference bound to one of the frame's own member pointers, so
    // assigning a control to it in the loop below stores it straight into that frame member.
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
    // The ids follow the same row order as the pointers above and are handed to the controls
    // unchanged.
    int nameId, actionId, stateId, messageId, channelId, onD0Id, onD1Id, offD0Id, offD1Id,
        macroOnId, macroOffId;
};

// Appends rows to one column sizer in the order its methods are called, so the call order in
// CreateFootswitchColumns is the top-to-bottom row order; only column 1's builder adds labels.
class ColumnBuilder {
public:
    // For number 3 the prefix is "fs3_", so the action choice in that column gets the window name
    // "fs3_action".
    ColumnBuilder(wxWindow* frame, wxBoxSizer* column, int number)
        : m_frame(frame), m_column(column), m_labelled(number == 1),
          m_prefix("fs" + std::to_string(number) + "_")
    {
    }

    // Row 1: the name, in column 1 between its label and spacers.
    wxTextCtrl* Name(int id, int number)
    {
        wxBoxSizer* row = NewRow();
        if (m_labelled) {
            row->Add(layout::Label(m_frame, "Footswitch Name"), 0, layout::MIDDLE, 0);
            row->Add(12, 5, 0, layout::MIDDLE, 5);
        }
        // The default text is the translated "SW" plus the column number, for example "SW2" in
        // column 2.
        auto* name = new wxTextCtrl(m_frame, id, wxGetTranslation("SW" + std::to_string(number)),
                                    wxDefaultPosition, wxSize(40, -1), wxTE_PROCESS_ENTER);
        name->SetName(m_prefix + "name");
#ifdef __WXGTK3__
        // GTK's entry padding leaves 40 pixels room for two and a half
        // letters: the box takes the least width that shows a whole name.
        // Before the window is realised GTK reports less padding than it
        // draws with, so the measure holds one letter more.
        const wxString widest(wxUniChar('W'), FOOTSWITCH_NAME_LENGTH + 1);
        // GetSizeFromTextSize adds the entry's padding to the text width, and std::max keeps the
        // 40 pixels asked for above as the floor, so the box only ever grows.
        name->SetMinSize(wxSize(std::max(40, name->GetSizeFromTextSize(name->GetTextExtent(widest)).x), -1));
#endif
        row->Add(name, 0, layout::MIDDLE, 2);
        if (m_labelled)
            row->Add(15, 5, 0, layout::MIDDLE, 5);
        return name;
    }

    wxChoice* Choice(const char* label, int id, const ItemTexts& items, const char* name)
    {
        // Choice rows keep no label member, so nullptr is passed; the choice is 90 pixels wide,
        // like the spin rows, with a 1-pixel border.
        wxBoxSizer* row = LabelledRow(label, nullptr);
        wxChoice* choice = layout::Choice(m_frame, id, 90, items);
        choice->SetName(m_prefix + name);
        row->Add(choice, 0, layout::MIDDLE, 1);
        return choice;
    }

    // Rows 6 to 9 keep their column-1 label in a member.
    wxSpinCtrl* Spin(const char* label, wxStaticText** labelMember, int id, const char* text,
                     int min, int max, const char* name)
    {
        wxBoxSizer* row = LabelledRow(label, labelMember);
        // The spin starts at its minimum, and text is the initial text the control is created
        // with.
        wxSpinCtrl* spin = layout::Spin(m_frame, id, text, 90, min, max, min);
        spin->SetName(m_prefix + name);
        row->Add(spin, 0, layout::MIDDLE, 1);
        return spin;
    }

private:

    // Column 1 aligns its rows right, behind labels; the others centre them.
    wxBoxSizer* NewRow()
    {
        // Right alignment lines column 1's controls up at the column's right edge, whatever the
        // length of their labels.
        const int align = m_labelled ? wxALIGN_RIGHT : wxALIGN_CENTER_HORIZONTAL;
        return layout::AddBox(m_column, wxHORIZONTAL, wxALL | align, 0);
    }

    wxBoxSizer* LabelledRow(const char* label, wxStaticText** labelMember)
    {
        wxBoxSizer* row = NewRow();
        // Columns 2 to 4 get a bare row and leave labelMember unwritten, since column 1's labels
        // name their rows.
        if (m_labelled) {
            wxStaticText* text = layout::Label(m_frame, label);
            if (labelMember)
                *labelMember = text;
            row->Add(text, 0, layout::MIDDLE, 2);
            row->Add(5, 5, 0, layout::MIDDLE, 5);
        }
        return row;
    }

    wxWindow* m_frame;
    wxBoxSizer* m_column;
    bool m_labelled;
    std::string m_prefix;
};

} // namespace

void TramvelMain::CreateFootswitchColumns(wxBoxSizer* bottomRow)
{
    // Aggregate initialisation binds each reference field to the matching frame member in
    // FootswitchColumn's field order, so an entry out of that order here would fill the wrong
    // member.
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
        const bool first = c.number == 1;
        // Before column 1 stands the spacer that ends the panel column.
        if (!first)
            bottomRow->Add(5, 5, 0, layout::MIDDLE, 5);
        // Each column is a vertical box appended to bottomRow after the panel column, so the
        // columns appear left to right in array order.
        wxBoxSizer* column = layout::AddBox(bottomRow, wxVERTICAL, layout::MIDDLE, 5);
        ColumnBuilder build(this, column, c.number);

        // All four columns add the same eleven rows in the same order; column 1's labels name the
        // rows of the others only while that order matches.
        c.name = build.Name(c.nameId, c.number);
        c.action = build.Choice("Switch Action", c.actionId, FOOTSWITCH_ACTION_ITEMS, "action");
        c.state = build.Choice("Default State", c.stateId, FOOTSWITCH_STATE_ITEMS, "state");
        c.message =
            build.Choice("Message Type", c.messageId, FOOTSWITCH_MESSAGE_TYPE_ITEMS, "message");
        // The channel spins run from 1 to 16 and start at 1; the data spins run from 0 to 127 and
        // start at 0.
        c.channel = build.Spin("MIDI Channel", nullptr, c.channelId, "1", 1, 16, "channel");
        // Only column 1's data labels are kept, in m_onD0Label and its siblings; the other columns
        // pass nullptr and create no label.
        c.onD0 = build.Spin("On Data 0", first ? &m_onD0Label : nullptr, c.onD0Id, "0", 0, 127,
                            "on_d0");
        c.onD1 = build.Spin("On Data 1", first ? &m_onD1Label : nullptr, c.onD1Id, "0", 0, 127,
                            "on_d1");
        c.offD0 = build.Spin("Off Data 0", first ? &m_offD0Label : nullptr, c.offD0Id, "0", 0, 127,
                             "off_d0");
        c.offD1 = build.Spin("Off Data 1", first ? &m_offD1Label : nullptr, c.offD1Id, "0", 0, 127,
                             "off_d1");
        c.macroOn = build.Choice("Macro ON", c.macroOnId, MACRO_ITEMS, "macro_on");
        c.macroOff = build.Choice("Macro OFF", c.macroOffId, MACRO_ITEMS, "macro_off");
    }
}
