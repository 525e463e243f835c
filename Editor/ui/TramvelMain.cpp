/*
 * Builds and wires the editor's one window: Init nulls every control pointer, Create makes the
 * frame, the controls and the device link, then loads the PNG images and the menu, and
 * LinkFrameHandlers binds the handlers that go in at run time. The destructor undoes those
 * bindings before it frees the frame's own data. The PNG images come from the bytes built into the
 * program, with the icon set picked by the system appearance.
 */
#include "ui/TramvelMain.h"

#include "device/Tramvel_USB.h"
#include "resources/EmbeddedImages.h"
#include "ui/ControlIds.h"
#include "ui/TramvelMainLayout.h"
#include "ui/wxvyStatusLabel.h"

#include <wx/bmpbuttn.h>
#include <wx/combobox.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/mstream.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>

wxIMPLEMENT_CLASS(TramvelMain, wxFrame);

namespace {

// Decoded afresh for each use, from a stream over exactly the PNG's bytes.
wxBitmap BitmapFromPng(const EmbeddedImage& png)
{
    // The stream covers exactly `size` bytes, so the decoder never reads past the embedded array.
    wxMemoryInputStream stream(png.data, png.size);
    wxImage image(stream, wxBITMAP_TYPE_PNG);
    return wxBitmap(image);
}

} // namespace

TramvelMain::TramvelMain()
{
    Init();
}

TramvelMain::TramvelMain(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                         const wxSize& size, long style)
{
    Init();
    Create(parent, id, title, pos, size, style);
}

// Every control pointer starts as null; CreateControls, called from Create, sets them, so a frame
// made by the default constructor and not yet created holds no stray pointers.
void TramvelMain::Init()
{
    m_logoBitmap = nullptr;
    m_statusLabel = nullptr;
    m_updateFirmwareButton = nullptr;
    m_createBackupButton = nullptr;
    m_loadBackupButton = nullptr;
    m_globalMidiInChannel = nullptr;
    m_globalMidiOutChannel = nullptr;
    m_globalFavoriteScene = nullptr;
    m_globalExpCalMin = nullptr;
    m_globalExpCalMax = nullptr;
    m_globalTapCcEnable = nullptr;
    m_globalTapCc = nullptr;
    m_globalExtSwitch1 = nullptr;
    m_globalExtSwitch2 = nullptr;
    m_globalLargeDigits = nullptr;
    m_globalSceneNamesFromLinkbox = nullptr;
    m_globalFavoriteTap = nullptr;
    m_sceneHeaderSizer = nullptr;
    m_sceneImportButton = nullptr;
    m_sceneExportButton = nullptr;
    m_sceneIdLabel = nullptr;
    m_sceneSelect = nullptr;
    m_sceneExpCc = nullptr;
    m_sceneExpMin = nullptr;
    m_sceneExpMax = nullptr;
    m_sceneMessageType = nullptr;
    m_sceneMacroId = nullptr;
    m_sceneMidiChannel = nullptr;
    m_sceneTempo = nullptr;
    m_sceneClockEnable = nullptr;
    m_listImportButton = nullptr;
    m_listExportButton = nullptr;
    m_listIdLabel = nullptr;
    m_listSelect = nullptr;
    m_listValueName = nullptr;
    m_listEntriesBox = nullptr;
    m_listAddButton = nullptr;
    m_listRemoveButton = nullptr;
    m_listInsertButton = nullptr;
    m_macroImportButton = nullptr;
    m_macroExportButton = nullptr;
    m_macroIdLabel = nullptr;
    m_macroSelect = nullptr;
    m_macroMessagesBox = nullptr;
    m_macroAddButton = nullptr;
    m_macroRemoveButton = nullptr;
    m_macroInsertButton = nullptr;
    m_macroEditButton = nullptr;
    m_panelImportButton = nullptr;
    m_panelExportButton = nullptr;
    m_panelIdLabel = nullptr;
    m_panelSelect = nullptr;
    m_panelSetupEnable = nullptr;
    m_panelSetupId = nullptr;
    m_panelExpCc = nullptr;
    m_panelExpMin = nullptr;
    m_panelExpMax = nullptr;
    m_panelMidiChannel = nullptr;
    m_panelTempo = nullptr;
    m_panelClockEnable = nullptr;
    m_panelTapEnable = nullptr;
    m_fs1Name = nullptr;
    m_fs1Action = nullptr;
    m_fs1State = nullptr;
    m_fs1Message = nullptr;
    m_fs1Channel = nullptr;
    m_onD0Label = nullptr;
    m_fs1OnD0 = nullptr;
    m_onD1Label = nullptr;
    m_fs1OnD1 = nullptr;
    m_offD0Label = nullptr;
    m_fs1OffD0 = nullptr;
    m_offD1Label = nullptr;
    m_fs1OffD1 = nullptr;
    m_fs1MacroOn = nullptr;
    m_fs1MacroOff = nullptr;
    m_fs2Name = nullptr;
    m_fs2Action = nullptr;
    m_fs2State = nullptr;
    m_fs2Message = nullptr;
    m_fs2Channel = nullptr;
    m_fs2OnD0 = nullptr;
    m_fs2OnD1 = nullptr;
    m_fs2OffD0 = nullptr;
    m_fs2OffD1 = nullptr;
    m_fs2MacroOn = nullptr;
    m_fs2MacroOff = nullptr;
    m_fs3Name = nullptr;
    m_fs3Action = nullptr;
    m_fs3State = nullptr;
    m_fs3Message = nullptr;
    m_fs3Channel = nullptr;
    m_fs3OnD0 = nullptr;
    m_fs3OnD1 = nullptr;
    m_fs3OffD0 = nullptr;
    m_fs3OffD1 = nullptr;
    m_fs3MacroOn = nullptr;
    m_fs3MacroOff = nullptr;
    m_fs4Name = nullptr;
    m_fs4Action = nullptr;
    m_fs4State = nullptr;
    m_fs4Message = nullptr;
    m_fs4Channel = nullptr;
    m_fs4OnD0 = nullptr;
    m_fs4OnD1 = nullptr;
    m_fs4OffD0 = nullptr;
    m_fs4OffD1 = nullptr;
    m_fs4MacroOn = nullptr;
    m_fs4MacroOff = nullptr;
}

