#include "config/FirmwareFile.h"

#include "config/NumberText.h"
#include "config/TextFile.h"
#include "config/Utility.h"

#include <wx/debug.h>

namespace {

// Data bytes start at the tenth character of a line, two characters each.
constexpr std::size_t DATA_LINE_FIRST_CHARACTER = 9;

// The line with every occurrence of `key` removed.
wxString WithoutKey(std::wstring_view line, const char* key)
{
    wxString text(line.data(), line.size());
    text.Replace(key, "");
    return text;
}

} // namespace

double ReadVersionNumber(const wxString& text)
{
    return ReadLeadingNumber(text);
}

std::uint16_t FirmwareFile::Checksum() const
{
    return Checksum16(image, static_cast<std::int32_t>(image.size()));
}

std::vector<std::uint8_t> FirmwareFile::Block(std::size_t block) const
{
    const std::size_t start = block * MEMORY_BLOCK_SIZE;
    wxCHECK_MSG(start + MEMORY_BLOCK_SIZE <= image.size(), {}, "no such block in the firmware image");
    return std::vector<std::uint8_t>(image.begin() + start, image.begin() + start + MEMORY_BLOCK_SIZE);
}

FirmwareFile FirmwareFile::Parse(const wxString& text)
{
    FirmwareFile file;
    TextLineCursor lines(text);
    std::wstring_view line;
    if (lines.Next(line))
        file.productId = ReadNumberLikeStrtol(WithoutKey(line, "product_id=").ToStdWstring(), 10);
    if (lines.Next(line))
        file.version = ReadVersionNumber(WithoutKey(line, "version="));
    // A file of any size may be chosen: the image never holds more than fits.
    file.image.reserve(FIRMWARE_IMAGE_SIZE);
    while (lines.Next(line)) {
        if (file.dataLineCount < FIRMWARE_DATA_LINE_COUNT) {
            for (std::size_t k = 0; k < FIRMWARE_LINE_BYTES; ++k)
                file.image.push_back(ReadHexPair(line, DATA_LINE_FIRST_CHARACTER + 2 * k));
        }
        ++file.dataLineCount;
    }
    if (file.dataLineCount != FIRMWARE_DATA_LINE_COUNT)
        file.image.clear();
    return file;
}

FirmwareFile FirmwareFile::Read(const std::string& fileBytes)
{
    return Parse(DecodeWholeTextFile(fileBytes));
}
