// One MIDI message of a macro: a plain value that the macro page keeps in a
// vector and the message editor edits as a scratch copy, with its codecs to
// the controller's byte stream, the list text and the hexadecimal text of
// macro files and the clipboard.
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <vector>

// The kinds of message, in the order of the message editor's type list.
enum MidiMessageType {
    MIDI_CONTINUOUS_CONTROLLER = 0,
    MIDI_PROGRAM_CHANGE = 1,
    MIDI_NOTE_ON = 2,
    MIDI_NOTE_OFF = 3,
    MIDI_PITCH_BEND = 4,
    MIDI_SYSTEM_EXCLUSIVE = 5,
    MIDI_START = 6,
    MIDI_STOP = 7,
    MIDI_CONTINUE = 8,
    MIDI_SONG_POSITION = 9,
    MIDI_SONG_SELECT = 10,
};

constexpr int MIDI_MESSAGE_TYPE_COUNT = 11;

class MidiMessage {
public:
    // A defined empty message that is not valid.
    MidiMessage();
    // A kind alone, without data bytes (Start, Stop, Continue).
    explicit MidiMessage(int type);
    // A kind with one data byte (Song Select).
    MidiMessage(int type, uint8_t value);
    // A System Exclusive message of the given bytes, taken unchecked.
    MidiMessage(int type, const std::vector<uint8_t>& sysex);
    // A channel kind with one data byte (Program Change); data is {value, 0}.
    MidiMessage(int type, uint8_t channel, uint8_t value);
    // A channel kind with two data bytes.
    MidiMessage(int type, uint8_t channel, uint8_t data1, uint8_t data2);
    // Decodes the message at the start of raw MIDI bytes; `valid` tells
    // whether the bytes began a message of a known kind.
    explicit MidiMessage(const std::vector<uint8_t>& raw);

    MidiMessage(const MidiMessage&) = default;
    MidiMessage& operator=(const MidiMessage&) = default;
    ~MidiMessage() = default;

    // Bytes the message takes in a macro record; always ToBytes().size().
    int GetByteLength() const;
    // The bytes a macro record stores for the message.
    std::vector<uint8_t> ToBytes() const;
    // The message's line in the macro's message list.
    wxString ToDisplayString() const;
    // The bytes as comma-separated upper-case hexadecimal numbers, as macro
    // files and the clipboard carry a message.
    wxString ToHexString() const;

    // Whether the bytes form a System Exclusive message that a macro record
    // carries intact: F0, data bytes 00-7F, F7. Reading a macro back finds a
    // SysEx only by its F0 and runs it up to the first F7, so anything else
    // loses this message or the ones behind it; between the two, MIDI allows
    // data bytes only.
    static bool IsWellFormedSysEx(const std::vector<uint8_t>& bytes);

    // Whether a kind carries a channel, and how many data bytes it has
    // besides its status (0 for System Exclusive, whose bytes are `sysex`).
    // False and 0 for a type outside the list.
    static bool KindHasChannel(int type);
    static int KindDataBytes(int type);

    int type;
    std::vector<uint8_t> data;
    std::vector<uint8_t> sysex;
    uint8_t channel;
    bool valid;

private:
    // Data byte i, or 0 when the message holds fewer: messages read from the
    // controller carry only the data bytes their kind uses.
    uint8_t DataByte(size_t i) const { return i < data.size() ? data[i] : 0; }
};
