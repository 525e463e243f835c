// The one conversion between a record's name field and the text the editor
// shows: fixed-width, blank-padded, unterminated UTF-8, whatever the locale.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <vector>

// All `width` bytes, trailing blanks included, as text, up to a zero byte if
// there is one. A character cut off by the end of the field is left out; any
// other byte that is no valid UTF-8 shows as U+FFFD, so a damaged name still
// shows and compares equal to itself.
wxString NameFromBytes(const std::uint8_t* field, std::size_t width);

// Exactly `width` bytes: the UTF-8 form of `name` up to the last whole
// character that fits, then blanks.
std::vector<std::uint8_t> NameToBytes(const wxString& name, std::size_t width);
