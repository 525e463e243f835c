// The firmware file (".hex"): a line "product_id=165", a line "version=...",
// then one data line per 16 bytes of the image, the bytes taken from
// characters 9 to 40 (the data field of a 16-byte Intel HEX record). Line
// ends of any kind are taken and empty lines do not count.
#pragma once

#include "config/DeviceMemoryMap.h"

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr long FIRMWARE_PRODUCT_ID = 165;
constexpr std::size_t FIRMWARE_IMAGE_SIZE = 0xE000;
constexpr std::size_t FIRMWARE_LINE_BYTES = 16;
constexpr std::size_t FIRMWARE_DATA_LINE_COUNT = FIRMWARE_IMAGE_SIZE / FIRMWARE_LINE_BYTES;
constexpr std::size_t FIRMWARE_BLOCK_COUNT = FIRMWARE_IMAGE_SIZE / MEMORY_BLOCK_SIZE;

// The application firmware as the bootloader takes it, in image order.
using FirmwareImage = std::vector<std::uint8_t>;

// A version text as a number, the same for the controller's version and a
// file's: the locale's thousands separator removed, then the number at the
// start of the text read with a point as decimal separator; 0 for none.
double ReadVersionNumber(const wxString& text);

struct FirmwareFile {
    long productId = 0;  // from the first line, 0 when it holds no number
    double version = 0.0; // from the second line
    std::size_t dataLineCount = 0;
    // FIRMWARE_IMAGE_SIZE bytes when the file has exactly
    // FIRMWARE_DATA_LINE_COUNT data lines, else empty.
    FirmwareImage image;

    bool IsTramvelFirmware() const { return productId == FIRMWARE_PRODUCT_ID; }
    bool HasCompatibleImage() const { return image.size() == FIRMWARE_IMAGE_SIZE; }
    // The image's check value, as the controller computes it after the upload.
    std::uint16_t Checksum() const;
    // The MEMORY_BLOCK_SIZE bytes of upload block `block`.
    std::vector<std::uint8_t> Block(std::size_t block) const;

    static FirmwareFile Parse(const wxString& text);
    // Decodes a file's bytes as the toolkit reads text, then parses them;
    // nothing is taken from bytes past MAX_WHOLE_TEXT_FILE_SIZE.
    static FirmwareFile Read(const std::string& fileBytes);
};
