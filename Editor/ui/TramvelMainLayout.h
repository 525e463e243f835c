// Small steps that the layout regions of TramvelMain::CreateControls share.
#pragma once

#include "ui/ChoiceItems.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

class wxBitmapButton;
class wxChoice;
class wxComboBox;
class wxSpinCtrl;
class wxSpinCtrlDouble;
class wxItemContainerImmutable;

namespace layout {

// The sizer flags nearly every item uses: a border all round, centred across
// the row, or across the column.
constexpr int MIDDLE = wxALL | wxALIGN_CENTER_VERTICAL;
constexpr int CENTRED = wxALL | wxALIGN_CENTER_HORIZONTAL;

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

// A labelled row whose control `make` creates after the label; the control
// gets its window name (unless null) and is added behind the label.
template <typename Make>
auto LabelledControl(wxWindow* parent, wxSizer* group, const char* label, int labelBorder,
                     const char* name, Make make)
{
    wxBoxSizer* row = LabelledRow(parent, group, label, labelBorder);
    auto* control = make();
    if (name)
        control->SetName(name);
    row->Add(control, 0, MIDDLE, 2);
    return control;
}

// A spin control with arrow keys, of the given width and the toolkit's height.
wxSpinCtrl* Spin(wxWindow* parent, int id, const char* text, int width, int min, int max,
                 int initial);

// A tempo control: 10 to 400 beats per minute, 70 pixels wide, Enter reported.
wxSpinCtrlDouble* TempoSpin(wxWindow* parent, int id, const char* text, double initial);

// An import or export button, added to the header row: no image until the
// frame sets one, a tool tip, made at the size its images take.
wxBitmapButton* IconButton(wxWindow* parent, wxSizer* row, int id, const char* tip);

// The header row of the set lists and macros groups: an indent, the title,
// a gap, then the import and export buttons.
void IndentedHeader(wxWindow* parent, wxSizer* group, const char* title, wxBitmapButton*& import,
                    int importId, const char* importTip, wxBitmapButton*& exportButton,
                    int exportId, const char* exportTip);

// The ID row of a group: the framed label that shows the item's number,
// then the item's name box, named `name`.
wxComboBox* IdRow(wxWindow* parent, wxSizer* group, int rowFlags, wxStaticText*& idLabel, int id,
                  int width, const ItemTexts& items, const char* name);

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
