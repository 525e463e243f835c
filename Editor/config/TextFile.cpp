/*
 * Reads text files whole under a size cap, decodes them, splits them into lines and reads numbers
 * by strtol's rules. One byte past the cap is read so that DecodeWholeTextFile can refuse an
 * oversize file. TextLineCursor hands out views into its own copy of the text, and ReadHexPair
 * builds on ReadNumberLikeStrtol.
 */
#include "config/TextFile.h"

#include <wx/convauto.h>
#include <wx/file.h>

#include <algorithm>
#include <climits>

namespace {

bool IsLineEnd(wchar_t c)
{
    return c == L'\r' || c == L'\n';
}

int DigitValue(wchar_t c)
{
    if (c >= L'0' && c <= L'9')
        return c - L'0';
    if (c >= L'a' && c <= L'z')
        return c - L'a' + 10;
    if (c >= L'A' && c <= L'Z')
        return c - L'A' + 10;
    // INT_MAX fails every digit >= base test, so any other character ends a number.
    return INT_MAX;
}

} // namespace

bool IsCSpace(wchar_t c)
{
    return c == L' ' || (c >= L'\t' && c <= L'\r');
}

bool ReadWholeFile(const wxString& path, std::string& bytes, std::size_t maxBytes)
{
    bytes.clear();
    wxFile file;
    if (!file.Open(path, wxFile::read))
        return false;
    char chunk[65536];
    while (bytes.size() < maxBytes) {
        // Reads at most what is still missing below maxBytes, so the result never passes it.
        const ssize_t got = file.Read(chunk, std::min(sizeof chunk, maxBytes - bytes.size()));
        if (got == wxInvalidOffset)
            return false;
        if (got == 0)
            return true;
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    return true;
}

wxString DecodeFileText(const std::string& bytes)
{
    if (bytes.empty())
        return wxString();
    return wxString(bytes.data(), wxConvAuto(), bytes.size());
}

bool ReadWholeTextFile(const wxString& path, std::string& bytes)
{
    return ReadWholeFile(path, bytes, MAX_WHOLE_TEXT_FILE_SIZE + 1);
}

wxString DecodeWholeTextFile(const std::string& bytes)
{
    if (bytes.size() > MAX_WHOLE_TEXT_FILE_SIZE)
        return wxString();
    return DecodeFileText(bytes);
}

TextLineCursor::TextLineCursor(const wxString& text)
    : m_text(text.ToStdWstring())
{
}

bool TextLineCursor::Next(std::wstring_view& line)
{
    // Skipping whole runs of CR and LF takes CRLF as one line end and drops empty lines.
    while (m_position < m_text.size() && IsLineEnd(m_text[m_position]))
        ++m_position;
    if (m_position >= m_text.size())
        return false;
    const std::size_t start = m_position;
    while (m_position < m_text.size() && !IsLineEnd(m_text[m_position]))
        ++m_position;
    line = std::wstring_view(m_text).substr(start, m_position - start);
    return true;
}

long ReadNumberLikeStrtol(std::wstring_view text, int base)
{
    std::size_t i = 0;
    while (i < text.size() && IsCSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) {
        negative = text[i] == L'-';
        ++i;
    }
    // "0x" counts as a prefix only when a hexadecimal digit follows it;
    // otherwise the 0 alone is the number.
    if (base == 16 && i + 2 < text.size() && text[i] == L'0' && (text[i + 1] == L'x' || text[i + 1] == L'X') &&
        DigitValue(text[i + 2]) < 16)
        i += 2;

    unsigned long magnitude = 0;
    bool overflow = false;
    // A negative number may reach LONG_MAX + 1 in magnitude, since LONG_MIN is one further from 0
    // than LONG_MAX.
    const unsigned long limit = negative ? static_cast<unsigned long>(LONG_MAX) + 1 : LONG_MAX;
    for (; i < text.size(); ++i) {
        const int digit = DigitValue(text[i]);
        if (digit >= base)
            break;
        // Tests magnitude * base + digit > limit without overflowing; after an overflow the loop
        // still passes over the remaining digits.
        if (magnitude > (limit - digit) / base)
            overflow = true;
        else
            magnitude = magnitude * base + digit;
    }
    if (overflow)
        return negative ? LONG_MIN : LONG_MAX;
    // LONG_MAX + 1 cannot be negated as a long, so it maps straight to LONG_MIN.
    if (negative)
        return magnitude == static_cast<unsigned long>(LONG_MAX) + 1 ? LONG_MIN : -static_cast<long>(magnitude);
    return static_cast<long>(magnitude);
}

std::uint8_t ReadHexPair(std::wstring_view line, std::size_t position)
{
    if (position >= line.size())
        return 0;
    // A two-character view leaves no room for a "0x" prefix; "-1" reads as -1, which keeps 0xFF.
    const long value = ReadNumberLikeStrtol(line.substr(position, 2), 16);
    return static_cast<std::uint8_t>(static_cast<unsigned long>(value) & 0xFF);
}
