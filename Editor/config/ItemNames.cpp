// Item names: their commit on Enter or focus loss, and the clipboard keys of
// the four ID boxes.
#include "ui/TramvelMain.h"

#include "config/Clipboard.h"
#include "config/RecordName.h"
#include "ui/ControlIds.h"

#include <wx/choice.h>
#include <wx/combobox.h>

#include <optional>

namespace {

// The field pads a name with blanks, so trailing blanks never tell two
// names apart.
wxString WithoutTrailingBlanks(const wxString& text)
{
    const size_t last = text.find_last_not_of(' ');
    return last == wxString::npos ? wxString() : text.Left(last + 1);
}

bool SameName(const wxString& a, const wxString& b)
{
    return WithoutTrailingBlanks(a) == WithoutTrailingBlanks(b);
}

// The name that committing the text of `box` stores in a field of `width`
// bytes: the text cut to `width` characters and blank-padded, its UTF-8 form
// cut at the last whole character that fits, as the loaders will show it.
// None when that is the name already `stored`: nothing is then written.
std::optional<wxString> NameToCommit(wxComboBox* box, const wxString& stored, std::size_t width)
{
    const wxString typed = box->GetValue().Left(width);
    if (SameName(typed, stored))
        return std::nullopt;
    const std::vector<std::uint8_t> field = NameToBytes(typed, width);
    const wxString name = NameFromBytes(field.data(), width);
    // Characters beyond the field's bytes are gone: show what is kept, or
    // every later focus loss would find the text changed.
    if (!SameName(name, typed))
        box->ChangeValue(name);
    if (SameName(name, stored))
        return std::nullopt;
    return name;
}

void CopySelectedText(const wxComboBox& box)
{
    long from = 0;
    long to = 0;
    box.GetSelection(&from, &to);
    PutOnClipboard(box.GetRange(from, to));
}

// The clipboard's text over the selected text, or at the caret; a clipboard
// without text deletes the selection. The selection is taken once the
// clipboard has answered.
void PasteOverSelection(wxComboBox& box)
{
    const wxString text = ClipboardText();
    long from = 0;
    long to = 0;
    box.GetSelection(&from, &to);
    box.Replace(from, to, text);
}

} // namespace

void TramvelMain::OnSceneNameEntered(wxCommandEvent& event)
{
    event.Skip();
    const std::optional<wxString> name = NameToCommit(m_sceneSelect, m_scene.GetName(), NAME_LENGTH);
    if (!name)
        return;
    RenameItem(ItemKind::Scene, m_currentScene, *name);
    m_scene.SetName(*name);
    RefreshListItems(); // set-list rows show scene names
    WriteScene();
}

void TramvelMain::OnListNameEntered(wxCommandEvent& event)
{
    event.Skip();
    const std::optional<wxString> name = NameToCommit(m_listSelect, m_list.GetName(), NAME_LENGTH);
    if (!name)
        return;
    RenameItem(ItemKind::List, m_currentList, *name);
    m_list.SetName(*name);
    WriteList();
}

void TramvelMain::OnMacroNameEntered(wxCommandEvent& event)
{
    event.Skip();
    const std::optional<wxString> name =
        NameToCommit(m_macroSelect, m_macro.GetName(), MACRO_NAME_LENGTH);
    if (!name)
        return;
    RenameItem(ItemKind::Macro, m_currentMacro, *name);
    m_macro.SetName(*name);
    WriteMacro();
}

void TramvelMain::OnPanelNameEntered(wxCommandEvent& event)
{
    event.Skip();
    const std::optional<wxString> name = NameToCommit(m_panelSelect, m_panel.GetName(), NAME_LENGTH);
    if (!name)
        return;
    RenameItem(ItemKind::Panel, m_currentPanel, *name);
    m_panel.SetName(*name);
    WritePanel();
}

void TramvelMain::OnNameKillFocus(wxFocusEvent& event)
{
    event.Skip();
    const auto* window = wxDynamicCast(event.GetEventObject(), wxWindow);
    if (!window)
        return;
    // Leaving a name box commits its name as Enter would.
    wxCommandEvent commit;
    switch (window->GetId()) {
    case ID_SCENE_SELECT:
        OnSceneNameEntered(commit);
        break;
    case ID_LIST_SELECT:
        OnListNameEntered(commit);
        break;
    case ID_MACRO_SELECT:
        OnMacroNameEntered(commit);
        break;
    case ID_PANEL_SELECT:
        OnPanelNameEntered(commit);
        break;
    case ID_FS1_NAME:
        OnFootswitch1NameEntered(commit);
        break;
    case ID_FS2_NAME:
        OnFootswitch2NameEntered(commit);
        break;
    case ID_FS3_NAME:
        OnFootswitch3NameEntered(commit);
        break;
    case ID_FS4_NAME:
        OnFootswitch4NameEntered(commit);
        break;
    default:
        break;
    }
}

void TramvelMain::OnNameKeyDown(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    // The flag alone is not enough: it stays set when the command key is
    // released over another control, and a plain V would then paste.
    const bool commandKey = m_commandKeyDown && event.ControlDown();
    auto* box = wxDynamicCast(event.GetEventObject(), wxComboBox);
    // A key copied or pasted here stops here: a text field that knows the
    // key itself (GTK's does) would paste the text a second time.
    if (box && commandKey && key == 'C')
        CopySelectedText(*box);
    else if (box && commandKey && key == 'V')
        PasteOverSelection(*box);
    else
        event.Skip();
    if (key == WXK_CONTROL)
        m_commandKeyDown = true;
}

void TramvelMain::OnNameKeyUp(wxKeyEvent& event)
{
    event.Skip();
    if (event.GetKeyCode() == WXK_CONTROL)
        m_commandKeyDown = false;
}
