// The hexadecimal text of macro files and the clipboard: the reader, and the
// round trip from a message to its text and back.
#include "midi/MidiHexText.h"
#include "midi/MidiMessage.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

TEST(MidiHexText, ReadsFieldsLeniently)
{
    const struct {
        const char* text;
        Bytes bytes;
        bool whole;
    } cases[] = {
        {"", {}, true},
        {"B0, 7, 40", {0xB0, 0x07, 0x40}, true},
        {"b0,7,40", {0xB0, 0x07, 0x40}, true},
        {"0xB0, 0x07, 0x40", {0xB0, 0x07, 0x40}, true},
        {"F0, 7D, 00, 01, F7,", {0xF0, 0x7D, 0x00, 0x01, 0xF7}, true}, // trailing comma: no field
        {"F0,,", {0xF0}, true},
        {"f0, 0x7d,\n01, f7", {0xF0, 0x7D, 0x01, 0xF7}, true}, // white space before a number
        {"\t+5", {0x05}, true},
        {"1FF, -1", {0xFF, 0xFF}, true},                       // the low 8 bits
        {"100, 1F0, 1B0", {0x00, 0xF0, 0xB0}, true},
        {"B0, , 40", {0xB0, 0x00, 0x40}, false},              // an empty field gives 0
        {",B0", {0x00, 0xB0}, false},
        {",", {0x00}, false},
        {",,,", {0x00}, false},
        {" ", {0x00}, false},
        {"B0, 7Z, 40", {0xB0, 0x07, 0x40}, false},            // what was read up to the Z
        {"B0 ", {0xB0}, false},                               // a trailing blank
        {"40\nC0", {0x40}, false},                            // line breaks are no separators
        {"F0 7D", {0xF0}, false},
        {"0x", {0x00}, false},
        {"zz", {0x00}, false},
        {"FFFFFFFFFFFFFFFFF", {0x00}, false},                 // beyond 64 bits gives 0
        {"7FFFFFFFFFFFFFFF", {0xFF}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "text \"" << c.text << "\"");
        bool whole = !c.whole;
        EXPECT_EQ(ParseMidiHexText(c.text, &whole), c.bytes);
        EXPECT_EQ(whole, c.whole);
        EXPECT_EQ(ParseMidiHexText(c.text), c.bytes);
    }
}

// What a macro file or the clipboard carries reads back as the message.
TEST(MidiHexText, MessagesRoundTripThroughTheirText)
{
    MidiMessage songPosition(MIDI_SONG_POSITION);
    songPosition.data = {0x10, 0x01};
    const MidiMessage messages[] = {
        MidiMessage(MIDI_CONTINUOUS_CONTROLLER, 15, 7, 100),
        MidiMessage(MIDI_PROGRAM_CHANGE, 5, 0x7F),
        MidiMessage(MIDI_NOTE_ON, 0, 60, 127),
        MidiMessage(MIDI_NOTE_OFF, 2, 60, 0),
        MidiMessage(MIDI_PITCH_BEND, 9, 0, 64),
        MidiMessage(MIDI_START),
        MidiMessage(MIDI_STOP),
        MidiMessage(MIDI_CONTINUE),
        songPosition,
        MidiMessage(MIDI_SONG_SELECT, uint8_t{5}),
        MidiMessage(MIDI_SYSTEM_EXCLUSIVE, Bytes{0xF0, 0x7D, 0x00, 0x00, 0xF7}),
        MidiMessage(MIDI_SYSTEM_EXCLUSIVE, Bytes{0xF0, 0x01}),
    };
    for (const MidiMessage& m : messages) {
        SCOPED_TRACE(m.ToHexString().utf8_string());
        const MidiMessage back(ParseMidiHexText(m.ToHexString()));
        EXPECT_TRUE(back.valid);
        EXPECT_EQ(back.type, m.type);
        EXPECT_EQ(back.ToBytes(), m.ToBytes());
        EXPECT_EQ(back.channel, m.channel);
        EXPECT_EQ(back.sysex, m.sysex);
    }

    // A System Exclusive that does not begin with F0, or holds nothing, does
    // not come back as one.
    const MidiMessage headless(ParseMidiHexText(
        MidiMessage(MIDI_SYSTEM_EXCLUSIVE, Bytes{0x01, 0x02}).ToHexString()));
    EXPECT_FALSE(headless.valid);
    const MidiMessage empty(ParseMidiHexText(MidiMessage(MIDI_SYSTEM_EXCLUSIVE, Bytes{}).ToHexString()));
    EXPECT_FALSE(empty.valid);
}

} // namespace
