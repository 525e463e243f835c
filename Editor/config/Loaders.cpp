// The loaders: item names into the ID boxes and choices, and the records on
// show into their held copies and the page controls. Loading never writes to
// the controller and raises none of the handlers' events.
#include "ui/TramvelMain.h"

#include "config/MacroStream.h"
#include "device/Tramvel_USB.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <vector>

namespace {

// One read per item; an item whose read is short keeps its texts. Only the
// texts that change are touched: GTK spends most of an initial read on them,
// and a reconnect with the same names then costs it nothing.
template <class Record>
void LoadNames(Tramvel_USB& usb, int count, std::uint16_t (*address)(int),
               const std::vector<wxItemContainerImmutable*>& targets)
{
    for (int item = 0; item < count; ++item) {
        Record record;
        // The read asks for exactly one record's bytes at the item's address; a false Load skips
        // the item, so its rows keep the texts of an earlier read.
        if (!record.Load(usb.ReadMemory(address(item), static_cast<int>(Record::RECORD_SIZE)), item))
            continue;
        const wxString name = record.GetName();
        // Row `item` of every listing names item `item`, so the same row index serves all targets
        // of the kind.
        for (wxItemContainerImmutable* target : targets)
            if (target->GetString(item) != name)
                target->SetString(item, name);
    }
}

} // namespace

// Loads `index` of `kind` through the table below and returns whether it loaded. On a failed load
// the current index stays as it was, and the box is set back to it, so the box never shows an item
// whose record is not held. For example, picking macro 5 while macro 2 is on show, with the read
// of 5 failing, leaves 2 current and selected.
bool TramvelMain::ShowItem(ItemKind kind, int index)
{
    // Pointers to members let one table row describe each kind, so ShowItem needs no switch.
    struct Kind {
        bool (TramvelMain::*load)(int);
        int TramvelMain::*current;
        wxComboBox* TramvelMain::*box;
    };
    static const Kind kinds[] = { // in the order of ItemKind
        {&TramvelMain::LoadScene, &TramvelMain::m_currentScene, &TramvelMain::m_sceneSelect},
        {&TramvelMain::LoadList, &TramvelMain::m_currentList, &TramvelMain::m_listSelect},
        {&TramvelMain::LoadMacro, &TramvelMain::m_currentMacro, &TramvelMain::m_macroSelect},
        {&TramvelMain::LoadPanel, &TramvelMain::m_currentPanel, &TramvelMain::m_panelSelect},
    };
    // The enum's value indexes the table directly: a new ItemKind needs its row at the same
    // position, or another kind's loader would run.
    const Kind& k = kinds[static_cast<int>(kind)];
    const bool loaded = (this->*k.load)(index);
    if (loaded)
        this->*k.current = index;
    // Runs even after a failed load, to undo the user's pick in the box.
    SelectItem(this->*k.box, this->*k.current);
    return loaded;
}

// An item outside the control's rows, negative or at least the row count, clears the selection
// instead of selecting a wrong row: a stored 12 in a ten-row choice shows nothing selected.
void TramvelMain::SelectItem(wxItemContainerImmutable* control, int item)
{
    const bool valid = item >= 0 && static_cast<unsigned>(item) < control->GetCount();
    control->SetSelection(valid ? item : wxNOT_FOUND);
}

// The load results are not checked; a kind whose slot 0 cannot be read keeps whatever index it
// had.
void TramvelMain::ShowFirstItems()
{
    LoadGlobalOptions();
    ShowItem(ItemKind::Scene, 0);
    ShowItem(ItemKind::List, 0);
    ShowItem(ItemKind::Macro, 0);
    ShowItem(ItemKind::Panel, 0);
}

// Every control whose rows name items of `kind`, row i naming item i. Renaming and name loading
// reach exactly these, so a new control listing such items belongs here; macros have eleven
// listings, scenes three.
std::vector<wxItemContainerImmutable*> TramvelMain::ItemListings(ItemKind kind) const
{
    switch (kind) {
    case ItemKind::Scene:
        return {m_sceneSelect, m_globalFavoriteScene, m_listValueName};
    case ItemKind::List:
        return {m_listSelect};
    case ItemKind::Macro:
        return {m_macroSelect, m_sceneMacroId, m_panelSetupId, m_fs1MacroOn, m_fs2MacroOn, m_fs3MacroOn,
                m_fs4MacroOn, m_fs1MacroOff, m_fs2MacroOff, m_fs3MacroOff, m_fs4MacroOff};
    case ItemKind::Panel:
        return {m_panelSelect};
    }
    // Only a value outside the four kinds gets here, and then renaming touches nothing.
    return {};
}

