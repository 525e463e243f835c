// The clipboard as plain text, for the copy and paste keys of the name boxes
// and of the macro message list.
#pragma once

#include <wx/string.h>

// Replaces what the clipboard holds by `text`; nothing when it cannot be opened.
void PutOnClipboard(const wxString& text);

// The clipboard's plain text; empty when it holds none or cannot be opened.
wxString ClipboardText();
