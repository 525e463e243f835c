// The firmware update through the controller's bootloader: the file is read
// and every question asked before anything is sent to the controller.
#include "ui/TramvelMain.h"

#include "config/FileDialogs.h"
#include "config/FirmwareFile.h"
#include "config/FirmwareUpload.h"
#include "config/TextFile.h"
#include "device/Tramvel_USB.h"

#include <wx/filedlg.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/progdlg.h>
#include <wx/utils.h>

namespace {

// What the controller needs after leaving its bootloader before it answers
// as the new firmware.
constexpr unsigned long FIRMWARE_RESTART_MS = 2000;

// Whether to go on with a file whose version is not newer than the
// controller's; a newer file asks nothing.
bool ConfirmVersion(double controllerVersion, double fileVersion)
{
    wxString question;
    if (controllerVersion > fileVersion)
        question = _("Your Tramvel Firmware is newer than the file you have Selected.  Would you like to "
                     "proceed anyway?");
    else if (controllerVersion == fileVersion)
        question = _("Your Tramvel Firmware matches the file you have Selected.  Would you like to proceed "
                     "anyway?");
    else
        return true;
    return wxMessageBox(question, _("Firmware Update Not Needed"), wxOK | wxCANCEL | wxCENTRE) != wxCANCEL;
}

} // namespace

void TramvelMain::OnUpdateFirmware(wxCommandEvent& event)
{
    event.Skip();
    if (!m_usb->m_connected) {
        wxMessageBox(_("Please Connect a Tramvel to your computer via USB."), _("Device Not Connected"),
                     wxOK | wxCENTRE);
        return;
    }

    const wxString path = ChooseFile(this, _("Select a Tramvel Firmware file (.hex)"),
                                     _("Tramvel Firmware Files (*.hex)|*.hex"), wxFD_OPEN);
    if (path.empty())
        return;
    std::string fileBytes;
    if (!ReadWholeTextFile(path, fileBytes)) {
        ShowFileError(_("Could not open selected file."));
        return;
    }
    const FirmwareFile firmware = FirmwareFile::Read(fileBytes);
    if (!firmware.IsTramvelFirmware()) {
        ShowFileError(_("This is not a Tramvel Firmware File! Please try again."));
        return;
    }
    if (!ConfirmVersion(m_firmwareVersion, firmware.version))
        return;
    if (!firmware.HasCompatibleImage()) {
        ShowFileError(_("This file is not compatible with the Tramvel.  Please select another."));
        return;
    }

    {
        // Never advanced: it keeps the other windows disabled until the end.
        wxProgressDialog progress(_("Tramvel Firmware Update"), _("Starting update...") + wxString(' ', 32),
                                  100, this, wxPD_APP_MODAL | wxPD_AUTO_HIDE);
        switch (UploadFirmware(*m_usb, firmware)) {
        case FirmwareUploadResult::BootModeRefused:
            break; // the box comes once the progress dialog is gone
        case FirmwareUploadResult::NotReady:
            return;
        case FirmwareUploadResult::Verified:
            wxMilliSleep(FIRMWARE_RESTART_MS);
            wxMessageBox(_("Firmware Update Successful!"), _("Update Status"), wxOK | wxCENTRE);
            UpdateConnectionStatus(false);
            return;
        case FirmwareUploadResult::NotVerified:
            wxMessageBox(_("Firmware Verification Failed. Please Try Again."), _("Update Status"),
                         wxOK | wxCENTRE);
            return;
        }
    }
    wxMessageBox(_("Could not put Tramvel into Boot Mode."), _("Error"), wxOK | wxCENTRE);
}