// Changes only the shown texts; the held record's name and the controller's copy are set by the
// caller.
void TramvelMain::RenameItem(ItemKind kind, int item, const wxString& name)
{
    for (wxItemContainerImmutable* control : ItemListings(kind))
        control->SetString(item, name);
}

void TramvelMain::LoadSceneNames()
{
    LoadNames<SceneRecord>(*m_usb, SCENE_COUNT, SceneAddress, ItemListings(ItemKind::Scene));
}

void TramvelMain::LoadListNames()
{
    LoadNames<ListRecord>(*m_usb, LIST_COUNT, ListAddress, ItemListings(ItemKind::List));
}

void TramvelMain::LoadMacroNames()
{
    LoadNames<MacroRecord>(*m_usb, MACRO_COUNT, MacroAddress, ItemListings(ItemKind::Macro));
}

void TramvelMain::LoadPanelNames()
{
    LoadNames<PanelRecord>(*m_usb, PANEL_COUNT, PanelAddress, ItemListings(ItemKind::Panel));
}

bool TramvelMain::LoadGlobalOptions()
{
    // When the read fails, the read slot and all option controls keep their earlier values.
    if (!m_globalOptions.Load(m_usb->ReadMemory(GLOBAL_OPTIONS_ADDRESS, GLOBAL_OPTIONS_SIZE)))
        return false;
    m_globalOptionsReadSlot = 0;
    ShowGlobalOptionsRecord();
    return true;
}

void TramvelMain::ShowGlobalOptionsRecord()
{
    const GlobalOptionsRecord& g = m_globalOptions;
    // The controls show channels one higher than the record holds: a stored 0 appears as 1.
    m_globalMidiInChannel->SetValue(g.GetMidiInChannel() + 1);
    m_globalMidiOutChannel->SetValue(g.GetMidiOutChannel() + 1);
    SelectItem(m_globalFavoriteScene, g.GetFavoriteScene());
    m_globalExpCalMin->SetValue(static_cast<int>(g.GetExpCalMin()));
    m_globalExpCalMax->SetValue(static_cast<int>(g.GetExpCalMax()));
    m_globalLargeDigits->SetValue(g.GetLargeDigits());
    m_globalSceneNamesFromLinkbox->SetValue(g.GetSceneNamesFromLinkbox());
    SelectItem(m_globalFavoriteTap, g.GetFavoriteTap());
    m_globalTapCcEnable->SetValue(g.GetTapCcEnable());
    m_globalTapCc->SetValue(g.GetTapCc());
    SelectItem(m_globalExtSwitch1, g.GetExtSwitch1());
    SelectItem(m_globalExtSwitch2, g.GetExtSwitch2());
}

bool TramvelMain::LoadScene(int scene)
{
    // On a failed read the read slot, the ID label and the page controls keep the previous scene's
    // values.
    if (!m_scene.Load(m_usb->ReadMemory(SceneAddress(scene), SCENE_RECORD_SIZE), scene))
        return false;
    // Set only after a successful Load, so it always names the slot the held copy came from.
    m_sceneReadSlot = scene;
    m_sceneIdLabel->SetLabel(wxString::Format("%d", scene));
    ShowSceneRecord();
    return true;
}

void TramvelMain::ShowSceneRecord()
{
    m_sceneExpCc->SetValue(m_scene.GetExpCc());
    m_sceneExpMin->SetValue(m_scene.GetExpMin());
    m_sceneExpMax->SetValue(m_scene.GetExpMax());
    SelectItem(m_sceneMessageType, m_scene.GetMessageType());
    SelectItem(m_sceneMacroId, m_scene.GetMacroId());
    SelectItem(m_sceneMidiChannel, m_scene.GetMidiChannel());
    m_sceneTempo->SetValue(m_scene.GetTempo());
    m_sceneClockEnable->SetValue(m_scene.GetClockEnable());
}

bool TramvelMain::LoadList(int list)
{
    if (!m_list.Load(m_usb->ReadMemory(ListAddress(list), LIST_RECORD_SIZE), list))
        return false;
    m_listReadSlot = list;
    m_listIdLabel->SetLabel(wxString::Format("%d", list));

    // The entries are rebuilt from the record, never merged with those of the list shown before.
    m_listEntries->Clear();
    for (int entry : m_list.GetEntries())
        m_listEntries->Add(entry);
    // An empty list has no first entry to show, so the scene choice keeps its selection.
    if (!m_listEntries->empty())
        SelectItem(m_listValueName, (*m_listEntries)[0]);
    RefreshListItems();
    return true;
}

