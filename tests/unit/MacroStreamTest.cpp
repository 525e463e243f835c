// A macro record's MIDI byte stream into messages and back.
#include "config/MacroStream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// A macro record whose stream bytes (record bytes 13-62) start with `stream`
// and whose count byte is `count`; `after` fills the stream bytes behind.
MacroRecord Macro(const Bytes& stream, int count, std::uint8_t after = 0)
{
    Bytes bytes(MACRO_RECORD_SIZE, 0);
    for (std::size_t i = 0; i < MACRO_DATA_SIZE; ++i)
        bytes[MacroOffset::DATA + i] = i < stream.size() ? stream[i] : after;
    bytes[MacroOffset::COUNT] = static_cast<std::uint8_t>(count);
    MacroRecord macro;
    EXPECT_TRUE(macro.Load(bytes, 0));
    return macro;
}

// A message as "type channel data... | sysex..." for readable comparisons.
std::string Describe(const MidiMessage& m)
{
    std::string text = std::to_string(m.type) + " ch" + std::to_string(m.channel);
    for (std::uint8_t d : m.data)
        text += " " + std::to_string(d);
    if (!m.sysex.empty()) {
        text += " |";
        for (std::uint8_t b : m.sysex)
            text += " " + std::to_string(b);
    }
    if (!m.valid)
        text += " invalid";
    return text;
}

std::vector<std::string> Describe(const std::vector<MidiMessage>& messages)
{
    std::vector<std::string> texts;
    for (const MidiMessage& m : messages)
        texts.push_back(Describe(m));
    return texts;
}

struct DecodeCase {
    const char* what;
    Bytes stream;
    int count;
    std::vector<MidiMessage> expected;
};

TEST(MacroStreamDecoding, TableOfStreams)
{
    const DecodeCase cases[] = {
        {"count 0", {0xB0, 7, 64}, 0, {}},
        {"CC, PC, Start",
         {0xB0, 0x07, 0x40, 0xC0, 0x05, 0xFA},
         6,
         {MidiMessage(MIDI_CONTINUOUS_CONTROLLER, 0, 7, 64), MidiMessage(MIDI_PROGRAM_CHANGE, 0, 5),
          MidiMessage(MIDI_START)}},
        {"SysEx to its F7, then Stop",
         {0xF0, 0x7D, 0x01, 0xF7, 0xFC},
         5,
         {MidiMessage(MIDI_SYSTEM_EXCLUSIVE, Bytes{0xF0, 0x7D, 0x01, 0xF7}), MidiMessage(MIDI_STOP)}},
        {"unterminated SysEx takes the rest",
         {0xF0, 0x01, 0x02},
         3,
         {MidiMessage(MIDI_SYSTEM_EXCLUSIVE, Bytes{0xF0, 0x01, 0x02})}},
        {"an F7 behind the count does not end a SysEx",
         {0xF0, 0x01, 0xF7},
         2,
         {MidiMessage(MIDI_SYSTEM_EXCLUSIVE, Bytes{0xF0, 0x01})}},
        {"a stray data byte is passed over",
         {0x01, 0xB0, 0x07, 0x40},
         4,
         {MidiMessage(MIDI_CONTINUOUS_CONTROLLER, 0, 7, 64)}},
        {"data bytes behind the count",
         {0xB0, 0x07},
         2,
         {MidiMessage(MIDI_CONTINUOUS_CONTROLLER, 0, 7, 0)}},
        {"Song Position drops data bytes of 0x80 and above",
         {0xF2, 0x90, 0x10},
         3,
         {MidiMessage(Bytes{0xF2, 0x00, 0x10})}},
        {"a Note On keeps them",
         {0x93, 0x90, 0x10},
         3,
         {MidiMessage(MIDI_NOTE_ON, 3, 0x90, 0x10)}},
        {"SysEx without its F0 comes back as nothing", {0x01, 0x02}, 2, {}},
        {"an F7 inside a SysEx ends it",
         {0xF0, 0x01, 0xF7, 0x02, 0xF7},
         5,
         {MidiMessage(MIDI_SYSTEM_EXCLUSIVE, Bytes{0xF0, 0x01, 0xF7})}},
        {"every other kind",
         {0x85, 1, 2, 0xEF, 3, 4, 0xF3, 9, 0xFB, 0xCF, 0x7F},
         11,
         {MidiMessage(MIDI_NOTE_OFF, 5, 1, 2), MidiMessage(MIDI_PITCH_BEND, 15, 3, 4),
          MidiMessage(MIDI_SONG_SELECT, std::uint8_t{9}), MidiMessage(MIDI_CONTINUE),
          MidiMessage(MIDI_PROGRAM_CHANGE, 15, 0x7F)}},
        {"status bytes that begin nothing",
         {0xA0, 0xD5, 0xF1, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0xFD, 0xFE, 0xFF, 0xFA},
         13,
         {MidiMessage(MIDI_START)}},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Describe(c.expected), Describe(DecodeMacroStream(Macro(c.stream, c.count))));
    }
}

