// A macro's messages and the MIDI byte stream that its record keeps in bytes
// 13-62, with the number of bytes in use in byte 63. The stream has no
// separators and no lengths: each status byte tells how long its message is.
#pragma once

#include "config/DeviceRecords.h"
#include "midi/MidiMessage.h"

#include <cstdint>
#include <vector>

// The messages of the record's stream, in order. Bytes that begin no message
// are passed over; a System Exclusive message runs to its first F7 among the
// used bytes, or takes all of them. Data bytes are taken from behind the used
// bytes where a message reaches past them, but never from outside the
// record: a message whose data bytes would lie there ends the decoding, and
// a count above MACRO_DATA_SIZE is taken as that many.
std::vector<MidiMessage> DecodeMacroStream(const MacroRecord& macro);

// The messages' bytes back to back, as a macro record stores them: whole
// messages, in order, as long as they fit into MACRO_DATA_SIZE bytes.
std::vector<std::uint8_t> EncodeMacroStream(const std::vector<MidiMessage>& messages);
