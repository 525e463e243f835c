// The editor's one window. Every control is a direct child of the frame and
// sits in one tree of box sizers; the frame keeps the records on show, and
// its handlers (Editor/config) move values between controls, records and the
// controller.
#pragma once

#include "config/DeviceMemoryMap.h"
#include "config/DeviceRecords.h"
#include "midi/MidiMessage.h"

#include <wx/dynarray.h>
#include <wx/frame.h>

#include <cstdint>
#include <vector>

class Tramvel_USB;
class wxvyStatusLabel;
class wxBitmapButton;
class wxBoxSizer;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxComboBox;
class wxItemContainerImmutable;
class wxListBox;
class wxMenu;
class wxMenuBar;
class wxSpinCtrl;
class wxSpinCtrlDouble;
class wxSpinDoubleEvent;
class wxSpinEvent;
class wxStaticBitmap;
class wxStaticText;
class wxTextCtrl;

// The kinds of item that an ID box chooses.
enum class ItemKind { Scene, List, Macro, Panel };

class TramvelMain : public wxFrame {
public:
    TramvelMain();
    TramvelMain(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                const wxSize& size, long style);
    ~TramvelMain() override;

    void Init();
    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                const wxSize& size, long style);
    void CreateControls();

    void OnSize(wxSizeEvent& event);
    void OnQuit(wxCommandEvent& event);

    // Connection status and the first read (Editor/config/ConnectionStatus.cpp).
    void UpdateConnectionStatus(bool loadData);
    void OnUsbConnectionChanged(wxCommandEvent& event);

    // The records on show (Editor/config/Loaders.cpp, Writers.cpp).
    //
    // Brings item `index` of `kind` on show: loads it and, only when the
    // load got the whole record, makes it the current item of its kind. The
    // ID box then selects the item that is on show, the new one or the one
    // still held. True when the item was loaded. Every place that shows
    // another item (selection, import, restore, the initial read) goes
    // through here, so that an edit never writes one item's bytes to another.
    bool ShowItem(ItemKind kind, int index);
    // The global options, then item 0 of each kind on show, as the initial
    // read and the restore end; where an item's read fails, the item still
    // held stays current and selected.
    void ShowFirstItems();
    // A choice or name box set to item `item`; a value that names none of
    // its items (from a record the editor did not write) selects nothing.
    static void SelectItem(wxItemContainerImmutable* control, int item);
    // Every control that lists the items of `kind` by name, and item `item`
    // under a new name in all of them.
    std::vector<wxItemContainerImmutable*> ItemListings(ItemKind kind) const;
    void RenameItem(ItemKind kind, int item, const wxString& name);

    // Item names into the ID box and every choice that lists the kind; an
    // item whose read fails keeps its text.
    void LoadSceneNames();
    void LoadListNames();
    void LoadMacroNames();
    void LoadPanelNames();
    // A record into its held copy and the page's controls, without raising
    // the handlers' events. False, changing nothing, unless the read gave
    // the whole record. The four item loaders leave the current index alone
    // (ShowItem moves it).
    bool LoadGlobalOptions();
    bool LoadScene(int scene);
    bool LoadList(int list);
    bool LoadMacro(int macro);
    bool LoadPanel(int panel);
    // The page's controls from the held record, as a load leaves them.
    void ShowGlobalOptionsRecord();
    void ShowSceneRecord();
    void ShowMacroRecord();
    void ShowPanelRecord();
    // Appends the messages of m_macro's byte stream to m_macroMessages.
    void DecodeMacroMessages();
    void RefreshListItems();
    void RefreshMacroMessages();
    // The held copy to the controller at the current index of its kind,
    // then the kind's select or notify command; results are not looked at.
    void WriteScene();
    void WriteList();
    void WritePanel();
    void WriteMacro();
    void WriteGlobalOptions();

    // Firmware, backup and restore (Editor/config/Firmware.cpp, Backup.cpp).
    void OnUpdateFirmware(wxCommandEvent& event);
    void OnCreateBackup(wxCommandEvent& event);
    void OnLoadBackup(wxCommandEvent& event);

    // Hardware options (Editor/config/GlobalOptionsPage.cpp).
    void OnMidiInputChannel(wxSpinEvent& event);
    void OnMidiOutChannel(wxSpinEvent& event);
    void OnFavoriteScene(wxCommandEvent& event);
    void OnExpressionCalibrateMin(wxSpinEvent& event);
    void OnExpressionCalibrateMax(wxSpinEvent& event);
    void OnUseCcForRemoteTapTempo(wxCommandEvent& event);
    void OnRemoteTapTempoCc(wxSpinEvent& event);
    void OnExtSwitch1(wxCommandEvent& event);
    void OnExtSwitch2(wxCommandEvent& event);
    void OnUseLargeLcdDigits(wxCommandEvent& event);
    void OnGetSceneNamesFromLinkbox(wxCommandEvent& event);
    void OnFavoriteTapSwitch(wxCommandEvent& event);

    // Item files (Editor/config/ItemImport.cpp, ItemExport.cpp).
    void OnImportScene(wxCommandEvent& event);
    void OnExportScene(wxCommandEvent& event);
    void OnImportList(wxCommandEvent& event);
    void OnExportList(wxCommandEvent& event);
    void OnImportMacro(wxCommandEvent& event);
    void OnExportMacro(wxCommandEvent& event);
    void OnImportPanel(wxCommandEvent& event);
    void OnExportPanel(wxCommandEvent& event);

    // Scenes (Editor/config/ScenePage.cpp).
    void OnSceneSelected(wxCommandEvent& event);
    void OnSceneExpressionCc(wxSpinEvent& event);
    void OnSceneExpressionMin(wxSpinEvent& event);
    void OnSceneExpressionMax(wxSpinEvent& event);
    void OnSceneMessageType(wxCommandEvent& event);
    void OnSceneMacroId(wxCommandEvent& event);
    void OnSceneMidiChannel(wxCommandEvent& event);
    void OnSceneClockEnable(wxCommandEvent& event);
    void OnSceneTempoChanged(wxSpinDoubleEvent& event);
    void OnSceneTempoEntered(wxCommandEvent& event);

    // Set lists (Editor/config/SetListPage.cpp).
    void OnListSelected(wxCommandEvent& event);
    void OnListItemValue(wxCommandEvent& event);
    void OnListEntrySelected(wxCommandEvent& event);
    void OnListAdd(wxCommandEvent& event);
    void OnListRemove(wxCommandEvent& event);
    void OnListInsert(wxCommandEvent& event);

    // Item names, their focus loss and clipboard keys (Editor/config/ItemNames.cpp).
    void OnSceneNameEntered(wxCommandEvent& event);
    void OnListNameEntered(wxCommandEvent& event);
    void OnMacroNameEntered(wxCommandEvent& event);
    void OnPanelNameEntered(wxCommandEvent& event);
    void OnNameKillFocus(wxFocusEvent& event);
    void OnNameKeyDown(wxKeyEvent& event);
    void OnNameKeyUp(wxKeyEvent& event);

    // Macros and their message list (Editor/config/MacroPage.cpp).
    void OnMacroSelected(wxCommandEvent& event);
    void OnMacroMessageSelected(wxCommandEvent& event);
    void OnMacroMessageDoubleClick(wxCommandEvent& event);
    void OnMacroAdd(wxCommandEvent& event);
    void OnMacroRemove(wxCommandEvent& event);
    void OnMacroInsert(wxCommandEvent& event);
    void OnMacroEdit(wxCommandEvent& event);
    void EditMacroMessage(int index);
    void OnMacroListKeyDown(wxKeyEvent& event);
    void OnMacroListKeyUp(wxKeyEvent& event);

    // Panels (Editor/config/PanelPage.cpp).
    void OnPanelSelected(wxCommandEvent& event);
    void OnPanelSetupMacroEnable(wxCommandEvent& event);
    void OnPanelSetupMacro(wxCommandEvent& event);
    void OnPanelExpressionCc(wxSpinEvent& event);
    void OnPanelExpressionMin(wxSpinEvent& event);
    void OnPanelExpressionMax(wxSpinEvent& event);
    void OnPanelMidiChannel(wxCommandEvent& event);
    void OnPanelClockEnable(wxCommandEvent& event);
    void OnPanelTapEnable(wxCommandEvent& event);
    void OnPanelTempoChanged(wxSpinDoubleEvent& event);
    void OnPanelTempoEntered(wxCommandEvent& event);

    // Footswitches (Editor/config/FootswitchPage.cpp).
    void OnFootswitch1NameEntered(wxCommandEvent& event);
    void OnFootswitch1Action(wxCommandEvent& event);
    void OnFootswitch1DefaultState(wxCommandEvent& event);
    void OnFootswitch1MessageType(wxCommandEvent& event);
    void OnFootswitch1MidiChannel(wxSpinEvent& event);
    void OnFootswitch1OnData0(wxSpinEvent& event);
    void OnFootswitch1OnData1(wxSpinEvent& event);
    void OnFootswitch1OffData0(wxSpinEvent& event);
    void OnFootswitch1OffData1(wxSpinEvent& event);
    void OnFootswitch1MacroOn(wxCommandEvent& event);
    void OnFootswitch1MacroOff(wxCommandEvent& event);
    void OnFootswitch2NameEntered(wxCommandEvent& event);
    void OnFootswitch2Action(wxCommandEvent& event);
    void OnFootswitch2DefaultState(wxCommandEvent& event);
    void OnFootswitch2MessageType(wxCommandEvent& event);
    void OnFootswitch2MidiChannel(wxSpinEvent& event);
    void OnFootswitch2OnData0(wxSpinEvent& event);
    void OnFootswitch2OnData1(wxSpinEvent& event);
    void OnFootswitch2OffData0(wxSpinEvent& event);
    void OnFootswitch2OffData1(wxSpinEvent& event);
    void OnFootswitch2MacroOn(wxCommandEvent& event);
    void OnFootswitch2MacroOff(wxCommandEvent& event);
    void OnFootswitch3NameEntered(wxCommandEvent& event);
    void OnFootswitch3Action(wxCommandEvent& event);
    void OnFootswitch3DefaultState(wxCommandEvent& event);
    void OnFootswitch3MessageType(wxCommandEvent& event);
    void OnFootswitch3MidiChannel(wxSpinEvent& event);
    void OnFootswitch3OnData0(wxSpinEvent& event);
    void OnFootswitch3OnData1(wxSpinEvent& event);
    void OnFootswitch3OffData0(wxSpinEvent& event);
    void OnFootswitch3OffData1(wxSpinEvent& event);
    void OnFootswitch3MacroOn(wxCommandEvent& event);
    void OnFootswitch3MacroOff(wxCommandEvent& event);
    void OnFootswitch4NameEntered(wxCommandEvent& event);
    void OnFootswitch4Action(wxCommandEvent& event);
    void OnFootswitch4DefaultState(wxCommandEvent& event);
    void OnFootswitch4MessageType(wxCommandEvent& event);
    void OnFootswitch4MidiChannel(wxSpinEvent& event);
    void OnFootswitch4OnData0(wxSpinEvent& event);
    void OnFootswitch4OnData1(wxSpinEvent& event);
    void OnFootswitch4OffData0(wxSpinEvent& event);
    void OnFootswitch4OffData1(wxSpinEvent& event);
    void OnFootswitch4MacroOn(wxCommandEvent& event);
    void OnFootswitch4MacroOff(wxCommandEvent& event);
    void UpdateFootswitch1Enables();
    void UpdateFootswitch2Enables();
    void UpdateFootswitch3Enables();
    void UpdateFootswitch4Enables();

    // The eleven controls of one footswitch column, `number` 1 to 4.
    struct FootswitchControls {
        wxTextCtrl* name;
        wxChoice* action;
        wxChoice* state;
        wxChoice* message;
        wxSpinCtrl* channel;
        wxSpinCtrl* onData0;
        wxSpinCtrl* onData1;
        wxSpinCtrl* offData0;
        wxSpinCtrl* offData1;
        wxChoice* macroOn;
        wxChoice* macroOff;
    };
    FootswitchControls GetFootswitchControls(int number) const;

    // The About box (Editor/config/AboutBox.cpp).
    void OnAbout(wxCommandEvent& event);
    void OnLogoClicked(wxMouseEvent& event);

    // Controls and the one sizer the frame addresses after creation, in
    // creation order. The frame owns the windows; these only point to them.
    wxStaticBitmap* m_logoBitmap;
    wxvyStatusLabel* m_statusLabel;
    wxButton* m_updateFirmwareButton;
    wxButton* m_createBackupButton;
    wxButton* m_loadBackupButton;

    wxSpinCtrl* m_globalMidiInChannel;
    wxSpinCtrl* m_globalMidiOutChannel;
    wxChoice* m_globalFavoriteScene;
    wxSpinCtrl* m_globalExpCalMin;
    wxSpinCtrl* m_globalExpCalMax;
    wxCheckBox* m_globalTapCcEnable;
    wxSpinCtrl* m_globalTapCc;
    wxChoice* m_globalExtSwitch1;
    wxChoice* m_globalExtSwitch2;
    wxCheckBox* m_globalLargeDigits;
    wxCheckBox* m_globalSceneNamesFromLinkbox;
    wxChoice* m_globalFavoriteTap;

    wxBoxSizer* m_sceneHeaderSizer;
    wxBitmapButton* m_sceneImportButton;
    wxBitmapButton* m_sceneExportButton;
    wxStaticText* m_sceneIdLabel;
    wxComboBox* m_sceneSelect;
    wxSpinCtrl* m_sceneExpCc;
    wxSpinCtrl* m_sceneExpMin;
    wxSpinCtrl* m_sceneExpMax;
    wxChoice* m_sceneMessageType;
    wxChoice* m_sceneMacroId;
    wxChoice* m_sceneMidiChannel;
    wxSpinCtrlDouble* m_sceneTempo;
    wxCheckBox* m_sceneClockEnable;

    wxBitmapButton* m_listImportButton;
    wxBitmapButton* m_listExportButton;
    wxStaticText* m_listIdLabel;
    wxComboBox* m_listSelect;
    wxChoice* m_listValueName;
    wxListBox* m_listEntriesBox;
    wxButton* m_listAddButton;
    wxButton* m_listRemoveButton;
    wxButton* m_listInsertButton;

    wxBitmapButton* m_macroImportButton;
    wxBitmapButton* m_macroExportButton;
    wxStaticText* m_macroIdLabel;
    wxComboBox* m_macroSelect;
    wxListBox* m_macroMessagesBox;
    wxButton* m_macroAddButton;
    wxButton* m_macroRemoveButton;
    wxButton* m_macroInsertButton;
    wxButton* m_macroEditButton;

    wxBitmapButton* m_panelImportButton;
    wxBitmapButton* m_panelExportButton;
    wxStaticText* m_panelIdLabel;
    wxComboBox* m_panelSelect;
    wxCheckBox* m_panelSetupEnable;
    wxChoice* m_panelSetupId;
    wxSpinCtrl* m_panelExpCc;
    wxSpinCtrl* m_panelExpMin;
    wxSpinCtrl* m_panelExpMax;
    wxChoice* m_panelMidiChannel;
    wxSpinCtrlDouble* m_panelTempo;
    wxCheckBox* m_panelClockEnable;
    wxCheckBox* m_panelTapEnable;

    wxTextCtrl* m_fs1Name;
    wxChoice* m_fs1Action;
    wxChoice* m_fs1State;
    wxChoice* m_fs1Message;
    wxSpinCtrl* m_fs1Channel;
    wxStaticText* m_onD0Label;
    wxSpinCtrl* m_fs1OnD0;
    wxStaticText* m_onD1Label;
    wxSpinCtrl* m_fs1OnD1;
    wxStaticText* m_offD0Label;
    wxSpinCtrl* m_fs1OffD0;
    wxStaticText* m_offD1Label;
    wxSpinCtrl* m_fs1OffD1;
    wxChoice* m_fs1MacroOn;
    wxChoice* m_fs1MacroOff;
    wxTextCtrl* m_fs2Name;
    wxChoice* m_fs2Action;
    wxChoice* m_fs2State;
    wxChoice* m_fs2Message;
    wxSpinCtrl* m_fs2Channel;
    wxSpinCtrl* m_fs2OnD0;
    wxSpinCtrl* m_fs2OnD1;
    wxSpinCtrl* m_fs2OffD0;
    wxSpinCtrl* m_fs2OffD1;
    wxChoice* m_fs2MacroOn;
    wxChoice* m_fs2MacroOff;
    wxTextCtrl* m_fs3Name;
    wxChoice* m_fs3Action;
    wxChoice* m_fs3State;
    wxChoice* m_fs3Message;
    wxSpinCtrl* m_fs3Channel;
    wxSpinCtrl* m_fs3OnD0;
    wxSpinCtrl* m_fs3OnD1;
    wxSpinCtrl* m_fs3OffD0;
    wxSpinCtrl* m_fs3OffD1;
    wxChoice* m_fs3MacroOn;
    wxChoice* m_fs3MacroOff;
    wxTextCtrl* m_fs4Name;
    wxChoice* m_fs4Action;
    wxChoice* m_fs4State;
    wxChoice* m_fs4Message;
    wxSpinCtrl* m_fs4Channel;
    wxSpinCtrl* m_fs4OnD0;
    wxSpinCtrl* m_fs4OnD1;
    wxSpinCtrl* m_fs4OffD0;
    wxSpinCtrl* m_fs4OffD1;
    wxChoice* m_fs4MacroOn;
    wxChoice* m_fs4MacroOff;

    // The device link, a child window outside the sizers.
    Tramvel_USB* m_usb = nullptr;

    // The records on show, each whole as last read from its slot (all zeros
    // before the first load); the handlers edit their leading bytes and the
    // writers send those back.
    GlobalOptionsRecord m_globalOptions;
    SceneRecord m_scene;
    ListRecord m_list;
    PanelRecord m_panel;
    MacroRecord m_macro;

    wxArrayInt* m_listEntries = nullptr; // the entries of the set list on show, owned
    std::vector<MidiMessage> m_macroMessages;
    // Successful macro loads so far: a change begun before a reload (a
    // reconnect while a dialog is open) can tell that its list is gone.
    unsigned m_macroLoadCount = 0;

    int m_currentScene = 0;
    int m_currentList = 0;
    int m_currentPanel = 0;
    int m_currentMacro = 0;
    bool m_inBootloader = false;
    bool m_commandKeyDown = false;
    double m_firmwareVersion = 0;

    wxMenuBar* m_menuBar = nullptr;
    wxMenu* m_helpMenu = nullptr;

