/*
 * Implements the routines the header declares: a 16-bit byte sum, doubles to and from signed
 * 28-bit words (23 fraction bits, or whole numbers), unsigned values packed in either byte order,
 * stream and file transfers, and three readers of hexadecimal text. Both 28-bit decoders share
 * SignedWordValue, where a word from 2^27 up is negative. ReadUInt, WriteUInt, ReadBytes and
 * WriteBytes pass their bytes through the one scratch array. The hex readers all take their lines
 * from ForEachFileLine; the list reader splits each line with SplitText.
 */
#include "config/Utility.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <istream>
#include <ostream>

namespace {

// Shared by the routines that move bytes in bulk; nothing keeps its content
// from one call to the next.
std::uint8_t g_scratch[UTILITY_BUFFER_SIZE];

constexpr std::uint32_t BIT_27 = 1u << 27;
constexpr std::uint32_t BIT_28 = 1u << 28;
// 1.0 as a fixed-point word: with 23 fraction bits, 1.5 becomes 12,582,912 (0xC00000).
constexpr double FIXED28_ONE = 1 << 23;

int LimitToScratch(int count)
{
    // Keeps ReadUInt and WriteUInt inside the scratch array.
    return std::min<int>(count, UTILITY_BUFFER_SIZE);
}

// The magnitude of a word with the sign bit set. A magnitude of 0 there is
// the most negative value, 2^27, not zero.
std::uint32_t NegativeMagnitude(std::uint32_t word)
{
    // Two's complement within 27 bits: the word 0x0FFFFFFF gives 1, so it reads as -1.
    const std::uint32_t magnitude = (0u - word) % BIT_27;
    return magnitude == 0 ? BIT_27 : magnitude;
}

double SignedWordValue(std::uint32_t word)
{
    if (word < BIT_27)
        return word;
    return -static_cast<double>(NegativeMagnitude(word));
}

// Reads a file line by line through a 100-byte buffer: at most 99 characters
// a line, a CR of a CR LF kept at the end of its text. A longer line goes on
// as the next line. `length` is the number of characters taken from the
// file, its LF included.
template <typename LineFunction>
void ForEachFileLine(const std::string& path, LineFunction onLine)
{
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open())
        return;
    char buffer[100];
    for (;;) {
        in.getline(buffer, sizeof buffer);
        const std::size_t length = static_cast<std::size_t>(in.gcount());
        // The LF is extracted and counted by gcount but not stored, so the text drops it while
        // `length` keeps it. At the end of the file with nothing read, fail and eof are both set
        // and an empty line of length 0 is reported.
        const bool endedByLineFeed = !in.fail() && !in.eof();
        const bool lineGoesOn = in.fail() && !in.eof() && length == sizeof buffer - 1;
        onLine(std::string(buffer, endedByLineFeed ? length - 1 : length), length);
        if (in.eof())
            break;
        // A full buffer sets failbit without ending the line; clearing it lets the next getline
        // read the rest as a new line.
        if (lineGoesOn)
            in.clear();
        else if (in.fail())
            break;
    }
}

bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return c - 'A' + 10;
}

} // namespace

std::uint16_t Checksum16(const std::vector<std::uint8_t>& bytes, std::int32_t count)
{
    std::size_t summed = bytes.size();
    // Summing into 32 bits and masking gives the same result as summing modulo 65,536: {0xFF,
    // 0x02} gives 0x0101.
    if (count >= 0 && static_cast<std::size_t>(count) <= bytes.size())
        summed = static_cast<std::size_t>(count);
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < summed; ++i)
        sum += bytes[i];
    return static_cast<std::uint16_t>(sum & 0xFFFF);
}

std::uint32_t DoubleToFixed28(double value)
{
    if (std::isnan(value))
        return 0;
    // 16.0 and above become the largest word, 16 - 2^-23; anything below -16.0 becomes 2^27, which
    // reads back as -16.0.
    if (value >= 16.0)
        return BIT_27 - 1;
    if (value < -16.0)
        return BIT_27;
    if (value > 0.0)
        return static_cast<std::uint32_t>(std::trunc(value * FIXED28_ONE)) % BIT_27;
    // -16.0 gives the magnitude 2^27 and with it the word 2^27.
    const auto magnitude = static_cast<std::uint32_t>(std::trunc(-value * FIXED28_ONE));
    // Two's complement in 28 bits: -1.0 has magnitude 8,388,608 and gives 0x0F800000. 0.0, -0.0
    // and magnitudes under 2^-23 reach here with 0, and the % turns 2^28 into 0.
    return (BIT_28 - magnitude) % BIT_28;
}

double Fixed28ToDouble(std::uint32_t word)
{
    return SignedWordValue(word) / FIXED28_ONE;
}

