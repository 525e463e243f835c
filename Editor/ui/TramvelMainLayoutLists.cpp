// The set lists group, the middle of the top row.
#include "ui/ChoiceItems.h"
#include "ui/ControlIds.h"
#include "ui/TramvelMain.h"
#include "ui/TramvelMainLayout.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/listbox.h>

void TramvelMain::CreateSetListsGroup(wxBoxSizer* topRow)
{

    // Appended to topRow after the scenes group, so the call order in CreateControls puts it in
    // the middle.
    wxBoxSizer* group = layout::AddBox(topRow, wxVERTICAL, wxALL, 5);

    // IndentedHeader stores the two new buttons into m_listImportButton and m_listExportButton
    // through its reference parameters.
    layout::IndentedHeader(this, group, "Set Lists", m_listImportButton, ID_LIST_IMPORT_BUTTON,
                           "Import List", m_listExportButton, ID_LIST_EXPORT_BUTTON, "Export List");

    // IdRow also fills m_listIdLabel; the name box holds LIST_ITEMS and starts on the first of
    // them.
    m_listSelect = layout::IdRow(this, group, wxALL, m_listIdLabel, ID_LIST_SELECT, 190, LIST_ITEMS,
                                 "list_select");

    wxBoxSizer* row = layout::AddBox(group, wxHORIZONTAL, wxALL, 0);
    row->Add(layout::Label(this, "Item Value", wxSize(70, -1)), 0, layout::MIDDLE, 2);
    m_listValueName = layout::Choice(this, ID_LIST_VALUE_NAME, 150, SCENE_ITEMS);
    m_listValueName->SetName("list_value_name");
    row->Add(m_listValueName, 0, layout::MIDDLE, 2);

    row = layout::AddBox(group, wxHORIZONTAL, layout::CENTRED, 0);
    // The entries list is created empty, 170 by 195 pixels, with one selection at a time.
    m_listEntriesBox = new wxListBox(this, ID_LIST_ENTRIES, wxDefaultPosition, wxSize(170, 195),
                                     wxArrayString(), wxLB_SINGLE);
    row->Add(m_listEntriesBox, 0, layout::MIDDLE, 2);
    // The Add, Remove and Insert column sits to the right of the list, centred against its height.
    wxBoxSizer* buttons = layout::AddBox(row, wxVERTICAL, layout::MIDDLE, 0);
    m_listAddButton = new wxButton(this, ID_LIST_ADD_BUTTON, _("Add"));
    buttons->Add(m_listAddButton, 0, layout::CENTRED, 2);
    m_listRemoveButton = new wxButton(this, ID_LIST_REMOVE_BUTTON, _("Remove"));
    buttons->Add(m_listRemoveButton, 0, layout::CENTRED, 2);
    m_listInsertButton = new wxButton(this, ID_LIST_INSERT_BUTTON, _("Insert"));
    buttons->Add(m_listInsertButton, 0, layout::CENTRED, 2);
}