bool TramvelMain::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                         const wxSize& size, long style)
{
    // The window name "frame" goes to the toolkit's Create together with the caller's arguments.
    wxFrame::Create(parent, id, title, pos, size, style, "frame");
    SetBackgroundColour(wxColour(236, 233, 216));
    CreateControls();
    // Without a sizer the frame keeps the size it was given; with one, the frame's minimum size
    // becomes what the sizer needs.
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    // Set after sizing and centring, replacing the fixed colour that the controls were laid out
    // under.
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));

    // Owned by the frame and deleted in the destructor.
    m_listEntries = new wxArrayInt;
    m_currentScene = 0;
    m_currentList = 0;
    m_currentPanel = 0;
    m_currentMacro = 0;

    // One arrow click moves the tempo by 0.01. The toolkit then shows two
    // decimals; GTK rounds every step to the decimals shown, so a box kept
    // at whole numbers would not move at all.
    m_sceneTempo->SetIncrement(0.01);
    m_panelTempo->SetIncrement(0.01);

    // The four footswitch name boxes and the item ID boxes take no more characters than the
    // controller's fields hold.
    for (wxTextCtrl* name : {m_fs1Name, m_fs2Name, m_fs3Name, m_fs4Name})
        name->SetMaxLength(FOOTSWITCH_NAME_LENGTH);
    m_sceneSelect->SetMaxLength(NAME_LENGTH);
    m_listSelect->SetMaxLength(NAME_LENGTH);
    m_macroSelect->SetMaxLength(MACRO_NAME_LENGTH);
    m_panelSelect->SetMaxLength(NAME_LENGTH);
    m_commandKeyDown = false;

    // Its ID is the one that LinkFrameHandlers binds the connection event to.
    m_usb = new Tramvel_USB(this, ID_USB_LINK);
    m_usb->SetBackgroundColour(GetBackgroundColour());
    // Runs before the handlers are bound, so the first read fills the controls without reaching
    // the edit handlers.
    UpdateConnectionStatus(true);

    LinkFrameHandlers(true);

    // Once per program is enough; a second registration only complains.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxInitAllImageHandlers();
    SetImages();
    CreateMenuBar();

    // Runs last, once the images and the menu bar are in, so the final size takes them into
    // account.
    Layout();
    Fit();
    Raise();
    return true;
}

