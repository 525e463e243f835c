// Any name bytes the controller may hold: decoding never fails, and a name
// shown and stored again is stable from the first store on.
#include "config/RecordName.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the width of one of the name fields.
    static const std::size_t WIDTHS[] = {32, 10, 3};
    const std::size_t width = WIDTHS[data[0] % 3];
    std::vector<std::uint8_t> field(data + 1, data + size);
    field.resize(width, ' ');

    const std::vector<std::uint8_t> stored = NameToBytes(NameFromBytes(field.data(), width), width);
    if (stored.size() != width)
        std::abort();
    const std::vector<std::uint8_t> storedAgain = NameToBytes(NameFromBytes(stored.data(), width), width);
    if (storedAgain != stored)
        std::abort();
    return 0;
}
