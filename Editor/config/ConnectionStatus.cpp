// Connection status and the first read of the controller.
#include "ui/TramvelMain.h"

#include "config/FirmwareFile.h"
#include "device/Tramvel_USB.h"
#include "ui/wxvyStatusLabel.h"

#include <wx/intl.h>
#include <wx/progdlg.h>

namespace {

// The identify reply; the link returns it only when its first byte names the
// application firmware or the bootloader.
constexpr std::size_t DEVICE_INFO_SIZE = 64;

wxColour NotConnectedColour()
{
    return wxColour(211, 211, 211);
}

wxColour ConnectedColour()
{
    return wxColour(0, 255, 0);
}

// A minor number below 10 gets two digits, so that the version reads as a
// decimal fraction: 1.05 comes before 1.10.
wxString VersionText(int major, int minor)
{
    return wxString::Format(minor > 9 ? "%d.%d" : "%d.0%d", major, minor);
}

} // namespace

void TramvelMain::UpdateConnectionStatus(bool loadData)
{
    if (!m_usb->m_connected) {
        m_inBootloader = false;
        m_statusLabel->SetBackgroundColour(NotConnectedColour());
        m_statusLabel->SetLabelText(_("Device Not Connected"));
        return;
    }

    const std::vector<std::uint8_t> info = m_usb->GetDeviceInfo();
    if (info.size() != DEVICE_INFO_SIZE)
        return; // no usable answer: the label keeps its look

    if (info[0] == REPLY_BOOTLOADER) {
        m_inBootloader = true;
        m_statusLabel->SetFocus();
        m_statusLabel->SetBackgroundColour(ConnectedColour());
        m_statusLabel->SetLabelText(
            wxString::Format(_("Device Connected\r\nTramvel Bootloader Version %d"), info[1]));
        return;
    }
    if (info[0] != REPLY_APPLICATION)
        return;

    m_inBootloader = false;
    const int major = info[2];
    const int minor = info[3];
    m_statusLabel->SetFocus();
    m_statusLabel->SetBackgroundColour(ConnectedColour());
    m_statusLabel->SetLabelText(_("Device Connected\r\nTramvel FW Version ") + VersionText(major, minor));
    m_firmwareVersion = ReadVersionNumber(VersionText(major, minor));
    if (!loadData)
        return;

    m_usb->BeginTransfer();
    {
        wxProgressDialog progress(_("Loading Tramvel Data"),
                                  _("Reading Data from device...") + wxString(' ', 20), 100, this,
                                  wxPD_APP_MODAL | wxPD_AUTO_HIDE);
        progress.Update(20, _("Reading Scene Data..."));
        LoadSceneNames();
        progress.Update(40, _("Reading List Data..."));
        LoadListNames();
        progress.Update(60, _("Reading Macro Data..."));
        LoadMacroNames();
        progress.Update(80, _("Reading Panel Data..."));
        LoadPanelNames();
        progress.Update(100, _("Almost Done..."));
        ShowFirstItems();
    }
    m_usb->EndTransfer();
}

void TramvelMain::OnUsbConnectionChanged(wxCommandEvent&)
{
    UpdateConnectionStatus(true);
}
