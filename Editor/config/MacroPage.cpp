// Editing of the macro on show and its message list: the buttons and the
// double click run the message editor on a scratch message, the list's keys
// copy, cut, paste and delete. Every accepted change keeps the macro within
// its byte limit and is written at once.
#include "ui/TramvelMain.h"

#include "config/Clipboard.h"
#include "config/MacroLimit.h"
#include "midi/Macro_Editor.h"
#include "midi/MidiHexText.h"

#include <wx/combobox.h>
#include <wx/listbox.h>

namespace {

// The macro that a change was begun on. While a modal dialog or the
// clipboard waits, the presence poll keeps running, and a reconnect reloads
// the page with another macro; a change begun before that belongs to a list
// that is gone and is dropped.
struct MacroOnShow {
    int macro;
    unsigned load;
};

MacroOnShow NoteMacroOnShow(const TramvelMain& frame)
{
    return {frame.m_currentMacro, frame.m_macroLoadCount};
}

bool StillOnShow(const TramvelMain& frame, const MacroOnShow& noted)
{
    return noted.macro == frame.m_currentMacro && noted.load == frame.m_macroLoadCount;
}

// What Add and Insert hand the editor: a controller message on channel 1
// with the values 0 and 64.
MidiMessage NewScratchMessage()
{
    return MidiMessage(MIDI_CONTINUOUS_CONTROLLER, 0, 0, 64);
}

// Runs the message editor on `message`, which it changes in place; true
// when the user ended it with OK.
bool RunMessageEditor(TramvelMain& frame, MidiMessage& message)
{
    Macro_Editor dialog(&message, &frame, wxID_ANY, MACRO_EDITOR_CAPTION, wxDefaultPosition,
                        wxSize(MACRO_EDITOR_WIDTH, MACRO_EDITOR_HEIGHT), MACRO_EDITOR_STYLE);
    return dialog.ShowModal() == wxID_OK;
}

// Whether `row` names a message of the list.
bool IsMessageRow(const TramvelMain& frame, int row)
{
    return row >= 0 && row < static_cast<int>(frame.m_macroMessages.size());
}

// Puts `message` before message `row`, or behind the last one for
// wxNOT_FOUND, when the macro has room; then writes the macro, refills the
// list and selects `row`. False, changing nothing, when it has no room.
bool PutMessage(TramvelMain& frame, const MidiMessage& message, int row)
{
    std::vector<MidiMessage>& messages = frame.m_macroMessages;
    if (!AcceptMacroTotal(MacroByteTotal(messages) + message.GetByteLength()))
        return false;
    if (row == wxNOT_FOUND)
        messages.push_back(message);
    else
        messages.insert(messages.begin() + row, message);
    frame.WriteMacro();
    frame.RefreshMacroMessages();
    return true;
}

// Selects `row` (none for wxNOT_FOUND) and gives the list the focus. The
// focus goes first: GTK's list, taking the focus without a selected row,
// selects its first one.
void SelectAndFocus(TramvelMain& frame, int row)
{
    frame.m_macroMessagesBox->SetFocus();
    frame.m_macroMessagesBox->SetSelection(row);
}

} // namespace

void TramvelMain::OnMacroSelected(wxCommandEvent& event)
{
    event.Skip();
    // With no item chosen there is no macro to show; the index must not
    // reach the writer, where -1 is the last panel's memory.
    const int macro = m_macroSelect->GetSelection();
    if (macro < 0 || macro >= MACRO_COUNT)
        return;
    ShowItem(ItemKind::Macro, macro);
}

void TramvelMain::OnMacroMessageSelected(wxCommandEvent& event)
{
    // The buttons and keys read the selection when they act.
    event.Skip();
}

void TramvelMain::OnMacroMessageDoubleClick(wxCommandEvent& event)
{
    event.Skip();
    EditMacroMessage(m_macroMessagesBox->GetSelection());
}

