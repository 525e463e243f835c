// Any bytes chosen as a firmware file: the reader must not fail, and the
// image is either complete or empty.
#include "config/FirmwareFile.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FirmwareFile file = FirmwareFile::Read(std::string(reinterpret_cast<const char*>(data), size));
    const bool complete = file.dataLineCount == FIRMWARE_DATA_LINE_COUNT;
    if (file.HasCompatibleImage() != complete || (!complete && !file.image.empty()))
        std::abort();
    if (complete) {
        file.Checksum();
        if (file.Block(FIRMWARE_BLOCK_COUNT - 1).size() != MEMORY_BLOCK_SIZE)
            std::abort();
    }
    return 0;
}
