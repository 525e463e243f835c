// TramvelMain::CreateControls: the whole window in one pass, region by
// region (TramvelMainLayout*.cpp), then the bindings on controls.
#include "ui/TramvelMainLayout.h"

#include "ui/ControlIds.h"
#include "ui/FixedWidthSpin.h"
#include "ui/TramvelMain.h"
#include "ui/wxvyStatusLabel.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/font.h>
#include <wx/intl.h>
#include <wx/spinctrl.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace layout {

wxBoxSizer* AddBox(wxSizer* parent, int orientation, int flags, int border)
{
    auto* box = new wxBoxSizer(orientation);
    parent->Add(box, 0, flags, border);
    return box;
}

wxStaticText* Label(wxWindow* parent, const char* text, const wxSize& size, long style)
{
    return new wxStaticText(parent, wxID_STATIC, wxGetTranslation(text), wxDefaultPosition, size,
                            style);
}

wxStaticText* GroupTitle(wxWindow* parent, const char* text)
{
    wxStaticText* title = Label(parent, text);
    title->SetFont(wxFont(14, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                          wxEmptyString, wxFONTENCODING_DEFAULT));
    // GTK measures a label with its new font only once the window is shown,
    // which is after the frame has fitted itself: measure it here instead.
    title->SetMinSize(title->GetTextExtent(title->GetLabel()));
    return title;
}

wxBoxSizer* LabelledRow(wxWindow* parent, wxSizer* group, const char* label, int labelBorder)
{
    wxBoxSizer* row = AddBox(group, wxHORIZONTAL, wxALL | wxALIGN_RIGHT, 0);
    row->Add(Label(parent, label), 0, MIDDLE, labelBorder);
    return row;
}

namespace {

// GTK measures every item of a list to find a control's best size, which
// for the window's 1,900 items is a good part of its start-up time. The width
// is fixed, so the control is made empty, where its best height is GTK's
// own, and keeps that height as its minimum once it holds its items. GTK
// also selects no item of a list it is made with; the first is shown here.
template <typename Control> Control* Filled(Control* control, const ItemTexts& items)
{
    const wxSize size(control->GetMinSize().x, control->GetSize().y);
    control->Append(TranslatedItems(items));
    control->SetMinSize(size);
    if (control->GetSelection() == wxNOT_FOUND && control->GetCount() > 0)
        control->SetSelection(0);
    return control;
}

} // namespace

wxBitmapButton* IconButton(wxWindow* parent, wxSizer* row, int id, const char* tip)
{
    auto* button = new wxBitmapButton(parent, id, wxNullBitmap, wxDefaultPosition,
                                      wxSize(34, 28), wxBU_AUTODRAW);
    button->SetToolTip(wxGetTranslation(tip));
    row->Add(button, 0, MIDDLE, 0);
    return button;
}

void IndentedHeader(wxWindow* parent, wxSizer* group, const char* title, wxBitmapButton*& import,
                    int importId, const char* importTip, wxBitmapButton*& exportButton,
                    int exportId, const char* exportTip)
{
    wxBoxSizer* header = AddBox(group, wxHORIZONTAL, wxALL, 0);
    header->Add(40, 5, 0, MIDDLE, 5);
    header->Add(GroupTitle(parent, title), 0, MIDDLE, 5);
    header->Add(5, 5, 0, MIDDLE, 5);
    import = IconButton(parent, header, importId, importTip);
    exportButton = IconButton(parent, header, exportId, exportTip);
}

wxComboBox* IdRow(wxWindow* parent, wxSizer* group, int rowFlags, wxStaticText*& idLabel, int id,
                  int width, const ItemTexts& items, const char* name)
{
    wxBoxSizer* row = AddBox(group, wxHORIZONTAL, rowFlags, 0);
    idLabel = Label(parent, "ID", wxSize(30, -1), wxALIGN_CENTRE | wxBORDER_THEME);
    row->Add(idLabel, 0, MIDDLE, 2);
    wxComboBox* box = NameBox(parent, id, width, items);
    box->SetName(name);
    row->Add(box, 0, MIDDLE, 2);
    return box;
}

wxSpinCtrl* Spin(wxWindow* parent, int id, const char* text, int width, int min, int max,
                 int initial)
{
    return new FixedWidthSpin<wxSpinCtrl>(parent, id, text, wxDefaultPosition, wxSize(width, -1),
                                          wxSP_ARROW_KEYS, min, max, initial);
}

wxSpinCtrlDouble* TempoSpin(wxWindow* parent, int id, const char* text, double initial)
{
    auto* tempo = new FixedWidthSpin<wxSpinCtrlDouble>(parent, id, text, wxDefaultPosition, wxSize(70, -1),
                                                       wxSP_ARROW_KEYS | wxTE_PROCESS_ENTER, 10, 400,
                                                       initial, 1);
    // The frame's 0.01 steps need two decimals (see TramvelMain::Create).
    tempo->SetDigits(2);
#ifdef __WXGTK3__
    // "400.00" and the two step buttons do not fit into 70 pixels on GTK:
    // the box takes the least width that holds them.
    tempo->SetMinSize(wxSize(std::max(70, tempo->GetBestSize().x), -1));
#endif
    return tempo;
}

