/*
 * Converts name fields to text and back with hand-written UTF-8. The decoder checks each character
 * strictly and reports how much of a broken one was right, which lets NameFromBytes tell a
 * character cut off by the field's end from a damaged one. The encoder pads its output with blanks
 * to the field's width.
 */
#include "config/RecordName.h"

namespace {

constexpr std::uint32_t REPLACEMENT_CHARACTER = 0xFFFD;

bool IsContinuation(std::uint8_t byte)
{
    return (byte & 0xC0) == 0x80;
}

// Decodes one well-formed UTF-8 character at the start of bytes[0..available).
// Returns its length, or 0 with `validPrefix` set to how many bytes form the
// start of a character that is not complete.
std::size_t DecodeCharacter(const std::uint8_t* bytes, std::size_t available,
                            std::uint32_t& codePoint, std::size_t& validPrefix)
{
    const std::uint8_t lead = bytes[0];
    std::size_t length = 0;
    std::uint32_t value = 0;
    // Bounds of the second byte exclude overlong forms, surrogates and values
    // above U+10FFFF.
    std::uint8_t secondMin = 0x80;
    std::uint8_t secondMax = 0xBF;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        // E0 9F BF would be an overlong U+07FF and ED A0 80 the surrogate U+D800; these
        // second-byte bounds turn both away.
        if (lead == 0xE0)
            secondMin = 0xA0;
        if (lead == 0xED)
            secondMax = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        // F0 90 80 80 is U+10000, the first four-byte value, and F4 8F BF BF is U+10FFFF, the
        // last.
        if (lead == 0xF0)
            secondMin = 0x90;
        if (lead == 0xF4)
            secondMax = 0x8F;
    } else {
        validPrefix = 0;
        return 0;
    }

    validPrefix = 1;
    for (std::size_t i = 1; i < length; ++i) {
        // Every byte so far fitted, so validPrefix equals available: the field ends inside this
        // character.
        if (i >= available)
            return 0;
        const std::uint8_t byte = bytes[i];
        const bool fits = i == 1 ? byte >= secondMin && byte <= secondMax : IsContinuation(byte);
        if (!fits)
            return 0;
        // C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
        value = (value << 6) | (byte & 0x3F);
        ++validPrefix;
    }
    codePoint = value;
    return length;
}

void AppendUtf8(std::uint32_t codePoint, std::vector<std::uint8_t>& out)
{
    // Surrogates and values past U+10FFFF have no UTF-8 form; they are written as U+FFFD.
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        codePoint = REPLACEMENT_CHARACTER;
    if (codePoint < 0x80) {
        out.push_back(static_cast<std::uint8_t>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<std::uint8_t>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<std::uint8_t>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<std::uint8_t>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<std::uint8_t>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<std::uint8_t>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<std::uint8_t>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<std::uint8_t>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<std::uint8_t>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<std::uint8_t>(0x80 | (codePoint & 0x3F)));
    }
}

} // namespace

wxString NameFromBytes(const std::uint8_t* field, std::size_t width)
{
    wxString text;
    std::size_t position = 0;
    while (position < width) {
        const std::size_t available = width - position;
        std::uint32_t codePoint = 0;
        std::size_t validPrefix = 0;
        const std::size_t length = DecodeCharacter(field + position, available, codePoint, validPrefix);
        if (length > 0 && codePoint == 0)
            break; // as in a C string; no text box could hold it either
        if (length > 0) {
            text += wxUniChar(codePoint);
            position += length;
        } else if (validPrefix == available) {
            break; // the field ends inside this character
        } else {
            text += wxUniChar(REPLACEMENT_CHARACTER);
            position += validPrefix > 0 ? validPrefix : 1;
        }
    }
    return text;
}

std::vector<std::uint8_t> NameToBytes(const wxString& name, std::size_t width)
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(width);
    std::vector<std::uint8_t> character;
    for (wxUniChar c : name) {
        character.clear();
        AppendUtf8(c.GetValue(), character);
        // The first character that would cross the width ends the name, so no character is cut:
        // width 4 and "abcé" give "abc" and one blank.
        if (bytes.size() + character.size() > width)
            break;
        bytes.insert(bytes.end(), character.begin(), character.end());
    }
    bytes.resize(width, ' ');
    return bytes;
}
