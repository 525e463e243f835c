// The bootloader's part of a firmware update: boot mode, the upload of the
// image block by block, and the controller's check of what arrived. No
// window is involved; the update handler asks the questions around it.
#pragma once

#include "config/FirmwareFile.h"

class Tramvel_USB;

enum class FirmwareUploadResult {
    BootModeRefused, // only the boot-mode request was sent
    NotReady,        // the bootloader did not get ready; nothing was uploaded
    Verified,        // the controller's sum matches the image; it leaves its bootloader
    NotVerified,     // no sum came, or a different one; the bootloader stays
};

// Sends the whole image of `firmware`, which must hold a compatible one.
// The controller leaves its bootloader only when it reported a sum and that
// sum is the image's: a failed sum request is never taken for a sum of 0.
FirmwareUploadResult UploadFirmware(Tramvel_USB& link, const FirmwareFile& firmware);