std::uint32_t DoubleToInt28(double value)
{
    if (std::isnan(value))
        return 0;
    const double limited = std::clamp(value, -static_cast<double>(BIT_27), static_cast<double>(BIT_27 - 1));
    const auto number = static_cast<std::int64_t>(std::trunc(limited));
    // Going through int64 keeps the sign; -1 becomes 0xFFFFFFFF, and % 2^28 leaves 0x0FFFFFFF.
    return static_cast<std::uint32_t>(number) % BIT_28;
}

double Int28ToDouble(std::uint32_t word)
{
    return SignedWordValue(word);
}

bool PackUInt(std::uint8_t* buffer, int count, std::uint64_t value, bool littleEndian)
{
    for (int i = 0; i < count; ++i) {
        // The i < 8 test avoids shifting by 64 or more. Count 3, value 0x123456, big-endian gives
        // 12 34 56.
        const auto byte = static_cast<std::uint8_t>(i < 8 ? value >> (8 * i) : 0);
        buffer[littleEndian ? i : count - 1 - i] = byte;
    }
    return true;
}

std::uint32_t UnpackUInt(const std::uint8_t* bytes, int count, bool littleEndian)
{
    std::uint32_t value = 0;
    // Only the four least significant bytes count; big-endian with count 6 uses bytes[5] down to
    // bytes[2].
    for (int i = 0; i < count && i < 4; ++i) {
        const std::uint8_t byte = littleEndian ? bytes[i] : bytes[count - 1 - i];
        value |= static_cast<std::uint32_t>(byte) << (8 * i);
    }
    return value;
}

std::uint32_t ReadUInt(std::istream& in, int count, bool littleEndian)
{
    if (count <= 0)
        return 0;
    count = LimitToScratch(count);
    // Zeroing first makes bytes a short read does not deliver count as 0.
    std::fill_n(g_scratch, count, 0);
    in.read(reinterpret_cast<char*>(g_scratch), count);
    return UnpackUInt(g_scratch, count, littleEndian);
}

bool WriteUInt(std::ostream& out, int count, std::uint64_t value, bool littleEndian)
{
    if (count <= 0)
        return true;
    count = LimitToScratch(count);
    // Returns true whatever the stream's state; a count above the scratch size writes only that
    // many bytes.
    PackUInt(g_scratch, count, value, littleEndian);
    out.write(reinterpret_cast<const char*>(g_scratch), count);
    return true;
}

std::ostream& WriteUInt32BE(std::ostream& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out << static_cast<char>((value >> shift) & 0xFF);
    return out;
}

void WriteBlanks(std::ostream& out, int count)
{
    for (int i = 0; i < count; ++i)
        out.put(' ');
}

bool ReadChars(std::istream& in, std::string& text, std::uint32_t count)
{
    for (std::uint32_t i = 0; i < count; ++i) {
        const int c = in.get();
        if (c == std::char_traits<char>::eof())
            break;
        text += static_cast<char>(c);
    }
    return true;
}

bool WriteFixedText(std::ostream& out, const std::string& text, std::uint32_t width)
{
    const std::size_t written = std::min<std::size_t>(width, text.size());
    for (std::size_t i = 0; i < written; ++i)
        out.put(text[i]);
    // "abc" at width 5 is written as a, b, c and two NUL bytes.
    for (std::size_t i = written; i < width; ++i)
        out.put('\0');
    return true;
}

int ReadBytes(std::istream& in, std::vector<std::uint8_t>& bytes, int count)
{
    const std::size_t total = count <= 0 ? 0 : std::min<std::size_t>(count, bytes.size());
    std::size_t done = 0;
    while (done < total) {
        const std::size_t chunk = std::min(total - done, UTILITY_BUFFER_SIZE);
        in.read(reinterpret_cast<char*>(g_scratch), static_cast<std::streamsize>(chunk));
        const auto got = static_cast<std::size_t>(in.gcount());
        std::copy_n(g_scratch, got, bytes.begin() + done);
        done += got;
        // A short read ends the loop; vector bytes past what arrived keep their old values.
        if (got < chunk)
            break;
    }
    return 0;
}

int WriteBytes(std::ostream& out, const std::vector<std::uint8_t>& bytes, int count)
{
    if (count <= 0)
        return 0;
    const std::size_t total = std::min<std::size_t>(count, bytes.size());
    for (std::size_t done = 0; done < total;) {
        const std::size_t chunk = std::min(total - done, UTILITY_BUFFER_SIZE);
        std::copy_n(bytes.begin() + done, chunk, g_scratch);
        out.write(reinterpret_cast<const char*>(g_scratch), static_cast<std::streamsize>(chunk));
        done += chunk;
    }
    // The count asked for, capped to the vector, whether or not the stream took it.
    return static_cast<int>(total);
}