wxChoice* Choice(wxWindow* parent, int id, int width, const ItemTexts& items)
{
    return Filled(
        new wxChoice(parent, id, wxDefaultPosition, wxSize(width, -1), wxArrayString(), 0), items);
}

wxComboBox* NameBox(wxWindow* parent, int id, int width, const ItemTexts& items)
{
    return Filled(new wxComboBox(parent, id, wxEmptyString, wxDefaultPosition, wxSize(width, -1),
                                 wxArrayString(), wxCB_DROPDOWN | wxTE_PROCESS_ENTER),
                  items);
}

} // namespace layout

void TramvelMain::CreateControls()
{
    auto* root = new wxBoxSizer(wxHORIZONTAL);
    SetSizer(root, true);

    wxBoxSizer* leftColumn = CreateLeftColumnTop(root);
    CreateHardwareOptions(leftColumn);
    wxBoxSizer* topRow = nullptr;
    wxBoxSizer* rightPart = CreateScenesGroup(root, &topRow);
    CreateSetListsGroup(topRow);
    CreateMacrosGroup(topRow);
    wxBoxSizer* bottomRow = CreatePanelSettings(rightPart);
    CreateFootswitchColumns(bottomRow);
    LinkControlHandlers(true);
}

// The logo, the connection status and the firmware and backup buttons.
wxBoxSizer* TramvelMain::CreateLeftColumnTop(wxBoxSizer* root)
{
    wxBoxSizer* leftColumn = layout::AddBox(root, wxVERTICAL, wxALL, 5);

    leftColumn->Add(5, 5, 0, layout::CENTRED, 0);
    m_logoBitmap = new wxStaticBitmap(this, ID_LOGO_BITMAP, wxNullBitmap, wxDefaultPosition,
                                      wxSize(175, 65), wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE);
    m_logoBitmap->SetToolTip(_("About..."));
    leftColumn->Add(m_logoBitmap, 0, layout::CENTRED, 5);

    leftColumn->Add(5, 5, 0, layout::CENTRED, 0);
    m_statusLabel =
        new wxvyStatusLabel(this, wxID_STATIC, _("Connection Status"), wxDefaultPosition,
                            wxSize(200, 40), wxFULL_REPAINT_ON_RESIZE);
    m_statusLabel->SetBackgroundColour(wxColour(192, 192, 192));
    leftColumn->Add(m_statusLabel, 0, layout::CENTRED, 2);

    leftColumn->Add(5, 5, 0, layout::CENTRED, 0);
    m_updateFirmwareButton =
        new wxButton(this, ID_UPDATE_FIRMWARE_BUTTON, _("Select File and Update Firmware"),
                     wxDefaultPosition, wxSize(220, -1), 0);
    leftColumn->Add(m_updateFirmwareButton, 0, layout::CENTRED, 2);

    wxBoxSizer* backupRow = layout::AddBox(leftColumn, wxHORIZONTAL, layout::CENTRED, 0);
    m_createBackupButton = new wxButton(this, ID_CREATE_BACKUP_BUTTON, _("Create Backup"),
                                        wxDefaultPosition, wxSize(108, -1), 0);
    backupRow->Add(m_createBackupButton, 0, layout::MIDDLE, 2);
    m_loadBackupButton = new wxButton(this, ID_LOAD_BACKUP_BUTTON, _("Load Backup"),
                                      wxDefaultPosition, wxSize(108, -1), 0);
    backupRow->Add(m_loadBackupButton, 0, layout::MIDDLE, 2);

    leftColumn->Add(5, 10, 0, layout::CENTRED, 0);
    return leftColumn;
}

void TramvelMain::LinkControlHandlers(bool bind)
{
    using layout::Link;
    if (m_logoBitmap)
        Link(bind, m_logoBitmap, wxEVT_LEFT_DOWN, &TramvelMain::OnLogoClicked, this,
             ID_LOGO_BITMAP);
    for (wxComboBox* box : {m_sceneSelect, m_listSelect, m_macroSelect, m_panelSelect}) {
        if (!box)
            continue;
        Link(bind, box, wxEVT_KEY_DOWN, &TramvelMain::OnNameKeyDown, this, box->GetId());
        Link(bind, box, wxEVT_KEY_UP, &TramvelMain::OnNameKeyUp, this, box->GetId());
        Link(bind, box, wxEVT_KILL_FOCUS, &TramvelMain::OnNameKillFocus, this, box->GetId());
    }
    for (wxTextCtrl* name : {m_fs1Name, m_fs2Name, m_fs3Name, m_fs4Name})
        if (name)
            Link(bind, name, wxEVT_KILL_FOCUS, &TramvelMain::OnNameKillFocus, this, name->GetId());
}
