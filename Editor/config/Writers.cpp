// The writers, the only road by which an edit reaches the controller, and the
// two list views that show the set list's entries and the macro's messages.
#include "ui/TramvelMain.h"

#include "config/MacroStream.h"
#include "device/Tramvel_USB.h"

#include <wx/combobox.h>
#include <wx/listbox.h>

#include <algorithm>

namespace {

void ReplaceBytes(GlobalOptionsRecord& record, const std::vector<std::uint8_t>& bytes, int)
{
    record.Load(bytes);
}

template <std::size_t Size>
void ReplaceBytes(IndexedRecord<Size>& record, const std::vector<std::uint8_t>& bytes, int slot)
{
    record.Load(bytes, slot);
}

// Readies `record` for a write to `slot`. A write sends the held bytes up to
// the record's edit size and, behind them to the end of the last 32-byte block, the bytes
// that slot itself holds, which the controller would otherwise lose. A record
// last read from that very slot has them; otherwise the slot is read first
// and only the fields edited since are laid over it: the rest of the held
// copy was never the slot's (all zeros before the first load) and would wipe
// its settings. Where that read fails, zeros stand behind the held bytes,
// never another slot's. Returns whether the held copy became the slot's own
// record, which the page then shows.
template <class Record>
bool TakeSlotsOwnBytes(Tramvel_USB& usb, Record& record, int& readSlot, int slot, std::uint16_t address)
{
    if (readSlot == slot)
        return false;
    std::vector<std::uint8_t> own = usb.ReadMemory(address, Record::RECORD_SIZE);
    const bool taken = own.size() == Record::RECORD_SIZE;
    if (taken) {
        for (std::size_t i = 0; i < Record::EDIT_SIZE; ++i)
            if (record.EditedBytes().test(i))
                own[i] = record.Bytes()[i];
    } else {
        own.assign(Record::RECORD_SIZE, 0);
        std::copy_n(record.Bytes().begin(), Record::EDIT_SIZE, own.begin());
    }
    ReplaceBytes(record, own, slot);
    readSlot = taken ? slot : -1;
    return taken;
}

} // namespace

void TramvelMain::WriteScene()
{
    const std::uint16_t address = SceneAddress(m_currentScene);
    const bool taken = TakeSlotsOwnBytes(*m_usb, m_scene, m_sceneReadSlot, m_currentScene, address);
    m_usb->WriteMemory(address, m_scene.BytesToWrite());
    m_usb->SelectScene(m_currentScene, 1);
    // The page shows what the slot holds now, not the copy it never read.
    if (taken)
        ShowSceneRecord();
}

void TramvelMain::WriteGlobalOptions()
{
    const bool taken =
        TakeSlotsOwnBytes(*m_usb, m_globalOptions, m_globalOptionsReadSlot, 0, GLOBAL_OPTIONS_ADDRESS);
    m_usb->WriteMemory(GLOBAL_OPTIONS_ADDRESS, m_globalOptions.BytesToWrite());
    m_usb->NotifyGlobals(1);
    if (taken)
        ShowGlobalOptionsRecord();
}

void TramvelMain::WriteList()
{
    m_list.SetEntries(std::vector<int>(m_listEntries->begin(), m_listEntries->end()));
    const std::uint16_t address = ListAddress(m_currentList);
    // The entries shown are the whole of what a list edit sets: nothing to show again.
    TakeSlotsOwnBytes(*m_usb, m_list, m_listReadSlot, m_currentList, address);
    m_usb->WriteMemory(address, m_list.BytesToWrite());
    m_usb->SelectList(m_currentList, 1);
}

void TramvelMain::WriteMacro()
{
    // A copy never read from the slot shows no messages until one is
    // added: renaming it keeps the messages the slot holds.
    if (m_macroReadSlot == m_currentMacro || !m_macroMessages.empty())
        m_macro.SetData(EncodeMacroStream(m_macroMessages));
    const std::uint16_t address = MacroAddress(m_currentMacro);
    const bool taken = TakeSlotsOwnBytes(*m_usb, m_macro, m_macroReadSlot, m_currentMacro, address);
    m_usb->WriteMemory(address, m_macro.BytesToWrite());
    if (taken) {
        // The rows come back as written; a row just selected stays so.
        const int row = m_macroMessagesBox->GetSelection();
        ShowMacroRecord();
        if (row != wxNOT_FOUND && static_cast<unsigned>(row) < m_macroMessagesBox->GetCount())
            m_macroMessagesBox->SetSelection(row);
    }
}

void TramvelMain::WritePanel()
{
    const std::uint16_t address = PanelAddress(m_currentPanel);
    const bool taken = TakeSlotsOwnBytes(*m_usb, m_panel, m_panelReadSlot, m_currentPanel, address);
    m_usb->WriteMemory(address, m_panel.BytesToWrite());
    m_usb->SelectPanel(m_currentPanel, 1, 0);
    if (taken)
        ShowPanelRecord();
}

void TramvelMain::RefreshListItems()
{
    wxArrayString rows;
    for (int entry : *m_listEntries) {
        const int scene = entry & 0xFF;
        wxString row = wxString::Format("%d: ", scene);
        if (scene < SCENE_COUNT)
            row += m_sceneSelect->GetString(scene);
        rows.push_back(row);
    }
    m_listEntriesBox->Clear();
    if (!rows.empty())
        m_listEntriesBox->Append(rows);
}

void TramvelMain::RefreshMacroMessages()
{
    wxArrayString rows;
    for (const MidiMessage& message : m_macroMessages)
        rows.push_back(message.ToDisplayString());
    m_macroMessagesBox->Clear();
    if (!rows.empty())
        m_macroMessagesBox->Append(rows);
}
