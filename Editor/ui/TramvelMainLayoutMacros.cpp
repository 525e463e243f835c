// The macros group, the last of the top row.
#include "ui/ChoiceItems.h"
#include "ui/ControlIds.h"
#include "ui/TramvelMain.h"
#include "ui/TramvelMainLayout.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/listbox.h>

void TramvelMain::CreateMacrosGroup(wxBoxSizer* topRow)
{

    // The last box appended to topRow, after the set lists group.
    wxBoxSizer* group = layout::AddBox(topRow, wxVERTICAL, wxALL, 5);

    layout::IndentedHeader(this, group, "Macros", m_macroImportButton, ID_MACRO_IMPORT_BUTTON,
                           "Import Macro", m_macroExportButton, ID_MACRO_EXPORT_BUTTON,
                           "Export Macro");

    // Fills m_macroIdLabel as well; the name box is 175 pixels wide, against 190 in the set lists
    // group, and holds MACRO_ITEMS.
    m_macroSelect = layout::IdRow(this, group, wxALL, m_macroIdLabel, ID_MACRO_SELECT, 175,
                                  MACRO_ITEMS, "macro_select");

    // A small gap stands where the set lists group has its item value row.
    group->Add(5, 5, 0, layout::CENTRED, 0);

    wxBoxSizer* row = layout::AddBox(group, wxHORIZONTAL, layout::CENTRED, 0);
    // Created empty, 210 by 215 pixels, with single selection; larger than the set lists' box.
    m_macroMessagesBox = new wxListBox(this, ID_MACRO_MESSAGES, wxDefaultPosition, wxSize(210, 215),
                                       wxArrayString(), wxLB_SINGLE);
    row->Add(m_macroMessagesBox, 0, layout::MIDDLE, 2);
    // The button column sits to the right of the messages list, vertically centred against it.
    wxBoxSizer* buttons = layout::AddBox(row, wxVERTICAL, layout::MIDDLE, 0);
    m_macroAddButton = new wxButton(this, ID_MACRO_ADD_BUTTON, _("Add"));
    buttons->Add(m_macroAddButton, 0, layout::CENTRED, 2);
    m_macroRemoveButton = new wxButton(this, ID_MACRO_REMOVE_BUTTON, _("Remove"));
    buttons->Add(m_macroRemoveButton, 0, layout::CENTRED, 2);
    m_macroInsertButton = new wxButton(this, ID_MACRO_INSERT_BUTTON, _("Insert"));
    buttons->Add(m_macroInsertButton, 0, layout::CENTRED, 2);
    // Edit stands apart from the three buttons that change the list's length.
    buttons->Add(5, 5, 0, layout::CENTRED, 5);
    // Edit is the only button here without a counterpart in the set lists group.
    m_macroEditButton = new wxButton(this, ID_MACRO_EDIT_BUTTON, _("Edit"));
    buttons->Add(m_macroEditButton, 0, layout::CENTRED, 2);
}
