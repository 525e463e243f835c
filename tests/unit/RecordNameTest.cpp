/*
 * Checks the conversion between wxString names and fixed-width byte fields of UTF-8. NameToBytes
 * encodes the name, cuts it after the last whole character that fits and pads with blanks.
 * NameFromBytes decodes a field, keeps the blanks, drops a character cut off by the field end,
 * shows invalid bytes as U+FFFD and stops at a zero byte. The last two tests chain the two
 * functions: a name that fits in 32 bytes comes back padded and re-encodes to the same field, and
 * a cut name reads back as the stored bytes.
 */
#include "config/RecordName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Copies every char unchanged, including embedded zero bytes when the string was built with an
// explicit length.
Bytes ToBytes(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

// The test literals are UTF-8 byte escapes, so they are converted with FromUTF8 rather than as
// narrow text.
wxString Utf8(const char* text)
{
    return wxString::FromUTF8(text);
}

struct CutCase {
    const char* name; // UTF-8
    std::size_t width;
    std::string field;
};

// A name is cut at the last whole character that fits, then blank-padded:
// é takes 2 bytes, € 3, 😀 4.
TEST(RecordName, NameToBytesCutsAtWholeCharactersAndPads)
{
    // Widths are in bytes. For "AB\xC3\xA9" at width 3, é would need bytes 3 and 4, so only "AB"
    // is kept and one blank pads the field to 3.
    const CutCase cases[] = {
        {"", 3, "   "},
        {"AB", 3, "AB "},
        {"ABC", 3, "ABC"},
        {"ABCD", 3, "ABC"},
        {"A\xC3\xA9", 3, "A\xC3\xA9"},
        {"AB\xC3\xA9", 3, "AB "},
        {"\xE2\x82\xAC", 3, "\xE2\x82\xAC"},
        {"A\xE2\x82\xAC", 3, "A  "},
        {"\xF0\x9F\x98\x80", 3, "   "},
        {"\xF0\x9F\x98\x80", 4, "\xF0\x9F\x98\x80"},
        {"A\xF0\x9F\x98\x80", 4, "A   "},
        {"Macro Name X", 10, "Macro Name"},
        {"Caf\xC3\xA9", 10, "Caf\xC3\xA9     "},
        {"Intro", 32, "Intro" + std::string(27, ' ')},
        {"0123456789012345678901234567890\xC3\xA9", 32, "0123456789012345678901234567890 "},
        {"0123456789012345678901234567890123456789", 32, "01234567890123456789012345678901"},
    };
    for (const CutCase& c : cases)
        EXPECT_EQ(NameToBytes(Utf8(c.name), c.width), ToBytes(c.field)) << c.name << " in " << c.width;
}

struct DecodeCase {
    std::string field;
    const char* text; // UTF-8
};

TEST(RecordName, NameFromBytesKeepsBlanksAndDropsACharacterCutByTheFieldEnd)
{
    // A null text means the expected name is the field itself decoded as UTF-8, blanks included.
    const DecodeCase cases[] = {
        {"Intro" + std::string(27, ' '), nullptr},
        {"ABC", "ABC"},
        {"\xC3\xA9  ", "\xC3\xA9  "},
        {"AB\xC3", "AB"},
        {"A\xE2\x82", "A"},
        {"\xF0\x9F\x98", ""},
        {"012345678\xC3", "012345678"},
        // Bytes that are no UTF-8 show as U+FFFD instead of emptying the name.
        {"A\xFF" "B", "A\xEF\xBF\xBD" "B"},
        {"\xFF\xFF\xFF", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xC3" "AB", "\xEF\xBF\xBD" "AB"},
        {"\xE2\x82" "A ", "\xEF\xBF\xBD" "A "},
        {"\xC0\x80" "A", "\xEF\xBF\xBD\xEF\xBF\xBD" "A"},
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        // A zero byte ends the name, as it ends the text a box can hold.
        {std::string(10, '\0'), ""},
        {std::string("AB\0CD", 5), "AB"},
    };
    for (const DecodeCase& c : cases) {
        const Bytes field = ToBytes(c.field);
        const wxString expected = c.text ? Utf8(c.text) : wxString::FromUTF8(c.field);
        EXPECT_EQ(NameFromBytes(field.data(), field.size()), expected) << c.field;
    }
}

TEST(RecordName, ANameThatFitsComesBackWithItsBlanks)
{
    const char* names[] = {"Intro", "", " lead", "Caf\xC3\xA9", "\xE2\x82\xAC\xE2\x82\xAC", "\xF0\x9F\x8E\xB8 Solo",
                           "A&B<C>"};
    for (const char* name : names) {
        const Bytes field = NameToBytes(Utf8(name), 32);
        // The padding is counted in bytes, not characters: "Caf\xC3\xA9" is 5 bytes, so 27 blanks
        // follow it.
        const wxString expected = Utf8(name) + wxString(' ', 32 - std::string(name).size());
        EXPECT_EQ(NameFromBytes(field.data(), field.size()), expected) << name;
        // Encoding what was shown gives the same bytes again.
        EXPECT_EQ(NameToBytes(NameFromBytes(field.data(), field.size()), 32), field) << name;
    }
}

TEST(RecordName, ACutNameDecodesToWhatWasStored)
{
    // "AB\xC3\xA9" at width 3 is stored as "AB ", and the padding blank comes back as part of the
    // name.
    const Bytes field = NameToBytes(Utf8("AB\xC3\xA9"), 3);
    EXPECT_EQ(NameFromBytes(field.data(), field.size()), "AB ");
}

} // namespace
