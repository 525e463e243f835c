#include "midi/MidiMessage.h"

namespace {

// A data byte from outside: MIDI data bytes are 7 bits, anything else is 0.
uint8_t DataByteFromRaw(uint8_t b)
{
    return b < 0x80 ? b : 0;
}

// What each kind is on the wire and in the list, indexed by MidiMessageType.
struct Kind {
    uint8_t status; // before the channel is ORed in
    bool channel;
    int dataBytes;
    const char* listName;
};

constexpr Kind KINDS[MIDI_MESSAGE_TYPE_COUNT] = {
    {0xB0, true, 2, "Continuous Controller"},
    {0xC0, true, 1, "Program Change"},
    {0x90, true, 2, "Note On"},
    {0x80, true, 2, "Note Off"},
    {0xE0, true, 2, "Pitch Bend"},
    {0xF0, false, 0, "System Exclusive"}, // its bytes are held whole in `sysex`
    {0xFA, false, 0, "Start"},
    {0xFC, false, 0, "Stop"},
    {0xFB, false, 0, "Continue"},
    {0xF2, false, 2, "Song Position"},
    {0xF3, false, 1, "Song Select"},
};

// The kind's facts, or null for a type outside the list.
const Kind* KindOf(int type)
{
    return type >= 0 && type < MIDI_MESSAGE_TYPE_COUNT ? &KINDS[type] : nullptr;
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

    // Channel kinds are found by the status's upper half, the system kinds
    // by the whole byte. No match: data bytes (no running status), key and
    // channel pressure, the undefined system bytes.
    const uint8_t status = raw[0];
    const bool system = (status & 0xF0) == 0xF0;
    const uint8_t wanted = system ? status : static_cast<uint8_t>(status & 0xF0);
    int kind = 0;
    while (kind < MIDI_MESSAGE_TYPE_COUNT
           && (KINDS[kind].channel == system || KINDS[kind].status != wanted))
        ++kind;
    if (kind == MIDI_MESSAGE_TYPE_COUNT)
        return;
    const int dataBytes = KINDS[kind].dataBytes;
    if (raw.size() < static_cast<size_t>(1 + dataBytes))
        return;

    type = kind;
    if (!system)
        channel = status & 0x0F;
    if (kind == MIDI_SYSTEM_EXCLUSIVE)
        sysex = raw;
    for (int i = 0; i < dataBytes; ++i)
        data[i] = DataByteFromRaw(raw[1 + i]);
    valid = true;
}

int MidiMessage::GetByteLength() const
{
    return static_cast<int>(ToBytes().size());
}

std::vector<uint8_t> MidiMessage::ToBytes() const
{
    if (type == MIDI_SYSTEM_EXCLUSIVE)
        return sysex;
    const Kind* kind = KindOf(type);
    if (!kind)
        return {};
    std::vector<uint8_t> bytes{static_cast<uint8_t>(kind->status | (kind->channel ? channel : 0))};
    for (int i = 0; i < kind->dataBytes; ++i)
        bytes.push_back(DataByte(i));
    return bytes;
}

wxString MidiMessage::ToDisplayString() const
{
    const Kind* kind = KindOf(type);
    if (!kind)
        return wxString();
    wxString text = kind->listName;
    if (kind->channel)
        text += wxString::Format(" Ch. %d", channel + 1);
    for (int i = 0; i < kind->dataBytes; ++i)
        text += wxString::Format(" %d", DataByte(i));
    return text;
}

wxString MidiMessage::ToHexString() const
{
    std::vector<uint8_t> bytes = ToBytes();
    // Every stored data byte is written, also where the device bytes hold
    // fewer (C0, 5, 0): the decoder ignores the extra ones, and files
    // written so far carry them.
    if (KindDataBytes(type) > 0) {
        bytes.resize(1);
        bytes.insert(bytes.end(), data.begin(), data.end());
    }
    wxString text;
    for (uint8_t b : bytes)
        AppendHex(text, b);
    return text;
}

bool MidiMessage::KindHasChannel(int type)
{
    const Kind* kind = KindOf(type);
    return kind && kind->channel;
}

int MidiMessage::KindDataBytes(int type)
{
    const Kind* kind = KindOf(type);
    return kind ? kind->dataBytes : 0;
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
