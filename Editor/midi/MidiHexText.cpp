#include "midi/MidiHexText.h"

#include <wx/tokenzr.h>

std::vector<uint8_t> ParseMidiHexText(const wxString& text, bool* everyFieldWhole)
{
    std::vector<uint8_t> bytes;
    bool whole = true;
    // The default mode returns empty fields for a delimiter that is not
    // white space, so "B0, , 40" has three fields.
    wxStringTokenizer fields(text, ",");
    while (fields.HasMoreTokens()) {
        // Left as it is when nothing could be read (empty field, overflow).
        wxLongLong_t value = 0;
        if (!fields.GetNextToken().ToLongLong(&value, 16))
            whole = false;
        bytes.push_back(static_cast<uint8_t>(value & 0xFF));
    }
    if (everyFieldWhole)
        *everyFieldWhole = whole;
    return bytes;
}

MidiMessage MacroMessageFromHexText(const wxString& text)
{
    MidiMessage message(ParseMidiHexText(text));
    if (message.valid && message.type == MIDI_SYSTEM_EXCLUSIVE &&
        !MidiMessage::IsWellFormedSysEx(message.sysex))
        message.valid = false;
    return message;
}
