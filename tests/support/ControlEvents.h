// Control events delivered as the toolkit delivers them: each helper first
// sets the control as the user would, then sends the event that GTK would
// send (GTK's own setters send none) through the control, so that it reaches
// the frame's event table and run-time bindings. Each returns whether the
// last handler that ran passed the event on (called Skip).
#pragma once

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

namespace tramvel_test {

namespace detail {

inline bool Deliver(wxWindow* control, wxEvent& event)
{
    event.SetEventObject(control);
    control->ProcessWindowEvent(event);
    return event.GetSkipped();
}

template <class Control>
bool DeliverSelection(Control* control, wxEventType type, int item)
{
    control->SetSelection(item);
    wxCommandEvent event(type, control->GetId());
    event.SetInt(item);
    if (item != wxNOT_FOUND)
        event.SetString(control->GetString(item));
    return Deliver(control, event);
}

inline bool DeliverTextEnter(wxWindow* control, const wxString& text)
{
    wxCommandEvent event(wxEVT_TEXT_ENTER, control->GetId());
    event.SetString(text);
    return Deliver(control, event);
}

inline bool DeliverKey(wxWindow* control, wxEventType type, int keyCode, int modifiers)
{
    wxKeyEvent event(type);
    event.SetId(control->GetId());
    event.m_keyCode = keyCode;
    event.SetControlDown((modifiers & wxMOD_CONTROL) != 0);
    event.SetShiftDown((modifiers & wxMOD_SHIFT) != 0);
    event.SetAltDown((modifiers & wxMOD_ALT) != 0);
    event.SetMetaDown((modifiers & wxMOD_META) != 0);
    return Deliver(control, event);
}

} // namespace detail

// wxEVT_CHOICE after item `item` is chosen.
inline bool SelectChoice(wxChoice* choice, int item)
{
    return detail::DeliverSelection(choice, wxEVT_CHOICE, item);
}

// wxEVT_COMBOBOX after item `item` of an ID box is chosen from its list.
inline bool SelectComboItem(wxComboBox* box, int item)
{
    return detail::DeliverSelection(box, wxEVT_COMBOBOX, item);
}

// wxEVT_LISTBOX after row `row` is selected.
inline bool SelectListRow(wxListBox* list, int row)
{
    return detail::DeliverSelection(list, wxEVT_LISTBOX, row);
}

// wxEVT_LISTBOX_DCLICK on row `row`, which the click selects first.
inline bool DoubleClickListRow(wxListBox* list, int row)
{
    return detail::DeliverSelection(list, wxEVT_LISTBOX_DCLICK, row);
}

// wxEVT_SPINCTRL after the value is set (and clamped to the range).
inline bool SetSpin(wxSpinCtrl* spin, int value)
{
    spin->SetValue(value);
    wxSpinEvent event(wxEVT_SPINCTRL, spin->GetId());
    event.SetPosition(spin->GetValue());
    return detail::Deliver(spin, event);
}

// wxEVT_SPINCTRLDOUBLE after the value is set (and clamped to the range).
inline bool SetSpinDouble(wxSpinCtrlDouble* spin, double value)
{
    spin->SetValue(value);
    wxSpinDoubleEvent event(wxEVT_SPINCTRLDOUBLE, spin->GetId(), spin->GetValue());
    return detail::Deliver(spin, event);
}

// wxEVT_CHECKBOX after the box is ticked or cleared.
inline bool SetCheck(wxCheckBox* box, bool checked)
{
    box->SetValue(checked);
    wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
    event.SetInt(checked ? 1 : 0);
    return detail::Deliver(box, event);
}

// wxEVT_BUTTON, as a click.
inline bool ClickButton(wxButton* button)
{
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    return detail::Deliver(button, event);
}

// wxEVT_TEXT_ENTER after `text` is typed into a text field, an ID box or a
// tempo box.
inline bool EnterText(wxTextCtrl* text, const wxString& value)
{
    text->ChangeValue(value);
    return detail::DeliverTextEnter(text, value);
}

inline bool EnterText(wxComboBox* box, const wxString& value)
{
    box->ChangeValue(value);
    return detail::DeliverTextEnter(box, value);
}

inline bool EnterText(wxSpinCtrlDouble* spin, const wxString& value)
{
    spin->SetValue(value);
    return detail::DeliverTextEnter(spin, value);
}

// wxEVT_KEY_DOWN and wxEVT_KEY_UP of `keyCode` (WXK_CONTROL, 'C', ...) with
// the modifiers held (wxMOD_CONTROL, ...).
inline bool KeyDown(wxWindow* control, int keyCode, int modifiers = wxMOD_NONE)
{
    return detail::DeliverKey(control, wxEVT_KEY_DOWN, keyCode, modifiers);
}

inline bool KeyUp(wxWindow* control, int keyCode, int modifiers = wxMOD_NONE)
{
    return detail::DeliverKey(control, wxEVT_KEY_UP, keyCode, modifiers);
}

// wxEVT_KILL_FOCUS, the focus going to `next` (none by default).
inline bool KillFocus(wxWindow* control, wxWindow* next = nullptr)
{
    wxFocusEvent event(wxEVT_KILL_FOCUS, control->GetId());
    event.SetWindow(next);
    return detail::Deliver(control, event);
}

} // namespace tramvel_test
