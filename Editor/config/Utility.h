// Small free-standing routines: the firmware image's check value, 28-bit
// fixed-point words, byte order, byte strings and vectors, hexadecimal text
// and a few line-based file readers. None reports errors; a file that cannot
// be opened gives no bytes.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

// The routines that move bytes through a buffer share this one.
constexpr std::size_t UTILITY_BUFFER_SIZE = 32768;

// The sum of the first `count` bytes modulo 65,536; all bytes when `count` is
// negative or larger than the vector.
std::uint16_t Checksum16(const std::vector<std::uint8_t>& bytes, std::int32_t count);

// Signed 28-bit words with 23 fraction bits, -16.0 to 16 - 2^-23, held in the
// low 28 bits of a 32-bit value. Out-of-range values are limited to the ends.
std::uint32_t DoubleToFixed28(double value);
double Fixed28ToDouble(std::uint32_t word);
// The same 28 bits as a whole number, -134,217,728 to 134,217,727.
std::uint32_t DoubleToInt28(double value);
double Int28ToDouble(std::uint32_t word);

// `count` bytes of an unsigned value; bytes above the value's width are 0.
bool PackUInt(std::uint8_t* buffer, int count, std::uint64_t value, bool littleEndian);
// The low 32 bits of the unsigned number `count` bytes hold.
std::uint32_t UnpackUInt(const std::uint8_t* bytes, int count, bool littleEndian);
// As UnpackUInt on `count` bytes read from the stream; bytes the stream does
// not give count as 0.
std::uint32_t ReadUInt(std::istream& in, int count, bool littleEndian);
bool WriteUInt(std::ostream& out, int count, std::uint64_t value, bool littleEndian);
std::ostream& WriteUInt32BE(std::ostream& out, std::uint32_t value);

void WriteBlanks(std::ostream& out, int count);
// Appends `count` bytes read one at a time (fewer when the stream ends).
bool ReadChars(std::istream& in, std::string& text, std::uint32_t count);
// The first `width` characters of `text`, NUL bytes up to `width` behind them.
bool WriteFixedText(std::ostream& out, const std::string& text, std::uint32_t width);
// Reads up to min(count, bytes.size()) bytes into the vector from its start;
// the vector keeps its size. Returns 0.
int ReadBytes(std::istream& in, std::vector<std::uint8_t>& bytes, int count);
// Writes the first min(count, bytes.size()) bytes; returns that number.
int WriteBytes(std::ostream& out, const std::vector<std::uint8_t>& bytes, int count);
// Everything up to the end of the stream.
void ReadStreamBytes(std::istream& in, std::vector<std::uint8_t>& bytes);
void ReadFileBytes(const std::string& path, std::vector<std::uint8_t>& bytes);
void StringToBytes(const std::string& text, std::vector<std::uint8_t>& bytes);
void BytesToString(const std::vector<std::uint8_t>& bytes, std::string& text);
// Lower-case hexadecimal, no leading zeros, a blank behind each: "0 a ff ".
void BytesToHexText(const std::vector<std::uint8_t>& bytes, std::string& text);
// The low 8 bits of every wide character.
std::string WideToNarrow(const std::wstring& text);
bool StoreDouble(double* target, double value);
double LoadDouble(const double* source);
wxString GetApplicationFolder();

// Splits `text` at `delimiter` up to `stop` into `fields`, which gets
// `maxFields` entries (1 for 0, growing as needed). Entries already there keep
// their text. An empty field takes no delimiter, so runs of delimiters count
// as one; with maxFields not 0 the split ends when the fields are full.
void SplitText(const std::string& text, std::vector<std::string>& fields, char delimiter, char stop,
               unsigned maxFields);

// Line-based readers: lines of up to 99 characters (a longer line is read as
// several), the empty rest after a final line end counting as a line.
// Comma-separated hexadecimal values, one byte per field.
void ReadHexListFile(const std::string& path, unsigned fieldsPerLine, std::vector<std::uint8_t>& bytes);
// The 16 data bytes of every line that starts with a colon and is long
// enough to hold them (a 16-byte Intel HEX data record).
void ReadHexRecordFile(const std::string& path, std::vector<std::uint8_t>& bytes);
// Every hexadecimal digit of the file, two to a byte (a 0 put in front of an
// odd number of digits).
void ReadHexDigitFile(const std::string& path, std::vector<std::uint8_t>& bytes);
