// Reading of the text files the editor takes whole (backup and firmware
// files): the file's bytes, their decoding, the cut into lines and the
// C library's rules for reading a number out of a few characters.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// All bytes of the file, or its first `maxBytes` when it is longer; false
// when it cannot be opened or read (the toolkit logs why). A reader that
// refuses files above a size reads one byte more than it takes, so that a
// huge file, or a device that never ends, is not read whole.
bool ReadWholeFile(const wxString& path, std::string& bytes, std::size_t maxBytes = SIZE_MAX);

// Backup and firmware files are a few hundred kilobytes, however loosely
// laid out; a file past this size is neither, and is not read whole: its
// decoding would take many times its size in memory.
constexpr std::size_t MAX_WHOLE_TEXT_FILE_SIZE = 16 * 1024 * 1024;

// ReadWholeFile for a backup or firmware file: one byte past
// MAX_WHOLE_TEXT_FILE_SIZE is read, so that DecodeWholeTextFile can refuse.
bool ReadWholeTextFile(const wxString& path, std::string& bytes);
// DecodeFileText of a file's bytes; empty when they pass
// MAX_WHOLE_TEXT_FILE_SIZE.
wxString DecodeWholeTextFile(const std::string& bytes);

// The toolkit's automatic conversion: a Unicode signature picks the encoding,
// otherwise UTF-8, and text that is not UTF-8 is read as single bytes.
wxString DecodeFileText(const std::string& bytes);

// Cuts text into lines at every run of CR and LF, so any line end is taken
// and empty lines do not count.
class TextLineCursor {
public:
    explicit TextLineCursor(const wxString& text);
    // The next line, valid while the cursor lives; false when there is none.
    bool Next(std::wstring_view& line);

private:
    std::wstring m_text;
    std::size_t m_position = 0;
};

// The C locale's white space: space, tab, LF, VT, FF and CR.
bool IsCSpace(wchar_t c);

// What strtol reads from `text` in `base` (10 or 16): leading white space and
// a sign taken, "0x" before hexadecimal digits, reading stops at the first
// character that is no digit; 0 when there is no number, LONG_MIN or LONG_MAX
// when it does not fit. Only ASCII characters are spaces or digits.
long ReadNumberLikeStrtol(std::wstring_view text, int base);

// The byte read from the two characters at `position`, as strtol reads them
// in base 16, keeping the low 8 bits: one character when the line ends after
// it, 0 when nothing can be read or the pair lies beyond the line.
std::uint8_t ReadHexPair(std::wstring_view line, std::size_t position);
