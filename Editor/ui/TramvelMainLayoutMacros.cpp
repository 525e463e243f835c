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
    const int middle = wxALL | wxALIGN_CENTER_VERTICAL;
    const int centred = wxALL | wxALIGN_CENTER_HORIZONTAL;

    wxBoxSizer* group = layout::AddBox(topRow, wxVERTICAL, wxALL, 5);

    wxBoxSizer* header = layout::AddBox(group, wxHORIZONTAL, wxALL, 0);
    header->Add(40, 5, 0, middle, 5);
    header->Add(layout::GroupTitle(this, "Macros"), 0, middle, 5);
    header->Add(5, 5, 0, middle, 5);
    m_macroImportButton = new wxBitmapButton(this, ID_MACRO_IMPORT_BUTTON, wxNullBitmap,
                                             wxDefaultPosition, wxSize(30, 28), wxBU_AUTODRAW);
    m_macroImportButton->SetToolTip(_("Import Macro"));
    header->Add(m_macroImportButton, 0, middle, 0);
    m_macroExportButton = new wxBitmapButton(this, ID_MACRO_EXPORT_BUTTON, wxNullBitmap,
                                             wxDefaultPosition, wxSize(30, 28), wxBU_AUTODRAW);
    m_macroExportButton->SetToolTip(_("Export Macro"));
    header->Add(m_macroExportButton, 0, middle, 0);

    wxBoxSizer* row = layout::AddBox(group, wxHORIZONTAL, wxALL, 0);
    m_macroIdLabel = layout::Label(this, "ID", wxSize(30, -1), wxALIGN_CENTRE | wxBORDER_THEME);
    row->Add(m_macroIdLabel, 0, middle, 2);
    m_macroSelect = layout::NameBox(this, ID_MACRO_SELECT, 175, MACRO_ITEMS);
    m_macroSelect->SetName("macro_select");
    row->Add(m_macroSelect, 0, middle, 2);

    group->Add(5, 5, 0, centred, 0);

    row = layout::AddBox(group, wxHORIZONTAL, centred, 0);
    m_macroMessagesBox = new wxListBox(this, ID_MACRO_MESSAGES, wxDefaultPosition, wxSize(210, 215),
                                       wxArrayString(), wxLB_SINGLE);
    row->Add(m_macroMessagesBox, 0, middle, 2);
    wxBoxSizer* buttons = layout::AddBox(row, wxVERTICAL, middle, 0);
    m_macroAddButton = new wxButton(this, ID_MACRO_ADD_BUTTON, _("Add"));
    buttons->Add(m_macroAddButton, 0, centred, 2);
    m_macroRemoveButton = new wxButton(this, ID_MACRO_REMOVE_BUTTON, _("Remove"));
    buttons->Add(m_macroRemoveButton, 0, centred, 2);
    m_macroInsertButton = new wxButton(this, ID_MACRO_INSERT_BUTTON, _("Insert"));
    buttons->Add(m_macroInsertButton, 0, centred, 2);
    // Edit stands apart from the three buttons that change the list's length.
    buttons->Add(5, 5, 0, centred, 5);
    m_macroEditButton = new wxButton(this, ID_MACRO_EDIT_BUTTON, _("Edit"));
    buttons->Add(m_macroEditButton, 0, centred, 2);
}
