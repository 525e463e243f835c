// The text form of a message's bytes that macro files and the clipboard
// carry: comma-separated hexadecimal numbers (MidiMessage::ToHexString
// writes it). One reader for the import, the paste and the message editor.
#pragma once

#include "midi/MidiMessage.h"

#include <wx/string.h>

#include <cstdint>
#include <vector>

// Reads the text into bytes, one per field between commas, each the low
// 8 bits of the field's number. A field is read as the C library's strtoll
// reads base 16: leading white space, a sign and a 0x prefix are accepted, and
// the field gives what was read before the first character that is no digit
// (0 when nothing was, or when the number does not fit 64 bits). 1FF and -1
// both give FF: stored files may rely on it. An empty text gives no bytes,
// commas at the end give no field, a text of commas only one empty field.
// `everyFieldWhole`, when given, tells whether every field was one number and
// nothing else (no empty field, no trailing blank).
std::vector<uint8_t> ParseMidiHexText(const wxString& text, bool* everyFieldWhole = nullptr);

// The message at the start of the text, as the paste and the macro import
// take it. A System Exclusive message must come whole (F0, data bytes, F7):
// its bytes go into the macro unchecked, and reading the macro back would
// lose it or the messages behind it; such a message is not valid.
MidiMessage MacroMessageFromHexText(const wxString& text);
