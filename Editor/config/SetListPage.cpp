// Choosing a set list and editing its entries. Every change of the entries is
// shown again and written at once. The entry handlers pass their event on
// last; Add only when it added an entry.
#include "ui/TramvelMain.h"

#include "device/Tramvel_USB.h"

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/listbox.h>

namespace {

// The record has room for no more entries than this.
bool IsFull(const wxArrayInt& entries)
{
    return entries.size() >= LIST_ENTRY_SLOTS;
}

} // namespace

void TramvelMain::OnListSelected(wxCommandEvent& event)
{
    event.Skip();
    const int list = m_listSelect->GetSelection();
    if (list == wxNOT_FOUND)
        return;
    ShowItem(ItemKind::List, list);
    // In memory only: these go out with the next write of the global options.
    m_globalOptions.SetMode(EDITOR_MODE_LIST);
    m_globalOptions.SetLastList(m_currentList);
    m_usb->SelectList(m_currentList, 1);
}

void TramvelMain::OnListItemValue(wxCommandEvent& event)
{
    const int row = m_listEntriesBox->GetSelection();
    const int scene = m_listValueName->GetSelection();
    if (row != wxNOT_FOUND && scene != wxNOT_FOUND) {
        (*m_listEntries)[row] = scene;
        RefreshListItems();
        m_listEntriesBox->SetSelection(row);
        m_listEntriesBox->SetFocus();
        WriteList();
    }
    event.Skip();
}

void TramvelMain::OnListEntrySelected(wxCommandEvent& event)
{
    const int row = m_listEntriesBox->GetSelection();
    if (row != wxNOT_FOUND) {
        // An entry that names no scene (only a file brings one) shows no item.
        SelectItem(m_listValueName, (*m_listEntries)[row]);
    }
    event.Skip();
}

void TramvelMain::OnListAdd(wxCommandEvent& event)
{
    const int scene = m_listValueName->GetSelection();
    if (scene == wxNOT_FOUND || IsFull(*m_listEntries))
        return;
    m_listEntries->Add(scene);
    RefreshListItems();
    WriteList();
    event.Skip();
}

void TramvelMain::OnListRemove(wxCommandEvent& event)
{
    const int row = m_listEntriesBox->GetSelection();
    // The last entry of a set list stays.
    if (row != wxNOT_FOUND && m_listEntries->size() >= 2) {
        m_listEntries->RemoveAt(row);
        RefreshListItems();
        // The row before the removed one, or the entry that followed the first.
        m_listEntriesBox->SetSelection(row > 0 ? row - 1 : 0);
        m_listEntriesBox->SetFocus();
        WriteList();
    }
    event.Skip();
}

void TramvelMain::OnListInsert(wxCommandEvent& event)
{
    const int row = m_listEntriesBox->GetSelection();
    const int scene = m_listValueName->GetSelection();
    if (row != wxNOT_FOUND && scene != wxNOT_FOUND && !IsFull(*m_listEntries)) {
        // The new entry takes the selected row's place.
        m_listEntries->Insert(scene, row);
        RefreshListItems();
        m_listEntriesBox->SetSelection(row);
        m_listEntriesBox->SetFocus();
        WriteList();
    }
    event.Skip();
}