// Every message the decoder makes is valid and has the fields its kind uses.
TEST(MacroStreamDecoding, MessagesAreValid)
{
    for (const MidiMessage& m : DecodeMacroStream(
             Macro({0xB1, 1, 2, 0xC2, 3, 0xF0, 0xF7, 0xF2, 1, 2, 0xF3, 4, 0xFA, 0xFB, 0xFC}, 15)))
        EXPECT_TRUE(m.valid) << Describe(m);
}

// The count byte comes from the controller: the decoding stays inside the
// 64-byte record whatever it says.
TEST(MacroStreamDecoding, ReadsNothingOutsideTheRecord)
{
    // A count above 50 counts as 50: 50 Start bytes, and the count byte
    // (record byte 63) is not taken for a message of its own.
    EXPECT_EQ(50u, DecodeMacroStream(Macro({}, 200, 0xFA)).size());
    EXPECT_EQ(50u, DecodeMacroStream(Macro({}, 0xFA, 0xFA)).size());

    // A three-byte message as the 50th stream byte would need record byte
    // 64: the decoding ends there. As the 49th it takes the count byte.
    Bytes stream(48, 0xFA);
    stream.push_back(0x00);
    stream.push_back(0xB0);
    const auto lastIsCut = DecodeMacroStream(Macro(stream, 50));
    EXPECT_EQ(48u, lastIsCut.size());

    stream = Bytes(47, 0xFA);
    stream.insert(stream.end(), {0x00, 0xB2, 0x05});
    const auto lastFits = DecodeMacroStream(Macro(stream, 50));
    ASSERT_EQ(48u, lastFits.size());
    EXPECT_EQ(Describe(MidiMessage(MIDI_CONTINUOUS_CONTROLLER, 2, 5, 50)), Describe(lastFits.back()));

    // A Program Change as the 50th byte takes the count byte as its data.
    stream = Bytes(49, 0xFA);
    stream.push_back(0xC1);
    const auto programChange = DecodeMacroStream(Macro(stream, 50));
    ASSERT_EQ(50u, programChange.size());
    EXPECT_EQ(Describe(MidiMessage(MIDI_PROGRAM_CHANGE, 1, 50)), Describe(programChange.back()));

    // An unterminated SysEx stops at byte 62.
    const auto sysex = DecodeMacroStream(Macro({0xF0}, 255, 0x01));
    ASSERT_EQ(1u, sysex.size());
    EXPECT_EQ(50u, sysex[0].sysex.size());
}

TEST(MacroStreamEncoding, MessagesBackToBack)
{
    EXPECT_TRUE(EncodeMacroStream({}).empty());
    EXPECT_EQ((Bytes{0xB0, 0x07, 0x40, 0xC1, 0x05}),
              EncodeMacroStream({MidiMessage(MIDI_CONTINUOUS_CONTROLLER, 0, 7, 64),
                                 MidiMessage(MIDI_PROGRAM_CHANGE, 1, 5)}));
    // A message without bytes adds nothing.
    MidiMessage unknown;
    unknown.type = MIDI_MESSAGE_TYPE_COUNT;
    EXPECT_EQ((Bytes{0xFA}), EncodeMacroStream({unknown, MidiMessage(MIDI_START)}));
}

TEST(MacroStreamEncoding, StoresOnlyWholeMessagesThatFit)
{
    // 16 three-byte messages take 48 bytes; a 17th does not fit into 50,
    // and nothing behind it is stored either.
    std::vector<MidiMessage> messages(17, MidiMessage(MIDI_NOTE_ON, 0, 60, 100));
    messages.push_back(MidiMessage(MIDI_START));
    EXPECT_EQ(48u, EncodeMacroStream(messages).size());

    // Exactly 50 bytes fit.
    messages = std::vector<MidiMessage>(25, MidiMessage(MIDI_PROGRAM_CHANGE, 0, 1));
    EXPECT_EQ(50u, EncodeMacroStream(messages).size());

    const MidiMessage longSysex(MIDI_SYSTEM_EXCLUSIVE, Bytes(60, 0x01));
    EXPECT_TRUE(EncodeMacroStream({longSysex, MidiMessage(MIDI_STOP)}).empty());
}

// What the editor writes it reads back as the same messages.
TEST(MacroStreamEncoding, DecodesToTheSameMessages)
{
    const std::vector<MidiMessage> messages = {
        MidiMessage(MIDI_CONTINUOUS_CONTROLLER, 3, 7, 64),
        MidiMessage(MIDI_SYSTEM_EXCLUSIVE, Bytes{0xF0, 0x7D, 0x10, 0xF7}),
        MidiMessage(MIDI_PROGRAM_CHANGE, 15, 127),
        MidiMessage(MIDI_NOTE_OFF, 1, 60, 0),
        MidiMessage(MIDI_PITCH_BEND, 2, 0, 64),
        MidiMessage(Bytes{0xF2, 0x10, 0x20}),
        MidiMessage(MIDI_SONG_SELECT, std::uint8_t{4}),
        MidiMessage(MIDI_START),
        MidiMessage(MIDI_STOP),
        MidiMessage(MIDI_CONTINUE),
    };
    MacroRecord macro;
    macro.SetData(EncodeMacroStream(messages));
    EXPECT_EQ(Describe(messages), Describe(DecodeMacroStream(macro)));
}

} // namespace