void TramvelMain::OnMacroAdd(wxCommandEvent& event)
{
    event.Skip();
    MidiMessage scratch = NewScratchMessage();
    const MacroOnShow noted = NoteMacroOnShow(*this);
    if (!RunMessageEditor(*this, scratch) || !StillOnShow(*this, noted))
        return;
    PutMessage(*this, scratch, wxNOT_FOUND);
}

void TramvelMain::OnMacroInsert(wxCommandEvent& event)
{
    event.Skip();
    const int row = m_macroMessagesBox->GetSelection();
    if (!IsMessageRow(*this, row))
        return;
    MidiMessage scratch = NewScratchMessage();
    const MacroOnShow noted = NoteMacroOnShow(*this);
    if (!RunMessageEditor(*this, scratch) || !StillOnShow(*this, noted) || !IsMessageRow(*this, row))
        return;
    if (PutMessage(*this, scratch, row))
        SelectAndFocus(*this, row);
}

void TramvelMain::OnMacroEdit(wxCommandEvent& event)
{
    event.Skip();
    EditMacroMessage(m_macroMessagesBox->GetSelection());
}

void TramvelMain::EditMacroMessage(int index)
{
    if (!IsMessageRow(*this, index))
        return;
    const MidiMessage old = m_macroMessages[index];
    MidiMessage scratch = old;
    const MacroOnShow noted = NoteMacroOnShow(*this);
    if (!RunMessageEditor(*this, scratch) || !StillOnShow(*this, noted) ||
        !IsMessageRow(*this, index))
        return;
    const int total = MacroByteTotal(m_macroMessages) - old.GetByteLength() + scratch.GetByteLength();
    if (!AcceptMacroTotal(total))
        return;
    m_macroMessages[index] = scratch;
    WriteMacro();
    RefreshMacroMessages();
    SelectAndFocus(*this, index);
}

void TramvelMain::OnMacroRemove(wxCommandEvent& event)
{
    event.Skip();
    const int row = m_macroMessagesBox->GetSelection();
    if (!IsMessageRow(*this, row))
        return;
    m_macroMessages.erase(m_macroMessages.begin() + row);
    RefreshMacroMessages();
    if (row > 0)
        SelectAndFocus(*this, row - 1);
    else if (m_macroMessages.size() >= 2)
        SelectAndFocus(*this, 0);
    WriteMacro();
}

// The list takes every key that reaches it and lets none go on, so it has
// no keyboard behaviour of its own.
void TramvelMain::OnMacroListKeyDown(wxKeyEvent& event)
{
    const int row = m_macroMessagesBox->GetSelection();
    const int key = event.GetKeyCode();

    // The flag alone sticks when the command key is let go over another
    // control; the key's own modifier tells whether it is held now.
    if (m_commandKeyDown && event.ControlDown()) {
        if (key == 'C' || key == 'X') {
            if (!IsMessageRow(*this, row))
                return;
            const MacroOnShow noted = NoteMacroOnShow(*this);
            PutOnClipboard(m_macroMessages[row].ToHexString());
            if (key == 'X' && StillOnShow(*this, noted)) {
                wxCommandEvent none;
                OnMacroRemove(none);
            }
        } else if (key == 'V') {
            const MacroOnShow noted = NoteMacroOnShow(*this);
            const MidiMessage message = MacroMessageFromHexText(ClipboardText());
            // Reading the clipboard runs the event loop: a reconnect may
            // have put another macro on show meanwhile.
            if (!message.valid || !StillOnShow(*this, noted))
                return;
            const int place = IsMessageRow(*this, row) ? row : wxNOT_FOUND;
            if (PutMessage(*this, message, place))
                SelectAndFocus(*this, place);
        }
    }

    if (key == WXK_DELETE) {
        wxCommandEvent none;
        OnMacroRemove(none);
    } else if (key == WXK_CONTROL) {
        m_commandKeyDown = true;
    }
}

void TramvelMain::OnMacroListKeyUp(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_CONTROL)
        m_commandKeyDown = false;
}
