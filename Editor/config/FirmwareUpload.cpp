#include "config/FirmwareUpload.h"

#include "device/Tramvel_USB.h"

#include <wx/debug.h>

FirmwareUploadResult UploadFirmware(Tramvel_USB& link, const FirmwareFile& firmware)
{
    wxASSERT_MSG(firmware.HasCompatibleImage(), "no image to upload");
    if (!link.EnterBootMode())
        return FirmwareUploadResult::BootModeRefused;
    if (!link.PrepareFirmwareUpdate())
        return FirmwareUploadResult::NotReady;

    link.BeginFirmwareUpload();
    // The blocks are not answered; a controller that went away shows only
    // in the link's state, and then the rest need not be sent.
    for (std::size_t block = 0; block < FIRMWARE_BLOCK_COUNT; ++block) {
        link.WriteFirmwareBlock(firmware.Block(block));
        if (!link.m_connected)
            break;
    }

    const std::optional<std::uint16_t> reported = link.RequestFirmwareChecksum();
    if (!reported || *reported != firmware.Checksum())
        return FirmwareUploadResult::NotVerified;
    link.ExitBootloader();
    return FirmwareUploadResult::Verified;
}
