// Editing of the macro on show and its message list.
// Until its bodies are written each handler only passes its event on as the
// finished one will (or keeps it, where the finished one does).
#include "ui/TramvelMain.h"

void TramvelMain::OnMacroSelected(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnMacroMessageSelected(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnMacroMessageDoubleClick(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnMacroAdd(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnMacroRemove(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnMacroInsert(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnMacroEdit(wxCommandEvent& event)
{
    event.Skip();
}

void TramvelMain::OnMacroListKeyDown(wxKeyEvent&)
{
}

void TramvelMain::OnMacroListKeyUp(wxKeyEvent&)
{
}
