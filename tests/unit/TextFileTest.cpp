/*
 * Checks the text helpers: a cursor that cuts text into lines, strtol-style number reading,
 * reading two hex digits at a position, decoding file bytes into a wxString and reading a whole
 * file into bytes. Most tests are tables of input and expected result, with the input printed when
 * an expectation fails.
 */
#include "config/TextFile.h"

#include "support/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <wx/log.h>

#include <climits>
#include <string>
#include <vector>

namespace {

// Drains a TextLineCursor: Next fills line with the next piece and returns false at the end, and
// each view is copied into a wstring.
std::vector<std::wstring> Lines(const wxString& text)
{
    std::vector<std::wstring> lines;
    TextLineCursor cursor(text);
    std::wstring_view line;
    while (cursor.Next(line))
        lines.emplace_back(line);
    return lines;
}

TEST(TextFile, LinesAreCutAtRunsOfCrAndLf)
{
    struct Case {
        const wchar_t* text;
        std::vector<std::wstring> lines;
    };
    // Any run of CR and LF, at the start, between lines or at the end, counts as a single break
    // and yields no empty line, while spaces and tabs inside a line stay.
    const Case cases[] = {
        {L"", {}},
        {L"\r\n\n\r", {}},
        {L"a\r\nb\r\n", {L"a", L"b"}},
        {L"a\nb", {L"a", L"b"}},
        {L"a\rb\r", {L"a", L"b"}},
        {L"\n\na\r\n\r\n\r\nb\n\n", {L"a", L"b"}},
        {L" a \t\n", {L" a \t"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lines(c.text), c.lines) << c.text;
}

TEST(TextFile, NumbersAreReadByStrtolRules)
{
    struct Case {
        const wchar_t* text;
        int base;
        long value;
    };
    // Leading blanks and one sign are taken and reading stops at the first non-digit. Text without
    // digits gives 0, and values beyond long clamp to LONG_MAX or LONG_MIN. Base 16 allows a 0x
    // prefix, and "0xg" gives 0 because only the "0" is a number.
    const Case cases[] = {
        {L"165", 10, 165},
        {L"0165", 10, 165},
        {L"  +165 ", 10, 165},
        {L"\t-7x", 10, -7},
        {L"165abc", 10, 165},
        {L"abc", 10, 0},
        {L"", 10, 0},
        {L"- 5", 10, 0},
        {L"99999999999999999999999", 10, LONG_MAX},
        {L"-99999999999999999999999", 10, LONG_MIN},
        {L"ff", 16, 255},
        {L"0x1F", 16, 31},
        {L"0xg", 16, 0},
        {L"\x0661", 10, 0}, // digits of other scripts are no digits
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadNumberLikeStrtol(c.text, c.base), c.value) << c.text;
}

TEST(TextFile, HexPairs)
{
    struct Case {
        const wchar_t* line;
        std::size_t position;
        int byte;
    };
    // The two characters at position are read as one base-16 number, blanks and a sign included,
    // keeping its low byte: "-F" is -15, whose low byte is 0xF1. Reading stops at a non-hex
    // character, and a position at or past the end gives 0.
    const Case cases[] = {
        {L"AB", 0, 0xAB},
        {L"ab", 0, 0xAB},
        {L"0F", 0, 0x0F},
        {L" A", 0, 0x0A},
        {L"A ", 0, 0x0A},
        {L"\tF", 0, 0x0F},
        {L"+F", 0, 0x0F},
        {L"-1", 0, 0xFF},
        {L"-F", 0, 0xF1},
        {L"0x", 0, 0},
        {L"ZZ", 0, 0},
        {L"Z1", 0, 0},
        {L"1Z", 0, 0x01},
        {L"  ", 0, 0},
        {L"12345", 2, 0x34},
        {L"12345", 4, 0x05}, // cut short by the line's end
        {L"12345", 5, 0},    // beyond the line
        {L"12345", 99, 0},
        {L"\u00C9A", 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadHexPair(c.line, c.position), c.byte) << c.line << " at " << c.position;
}

TEST(TextFile, DecodingFollowsTheToolkitsAutomaticConversion)
{
    // A UTF-8 or UTF-16 little-endian byte-order mark is dropped and the rest decoded by it, while
    // CR LF stays as it is.
    EXPECT_EQ(DecodeFileText("AB\r\n"), "AB\r\n");
    EXPECT_EQ(DecodeFileText("\xEF\xBB\xBF" "AB"), "AB");
    EXPECT_EQ(DecodeFileText(std::string("\xFF\xFE" "A\0B\0", 6)), "AB");
    EXPECT_EQ(DecodeFileText("\xC3\xA9"), wxString::FromUTF8("\xC3\xA9"));
    // Not UTF-8: one character per byte.
    const wxString latin = DecodeFileText("A\xE9" "B");
    ASSERT_EQ(latin.length(), 3u);
    EXPECT_EQ(latin[1], wxUniChar(0xE9));
    EXPECT_EQ(DecodeFileText(""), "");
}

TEST(TextFile, ReadWholeFile)
{
    ScratchDirectory dir;
    std::string bytes = "old";
    const std::string content(200000, 'x');
    // The string's earlier "old" bytes are replaced, not appended to.
    EXPECT_TRUE(ReadWholeFile(dir.Write("f.txt", content), bytes));
    EXPECT_EQ(bytes, content);
    EXPECT_TRUE(ReadWholeFile(dir.Write("empty.txt", ""), bytes));
    EXPECT_EQ(bytes, "");

    // wxLogNull silences wxWidgets log output while in scope, so the two failing reads below raise
    // no messages.
    wxLogNull quiet;
    EXPECT_FALSE(ReadWholeFile(dir.File("missing.txt"), bytes));
    // A directory is not a readable file, so the read fails.
    EXPECT_FALSE(ReadWholeFile(dir.Path(), bytes));
}

} // namespace
