/*
 * Each call opens and closes the toolkit's clipboard itself; a failed open leaves the clipboard
 * unchanged or yields empty text.
 */
#include "config/Clipboard.h"

#include <wx/clipbrd.h>

void PutOnClipboard(const wxString& text)
{
    if (!wxTheClipboard->Open())
        return;
    wxTheClipboard->SetData(new wxTextDataObject(text)); // the clipboard owns it
    wxTheClipboard->Close();
}

wxString ClipboardText()
{
    wxTextDataObject data;
    if (wxTheClipboard->Open()) {
        wxTheClipboard->GetData(data);
        wxTheClipboard->Close();
    }
    return data.GetText();
}
