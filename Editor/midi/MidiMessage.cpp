#include "midi/MidiMessage.h"

namespace {

// A data byte from outside: MIDI data bytes are 7 bits, anything else is 0.
uint8_t DataByteFromRaw(uint8_t b)
{
    return b < 0x80 ? b : 0;
}

// Status byte of a channel kind before the channel is ORed in; 0 for the
// kinds without a channel.
uint8_t ChannelStatusBase(int type)
{
    switch (type) {
    case MIDI_CONTINUOUS_CONTROLLER: return 0xB0;
    case MIDI_PROGRAM_CHANGE: return 0xC0;
    case MIDI_NOTE_ON: return 0x90;
    case MIDI_NOTE_OFF: return 0x80;
    case MIDI_PITCH_BEND: return 0xE0;
    default: return 0;
    }
}

// Status byte of the system kinds that carry no bytes of their own.
uint8_t SystemStatus(int type)
{
    switch (type) {
    case MIDI_START: return 0xFA;
    case MIDI_STOP: return 0xFC;
    case MIDI_CONTINUE: return 0xFB;
    case MIDI_SONG_POSITION: return 0xF2;
    case MIDI_SONG_SELECT: return 0xF3;
    default: return 0;
    }
}

void AppendHex(wxString& text, uint8_t b)
{
    if (!text.empty())
        text += ", ";
    text += wxString::Format("%X", static_cast<unsigned>(b));
}

} // namespace

MidiMessage::MidiMessage() : type(MIDI_CONTINUOUS_CONTROLLER), channel(0), valid(false) {}

MidiMessage::MidiMessage(int type) : type(type), channel(0), valid(true) {}

MidiMessage::MidiMessage(int type, uint8_t value)
    : type(type), data{value}, channel(0), valid(true)
{
}

MidiMessage::MidiMessage(int type, const std::vector<uint8_t>& sysex)
    : type(type), data{0, 0}, sysex(sysex), channel(0), valid(true)
{
}

MidiMessage::MidiMessage(int type, uint8_t channel, uint8_t value)
    : type(type), data{value, 0}, channel(channel), valid(true)
{
}

MidiMessage::MidiMessage(int type, uint8_t channel, uint8_t data1, uint8_t data2)
    : type(type), data{data1, data2}, channel(channel), valid(true)
{
}

MidiMessage::MidiMessage(const std::vector<uint8_t>& raw) : MidiMessage()
{
    if (raw.empty())
        return;
    data = {0, 0};

    const uint8_t status = raw[0];
    const size_t n = raw.size();
    int kind;
    size_t least;
    bool hasChannel = true;
    switch (status & 0xF0) {
    case 0x80: kind = MIDI_NOTE_OFF; least = 3; break;
    case 0x90: kind = MIDI_NOTE_ON; least = 3; break;
    case 0xB0: kind = MIDI_CONTINUOUS_CONTROLLER; least = 3; break;
    case 0xC0: kind = MIDI_PROGRAM_CHANGE; least = 2; break;
    case 0xE0: kind = MIDI_PITCH_BEND; least = 3; break;
    case 0xF0:
        hasChannel = false;
        switch (status) {
        case 0xF0: kind = MIDI_SYSTEM_EXCLUSIVE; least = 1; break;
        case 0xFA: kind = MIDI_START; least = 1; break;
        case 0xFC: kind = MIDI_STOP; least = 1; break;
        case 0xFB: kind = MIDI_CONTINUE; least = 1; break;
        case 0xF2: kind = MIDI_SONG_POSITION; least = 3; break;
        case 0xF3: kind = MIDI_SONG_SELECT; least = 2; break;
        default: return;
        }
        break;
    default:
        // Data bytes (no running status), key and channel pressure.
        return;
    }
    if (n < least)
        return;

    type = kind;
    if (hasChannel)
        channel = status & 0x0F;
    if (kind == MIDI_SYSTEM_EXCLUSIVE)
        sysex = raw;
    if (least >= 2)
        data[0] = DataByteFromRaw(raw[1]);
    if (least >= 3)
        data[1] = DataByteFromRaw(raw[2]);
    valid = true;
}

