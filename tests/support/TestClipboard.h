// The display's clipboard set up for a test, apart from the editor's own
// clipboard code so that a fault there cannot hide itself.
#pragma once

#include <gtest/gtest.h>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/string.h>

namespace tramvel_test {

inline void SetClipboardText(const wxString& text)
{
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->SetData(new wxTextDataObject(text));
    wxTheClipboard->Close();
}

inline void ClearClipboard()
{
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->Clear();
    wxTheClipboard->Close();
}

} // namespace tramvel_test