bool TramvelMain::LoadMacro(int macro)
{
    if (!m_macro.Load(m_usb->ReadMemory(MacroAddress(macro), MACRO_RECORD_SIZE), macro))
        return false;
    m_macroReadSlot = macro;
    m_macroIdLabel->SetLabel(wxString::Format("%d", macro));
    ShowMacroRecord();
    // Counts every successful load, the same macro again included; the macro page compares it to
    // drop a change begun before a reload.
    ++m_macroLoadCount;
    return true;
}

void TramvelMain::ShowMacroRecord()
{
    // DecodeMacroMessages appends, so without this clear a reload would show the old messages
    // followed by the new ones.
    m_macroMessages.clear();
    DecodeMacroMessages();
    RefreshMacroMessages();
}

void TramvelMain::DecodeMacroMessages()
{
    const std::vector<MidiMessage> messages = DecodeMacroStream(m_macro);
    m_macroMessages.insert(m_macroMessages.end(), messages.begin(), messages.end());
}

bool TramvelMain::LoadPanel(int panel)
{
    if (!m_panel.Load(m_usb->ReadMemory(PanelAddress(panel), PANEL_RECORD_SIZE), panel))
        return false;
    m_panelReadSlot = panel;
    m_panelIdLabel->SetLabel(wxString::Format("%d", panel));
    ShowPanelRecord();
    return true;
}

void TramvelMain::ShowPanelRecord()
{
    m_panelExpCc->SetValue(m_panel.GetExpCc());
    m_panelExpMin->SetValue(m_panel.GetExpMin());
    m_panelExpMax->SetValue(m_panel.GetExpMax());
    m_panelSetupEnable->SetValue(m_panel.GetSetupEnable());
    SelectItem(m_panelSetupId, m_panel.GetSetupMacroId());
    SelectItem(m_panelMidiChannel, m_panel.GetMidiChannel());
    m_panelTempo->SetValue(m_panel.GetTempo());
    m_panelClockEnable->SetValue(m_panel.GetClockEnable());
    m_panelTapEnable->SetValue(m_panel.GetTapEnable());

    for (int number = 1; number <= FOOTSWITCH_COUNT; ++number) {
        const FootswitchRecord fs = m_panel.GetFootswitch(number);
        const FootswitchControls c = GetFootswitchControls(number);
        // ChangeValue sets the text without a text event, so loading raises no name handler.
        c.name->ChangeValue(fs.GetName());
        SelectItem(c.action, fs.GetAction());
        SelectItem(c.state, fs.GetState());
        SelectItem(c.message, fs.GetMessageType());
        // Shown one higher than stored, as the global channels are.
        c.channel->SetValue(fs.GetMidiChannel() + 1);
        c.onData0->SetValue(fs.GetOnData0());
        c.onData1->SetValue(fs.GetOnData1());
        c.offData0->SetValue(fs.GetOffData0());
        c.offData1->SetValue(fs.GetOffData1());
        SelectItem(c.macroOn, fs.GetMacroOn());
        SelectItem(c.macroOff, fs.GetMacroOff());
    }

    // Run once every footswitch's controls hold the record's values.
    UpdateFootswitch1Enables();
    UpdateFootswitch2Enables();
    UpdateFootswitch3Enables();
    UpdateFootswitch4Enables();
}

// Numbers run from 1 to 4. Any other number fails the assertion and still gets footswitch 4's
// controls.
TramvelMain::FootswitchControls TramvelMain::GetFootswitchControls(int number) const
{
    switch (number) {
    case 1:
        return {m_fs1Name,  m_fs1Action, m_fs1State,   m_fs1Message, m_fs1Channel, m_fs1OnD0,
                m_fs1OnD1,  m_fs1OffD0,  m_fs1OffD1,   m_fs1MacroOn, m_fs1MacroOff};
    case 2:
        return {m_fs2Name,  m_fs2Action, m_fs2State,   m_fs2Message, m_fs2Channel, m_fs2OnD0,
                m_fs2OnD1,  m_fs2OffD0,  m_fs2OffD1,   m_fs2MacroOn, m_fs2MacroOff};
    case 3:
        return {m_fs3Name,  m_fs3Action, m_fs3State,   m_fs3Message, m_fs3Channel, m_fs3OnD0,
                m_fs3OnD1,  m_fs3OffD0,  m_fs3OffD1,   m_fs3MacroOn, m_fs3MacroOff};
    default:
        wxASSERT_MSG(number == 4, "no such footswitch");
        return {m_fs4Name,  m_fs4Action, m_fs4State,   m_fs4Message, m_fs4Channel, m_fs4OnD0,
                m_fs4OnD1,  m_fs4OffD0,  m_fs4OffD1,   m_fs4MacroOn, m_fs4MacroOff};
    }
}