int MidiMessage::GetByteLength() const
{
    switch (type) {
    case MIDI_CONTINUOUS_CONTROLLER:
    case MIDI_NOTE_ON:
    case MIDI_NOTE_OFF:
    case MIDI_PITCH_BEND:
    case MIDI_SONG_POSITION:
        return 3;
    case MIDI_PROGRAM_CHANGE:
    case MIDI_SONG_SELECT:
        return 2;
    case MIDI_START:
    case MIDI_STOP:
    case MIDI_CONTINUE:
        return 1;
    case MIDI_SYSTEM_EXCLUSIVE:
        return static_cast<int>(sysex.size());
    default:
        return 0;
    }
}

std::vector<uint8_t> MidiMessage::ToBytes() const
{
    switch (type) {
    case MIDI_CONTINUOUS_CONTROLLER:
    case MIDI_NOTE_ON:
    case MIDI_NOTE_OFF:
    case MIDI_PITCH_BEND:
        return {static_cast<uint8_t>(ChannelStatusBase(type) | channel), DataByte(0), DataByte(1)};
    case MIDI_PROGRAM_CHANGE:
        return {static_cast<uint8_t>(ChannelStatusBase(type) | channel), DataByte(0)};
    case MIDI_SYSTEM_EXCLUSIVE:
        return sysex;
    case MIDI_START:
    case MIDI_STOP:
    case MIDI_CONTINUE:
        return {SystemStatus(type)};
    case MIDI_SONG_POSITION:
        return {SystemStatus(type), DataByte(0), DataByte(1)};
    case MIDI_SONG_SELECT:
        return {SystemStatus(type), DataByte(0)};
    default:
        return {};
    }
}

wxString MidiMessage::ToDisplayString() const
{
    const int ch = channel + 1;
    const int d0 = DataByte(0);
    const int d1 = DataByte(1);
    switch (type) {
    case MIDI_CONTINUOUS_CONTROLLER: return wxString::Format("Continuous Controller Ch. %d %d %d", ch, d0, d1);
    case MIDI_PROGRAM_CHANGE: return wxString::Format("Program Change Ch. %d %d", ch, d0);
    case MIDI_NOTE_ON: return wxString::Format("Note On Ch. %d %d %d", ch, d0, d1);
    case MIDI_NOTE_OFF: return wxString::Format("Note Off Ch. %d %d %d", ch, d0, d1);
    case MIDI_PITCH_BEND: return wxString::Format("Pitch Bend Ch. %d %d %d", ch, d0, d1);
    case MIDI_SYSTEM_EXCLUSIVE: return "System Exclusive";
    case MIDI_START: return "Start";
    case MIDI_STOP: return "Stop";
    case MIDI_CONTINUE: return "Continue";
    case MIDI_SONG_POSITION: return wxString::Format("Song Position %d %d", d0, d1);
    case MIDI_SONG_SELECT: return wxString::Format("Song Select %d", d0);
    default: return wxString();
    }
}

wxString MidiMessage::ToHexString() const
{
    // Every stored data byte is written, also where the device bytes hold
    // fewer (C0, 5, 0): the decoder ignores the extra ones, and files
    // written so far carry them.
    wxString text;
    switch (type) {
    case MIDI_SYSTEM_EXCLUSIVE:
        for (uint8_t b : sysex)
            AppendHex(text, b);
        break;
    case MIDI_START:
    case MIDI_STOP:
    case MIDI_CONTINUE:
        AppendHex(text, SystemStatus(type));
        break;
    case MIDI_CONTINUOUS_CONTROLLER:
    case MIDI_PROGRAM_CHANGE:
    case MIDI_NOTE_ON:
    case MIDI_NOTE_OFF:
    case MIDI_PITCH_BEND:
    case MIDI_SONG_POSITION:
    case MIDI_SONG_SELECT:
        AppendHex(text, ToBytes()[0]);
        for (uint8_t b : data)
            AppendHex(text, b);
        break;
    default:
        break;
    }
    return text;
}

bool MidiMessage::IsWellFormedSysEx(const std::vector<uint8_t>& bytes)
{
    if (bytes.size() < 2 || bytes.front() != 0xF0 || bytes.back() != 0xF7)
        return false;
    for (size_t i = 1; i + 1 < bytes.size(); ++i) {
        if (bytes[i] >= 0x80)
            return false;
    }
    return true;
}
