// Choosing a set list and editing its entries.
// Until its bodies are written each handler only passes its event on as the
// finished one will (or keeps it, where the finished one does).
#include "ui/TramvelMain.h"

void TramvelMain::OnListSelected(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnListItemValue(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnListEntrySelected(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnListAdd(wxCommandEvent&)
{
    // The event goes on only once an entry has been added.
}

void TramvelMain::OnListRemove(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnListInsert(wxCommandEvent& event)
{
    event.Skip();
}