private:
    // The slot whose read each held record is (-1: none). A write to
    // another slot reads that slot's record first and lays only the edited
    // fields over it, so that the rest goes back as the slot holds it.
    int m_sceneReadSlot = -1;
    int m_listReadSlot = -1;
    int m_panelReadSlot = -1;
    int m_macroReadSlot = -1;
    int m_globalOptionsReadSlot = -1;

    // The regions of CreateControls, in the order it runs them.
    wxBoxSizer* CreateLeftColumnTop(wxBoxSizer* root);
    void CreateHardwareOptions(wxBoxSizer* leftColumn);
    wxBoxSizer* CreateScenesGroup(wxBoxSizer* root, wxBoxSizer** topRow);
    void CreateSetListsGroup(wxBoxSizer* topRow);
    void CreateMacrosGroup(wxBoxSizer* topRow);
    wxBoxSizer* CreatePanelSettings(wxBoxSizer* rightPart);
    void CreateFootswitchColumns(wxBoxSizer* bottomRow);

    void SetImages();
    void CreateMenuBar();
    // Make (true) or undo (false) the run-time bindings on the frame and the
    // macro list, and those on the other controls. The destructor undoes
    // them, so that no handler runs while the child windows are torn down.
    void LinkFrameHandlers(bool bind);
    void LinkControlHandlers(bool bind);

    wxDECLARE_CLASS(TramvelMain);
    wxDECLARE_EVENT_TABLE();
};