void ReadStreamBytes(std::istream& in, std::vector<std::uint8_t>& bytes)
{
    bytes.clear();
    for (int c = in.get(); c != std::char_traits<char>::eof(); c = in.get())
        bytes.push_back(static_cast<std::uint8_t>(c));
}

void ReadFileBytes(const std::string& path, std::vector<std::uint8_t>& bytes)
{
    bytes.clear();
    std::ifstream in(path, std::ios::binary);
    if (in.is_open())
        ReadStreamBytes(in, bytes);
}

void StringToBytes(const std::string& text, std::vector<std::uint8_t>& bytes)
{
    bytes.assign(text.begin(), text.end());
}

void BytesToString(const std::vector<std::uint8_t>& bytes, std::string& text)
{
    text.assign(bytes.begin(), bytes.end());
}

void BytesToHexText(const std::vector<std::uint8_t>& bytes, std::string& text)
{
    text.clear();
    char digits[4];
    for (std::uint8_t byte : bytes) {
        // Four characters hold the longest output, "ff " and its NUL.
        std::snprintf(digits, sizeof digits, "%x ", byte);
        text += digits;
    }
}

std::string WideToNarrow(const std::wstring& text)
{
    std::string narrow;
    narrow.reserve(text.size());
    for (wchar_t c : text)
        narrow += static_cast<char>(c & 0xFF);
    return narrow;
}

bool StoreDouble(double* target, double value)
{
    *target = value;
    return true;
}

double LoadDouble(const double* source)
{
    return *source;
}

wxString GetApplicationFolder()
{
    // A fixed absolute path, the same wherever the program runs from.
    return wxString("/") + "Applications" + "/" + "Velloway Tramvel" + "/";
}

void SplitText(const std::string& text, std::vector<std::string>& fields, char delimiter, char stop,
               unsigned maxFields)
{
    // Resizing also drops entries beyond maxFields.
    fields.resize(maxFields == 0 ? 1 : maxFields);
    std::size_t current = 0;
    for (char c : text) {
        if (c == stop)
            return;
        if (c != delimiter) {
            fields[current] += c;
            continue;
        }
        // A delimiter closing an empty field is skipped. With maxFields 2, "a,,b,c" gives {"a",
        // "b"}: the second comma is skipped and the third ends the split.
        if (fields[current].empty())
            continue;
        if (current + 1 == fields.size()) {
            if (maxFields != 0)
                return;
            // With no limit a trailing delimiter still opens a field: "a," gives {"a", ""}.
            fields.emplace_back();
        }
        ++current;
    }
}

void ReadHexListFile(const std::string& path, unsigned fieldsPerLine, std::vector<std::uint8_t>& bytes)
{
    bytes.clear();
    ForEachFileLine(path, [&](const std::string& line, std::size_t) {
        std::vector<std::string> fields;
        SplitText(line, fields, ',', '\0', fieldsPerLine);
        // `value` is reset for each line, but within a line an empty or unparsable field repeats
        // the previous byte. Each line, an empty one included, gives fieldsPerLine bytes (zeros
        // when nothing parses).
        unsigned value = 0;
        for (const std::string& field : fields) {
            if (!field.empty())
                std::sscanf(field.c_str(), "%X", &value);
            bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
        }
    });
}

void ReadHexRecordFile(const std::string& path, std::vector<std::uint8_t>& bytes)
{
    bytes.clear();
    ForEachFileLine(path, [&](const std::string& line, std::size_t length) {
        // `length` counts the LF. The count and type fields of the record are not examined.
        if (length < 42 || line.empty() || line[0] != ':')
            return;
        unsigned value = 0;
        for (std::size_t k = 0; k < 16; ++k) {
            // Data bytes start behind the colon, two count digits, four address digits and two
            // type digits. A failed parse repeats the previous byte.
            const std::size_t position = 9 + 2 * k;
            if (position < line.size())
                std::sscanf(line.c_str() + position, "%02X", &value);
            bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
        }
    });
}

void ReadHexDigitFile(const std::string& path, std::vector<std::uint8_t>& bytes)
{
    bytes.clear();
    std::vector<int> digits;
    ForEachFileLine(path, [&](const std::string& line, std::size_t) {
        // Characters other than hex digits, CR included, are ignored, so the 99-character split of
        // long lines does not matter here.
        for (char c : line)
            if (IsHexDigit(c))
                digits.push_back(HexDigitValue(c));
    });
    if (digits.size() % 2 != 0)
        digits.insert(digits.begin(), 0);
    for (std::size_t i = 0; i < digits.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(digits[i] << 4 | digits[i + 1]));
}
