// Small steps that the layout regions of TramvelMain::CreateControls share.
#pragma once

#include "ui/ChoiceItems.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

class wxChoice;
class wxComboBox;
class wxItemContainerImmutable;

namespace layout {

// A box sizer, added to its parent at once, before any item of its own.
wxBoxSizer* AddBox(wxSizer* parent, int orientation, int flags, int border);

// A static text (wxID_STATIC, default size) with its label through the
// translation lookup.
wxStaticText* Label(wxWindow* parent, const char* text, const wxSize& size = wxDefaultSize,
                    long style = 0);

// A group title: a label in the 14-point title font.
wxStaticText* GroupTitle(wxWindow* parent, const char* text);

// A row, right-aligned in its group, that starts with a label; the row's
// control follows it.
wxBoxSizer* LabelledRow(wxWindow* parent, wxSizer* group, const char* label, int labelBorder);

// A choice, or an editable name box that passes Enter on, of the given width
// and the toolkit's height, holding the items (through the translation
// lookup) and showing the first until a load replaces it.
wxChoice* Choice(wxWindow* parent, int id, int width, const ItemTexts& items);
wxComboBox* NameBox(wxWindow* parent, int id, int width, const ItemTexts& items);

// Makes or undoes one run-time binding, so that both share one list.
template <typename Tag, typename Method, typename Handler>
void Link(bool bind, wxEvtHandler* on, const Tag& type, Method method, Handler* handler, int id)
{
    if (bind)
        on->Bind(type, method, handler, id);
    else
        on->Unbind(type, method, handler, id);
}

} // namespace layout