void TramvelMain::SetImages()
{
    m_logoBitmap->SetBitmap(BitmapFromPng(LOGO_PNG));
    m_logoBitmap->Refresh();

    // Chosen once: a later change of the system appearance keeps these.
    const bool dark = wxSystemSettings::GetAppearance().IsDark();
    const EmbeddedImage& importIcon = dark ? IMPORT_ICON_DARK_PNG : IMPORT_ICON_LIGHT_PNG;
    const EmbeddedImage& exportIcon = dark ? EXPORT_ICON_DARK_PNG : EXPORT_ICON_LIGHT_PNG;

    // Each of the four kinds of item has an import and an export button, and each gets the icon of
    // its direction.
    const std::pair<wxBitmapButton*, const EmbeddedImage*> buttons[] = {
        {m_panelImportButton, &importIcon}, {m_panelExportButton, &exportIcon},
        {m_sceneImportButton, &importIcon}, {m_sceneExportButton, &exportIcon},
        {m_listImportButton, &importIcon},  {m_listExportButton, &exportIcon},
        {m_macroImportButton, &importIcon}, {m_macroExportButton, &exportIcon},
    };
    for (const auto& [button, icon] : buttons) {
        // wxLEFT puts the image to the left of any label the button shows.
        button->SetBitmap(BitmapFromPng(*icon), wxLEFT);
        button->Refresh();
    }
}

void TramvelMain::CreateMenuBar()
{
    // The menu texts are the platform's own words and are not translated.
    m_menuBar = new wxMenuBar;
    m_helpMenu = new wxMenu(0);
    m_helpMenu->Append(wxID_ABOUT, "&About", wxEmptyString, wxITEM_NORMAL);
    m_menuBar->Append(m_helpMenu, "&Help");
    SetMenuBar(m_menuBar);
}

void TramvelMain::OnSize(wxSizeEvent& event)
{
    // Skipped so that the frame's default handling still lays out the sizers.
    event.Skip();
}

void TramvelMain::OnQuit(wxCommandEvent&)
{
    // Forced: the close cannot be vetoed.
    Close(true);
}

TramvelMain::~TramvelMain()
{
    // The child windows outlive this body, and a focus loss while they go
    // would otherwise still reach the name commits and the released data.
    LinkFrameHandlers(false);
    LinkControlHandlers(false);
    // Freed only after the handlers are unbound, so no late event reaches the freed array.
    delete m_listEntries;
    m_listEntries = nullptr;
    m_macroMessages.clear();
}

void TramvelMain::LinkFrameHandlers(bool bind)
{
    using layout::Link;
    // Each call binds when `bind` is true and unbinds otherwise, so the same list serves the
    // constructor and the destructor.
    Link(bind, this, EVT_USB_CONNECTION,
         &TramvelMain::OnUsbConnectionChanged, this, ID_USB_LINK);
    // A tempo box reports an arrow step as a spin event and a typed value as an Enter, so each box
    // gets both handlers.
    Link(bind, this, wxEVT_SPINCTRLDOUBLE, &TramvelMain::OnSceneTempoChanged, this, ID_SCENE_TEMPO);
    Link(bind, this, wxEVT_TEXT_ENTER, &TramvelMain::OnSceneTempoEntered, this, ID_SCENE_TEMPO);
    Link(bind, this, wxEVT_SPINCTRLDOUBLE, &TramvelMain::OnPanelTempoChanged, this, ID_PANEL_TEMPO);
    Link(bind, this, wxEVT_TEXT_ENTER, &TramvelMain::OnPanelTempoEntered, this, ID_PANEL_TEMPO);
    // Key events do not travel up to the frame, so they are bound on the list box itself, and only
    // when it exists.
    if (m_macroMessagesBox) {
        Link(bind, m_macroMessagesBox, wxEVT_KEY_DOWN, &TramvelMain::OnMacroListKeyDown, this,
             ID_MACRO_MESSAGES);
        Link(bind, m_macroMessagesBox, wxEVT_KEY_UP, &TramvelMain::OnMacroListKeyUp, this,
             ID_MACRO_MESSAGES);
    }
}
