#include "config/MacroStream.h"

namespace {

constexpr std::uint8_t SYSEX_START = 0xF0;
constexpr std::uint8_t SYSEX_END = 0xF7;

// Bytes the message that `status` begins takes, for every status byte but
// SYSEX_START; a byte that begins no message takes one, to pass it over.
int MessageLength(std::uint8_t status)
{
    switch (status & 0xF0) {
    case 0x80:
    case 0x90:
    case 0xB0:
    case 0xE0:
        return 3;
    case 0xC0:
        return 2;
    default:
        break;
    }
    switch (status) {
    case 0xF2:
        return 3;
    case 0xF3:
        return 2;
    default:
        return 1;
    }
}

} // namespace

std::vector<MidiMessage> DecodeMacroStream(const MacroRecord& macro)
{
    std::vector<MidiMessage> messages;
    const int count = macro.GetDataCount();
    auto d = [&macro](int position) { return macro.GetDataByte(position); };

    int p = 0;
    while (p < count) {
        const std::uint8_t s = d(p);
        if (s == SYSEX_START) {
            int end = p + 1;
            while (end < count && d(end) != SYSEX_END)
                ++end;
            if (end < count)
                ++end; // the F7 belongs to the message
            std::vector<std::uint8_t> sysex;
            for (int q = p; q < end; ++q)
                sysex.push_back(d(q));
            messages.emplace_back(MIDI_SYSTEM_EXCLUSIVE, sysex);
            p = end;
            continue;
        }

        const int length = MessageLength(s);
        if (MacroOffset::DATA + p + length > MACRO_RECORD_SIZE)
            break; // only a damaged record gets here: its data bytes are not in it
        const std::uint8_t channel = s & 0x0F;
        const std::uint8_t d1 = length > 1 ? d(p + 1) : 0;
        const std::uint8_t d2 = length > 2 ? d(p + 2) : 0;
        switch (s & 0xF0) {
        case 0x80: messages.emplace_back(MIDI_NOTE_OFF, channel, d1, d2); break;
        case 0x90: messages.emplace_back(MIDI_NOTE_ON, channel, d1, d2); break;
        case 0xB0: messages.emplace_back(MIDI_CONTINUOUS_CONTROLLER, channel, d1, d2); break;
        case 0xC0: messages.emplace_back(MIDI_PROGRAM_CHANGE, channel, d1); break;
        case 0xE0: messages.emplace_back(MIDI_PITCH_BEND, channel, d1, d2); break;
        default:
            switch (s) {
            // Song Position alone goes through the raw decoder, which turns
            // data bytes of 0x80 and above into 0.
            case 0xF2: messages.emplace_back(std::vector<std::uint8_t>{s, d1, d2}); break;
            case 0xF3: messages.emplace_back(MIDI_SONG_SELECT, d1); break;
            case 0xFA: messages.emplace_back(MIDI_START); break;
            case 0xFB: messages.emplace_back(MIDI_CONTINUE); break;
            case 0xFC: messages.emplace_back(MIDI_STOP); break;
            default: break; // begins no message
            }
        }
        p += length;
    }
    return messages;
}

std::vector<std::uint8_t> EncodeMacroStream(const std::vector<MidiMessage>& messages)
{
    std::vector<std::uint8_t> stream;
    for (const MidiMessage& message : messages) {
        const std::vector<std::uint8_t> bytes = message.ToBytes();
        if (stream.size() + bytes.size() > MACRO_DATA_SIZE)
            break;
        stream.insert(stream.end(), bytes.begin(), bytes.end());
    }
    return stream;
}
