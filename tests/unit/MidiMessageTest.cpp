// MidiMessage: the kind constructors, the decoder, value semantics and the
// four encoders.
#include "midi/MidiMessage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Formats each byte as two uppercase hex digits followed by a blank, so a failed comparison prints
// the bytes readably. The buffer of 4 holds "XX " plus the terminating null. An empty vector gives
// an empty string.
std::string Hex(const Bytes& bytes)
{
    std::string text;
    char buf[4];
    for (uint8_t b : bytes) {
        std::snprintf(buf, sizeof buf, "%02X ", b);
        text += buf;
    }
    return text;
}

// The kind constructors keep out-of-range arguments as given: channel 20 stays 20 and data byte
// 0x90 stays 0x90. A default message is an invalid Continuous Controller on channel 0 with empty
// data. The constructors that set fewer than two data bytes still leave data at two entries: {0,
// 0} beside SysEx bytes, {0x90, 0} for a Program Change.
TEST(MidiMessageConstruction, KindConstructorsStoreTheirArgumentsUnchecked)
{
    const MidiMessage empty;
    EXPECT_EQ(empty.type, MIDI_CONTINUOUS_CONTROLLER);
    EXPECT_FALSE(empty.valid);
    EXPECT_TRUE(empty.data.empty());
    EXPECT_TRUE(empty.sysex.empty());
    EXPECT_EQ(empty.channel, 0);

    const MidiMessage start(MIDI_START);
    EXPECT_EQ(start.type, MIDI_START);
    EXPECT_TRUE(start.valid);
    EXPECT_TRUE(start.data.empty());

    const MidiMessage song(MIDI_SONG_SELECT, uint8_t{5});
    EXPECT_EQ(song.data, Bytes({5}));
    EXPECT_TRUE(song.valid);

    const MidiMessage sysex(MIDI_SYSTEM_EXCLUSIVE, Bytes{0x01, 0x02});
    EXPECT_EQ(sysex.sysex, Bytes({0x01, 0x02}));
    EXPECT_EQ(sysex.data, Bytes({0, 0}));
    EXPECT_TRUE(sysex.valid);

    const MidiMessage program(MIDI_PROGRAM_CHANGE, uint8_t{20}, uint8_t{0x90});
    EXPECT_EQ(program.channel, 20);
    EXPECT_EQ(program.data, Bytes({0x90, 0}));

    const MidiMessage added(MIDI_CONTINUOUS_CONTROLLER, 0, 0, 64);
    EXPECT_EQ(added.data, Bytes({0, 64}));
    EXPECT_TRUE(added.valid);
    EXPECT_TRUE(added.sysex.empty());
}

// Copy construction and assignment give the new message its own data and sysex vectors. Writing
// through the copy leaves the original's bytes as they were, while type and valid are carried
// over.
TEST(MidiMessageConstruction, CopiesShareNoStorage)
{
    MidiMessage original(MIDI_SYSTEM_EXCLUSIVE, Bytes{0xF0, 0x01, 0xF7});
    MidiMessage copy(original);
    copy.data[0] = 9;
    copy.sysex.push_back(0x55);
    EXPECT_EQ(original.data, Bytes({0, 0}));
    EXPECT_EQ(original.sysex, Bytes({0xF0, 0x01, 0xF7}));

    MidiMessage assigned;
    assigned = original;
    assigned.sysex.clear();
    EXPECT_EQ(assigned.type, MIDI_SYSTEM_EXCLUSIVE);
    EXPECT_TRUE(assigned.valid);
    EXPECT_EQ(original.sysex.size(), 3u);
}

// One row of the decoder table: the raw bytes given to the MidiMessage(Bytes) constructor, and the
// valid flag, type, channel, data and sysex expected back.
struct DecodeCase {
    const char* what;
    Bytes raw;
    bool valid;
    int type;
    uint8_t channel;
    Bytes data;
    Bytes sysex;
};

// Every rejected input comes back as an invalid Continuous Controller on channel 0 with data {0,
// 0}, except the empty input, whose data stays empty. A controller or song position data byte of
// 0x80 or above becomes 0 by itself, and the other byte is kept. A Program Change takes one data
// byte and ignores any that follow.
TEST(MidiMessageDecoder, DecodesByStatusByte)
{
    const int CC = MIDI_CONTINUOUS_CONTROLLER;
    const DecodeCase cases[] = {
        {"empty", {}, false, CC, 0, {}, {}},
        // The channel kinds, at both ends of their status range.
        {"note off", {0x80, 0x3C, 0x40}, true, MIDI_NOTE_OFF, 0, {0x3C, 0x40}, {}},
        {"note off ch 15", {0x8F, 0x01, 0x02}, true, MIDI_NOTE_OFF, 15, {1, 2}, {}},
        {"note on", {0x90, 0x3C, 0x7F}, true, MIDI_NOTE_ON, 0, {0x3C, 0x7F}, {}},
        {"note on ch 15", {0x9F, 0x3C, 0x7F}, true, MIDI_NOTE_ON, 15, {0x3C, 0x7F}, {}},
        {"note on too short", {0x90, 0x3C}, false, CC, 0, {0, 0}, {}},
        {"controller", {0xB3, 0x07, 0x64}, true, CC, 3, {7, 100}, {}},
        {"controller ch 15", {0xBF, 0x07, 0x64}, true, CC, 15, {7, 100}, {}},
        {"controller data byte 80 becomes 0", {0xB0, 0x07, 0x80}, true, CC, 0, {7, 0}, {}},
        {"controller both data bytes high", {0xB0, 0xFF, 0x80}, true, CC, 0, {0, 0}, {}},
        {"controller too short", {0xB0, 0x07}, false, CC, 0, {0, 0}, {}},
        {"program change", {0xC5, 0x10}, true, MIDI_PROGRAM_CHANGE, 5, {0x10, 0}, {}},
        {"program change ch 15 extra bytes", {0xCF, 0x7F, 0x33}, true, MIDI_PROGRAM_CHANGE, 15,
         {0x7F, 0}, {}},
        {"program change too short", {0xC5}, false, CC, 0, {0, 0}, {}},
        {"pitch bend", {0xE2, 0x00, 0x40}, true, MIDI_PITCH_BEND, 2, {0, 0x40}, {}},
        {"pitch bend ch 15", {0xEF, 0x01, 0x02}, true, MIDI_PITCH_BEND, 15, {1, 2}, {}},
        {"pitch bend too short", {0xE0, 0x00}, false, CC, 0, {0, 0}, {}},
        // System Exclusive takes every byte as it comes.
        {"sysex without F7", {0xF0, 0x01, 0x02}, true, MIDI_SYSTEM_EXCLUSIVE, 0, {0, 0},
         {0xF0, 0x01, 0x02}},
        {"sysex bytes after F7 kept", {0xF0, 0x01, 0xF7, 0x10}, true, MIDI_SYSTEM_EXCLUSIVE, 0,
         {0, 0}, {0xF0, 0x01, 0xF7, 0x10}},
        {"sysex unmasked", {0xF0, 0x90, 0xF7}, true, MIDI_SYSTEM_EXCLUSIVE, 0, {0, 0},
         {0xF0, 0x90, 0xF7}},
        {"sysex F0 alone", {0xF0}, true, MIDI_SYSTEM_EXCLUSIVE, 0, {0, 0}, {0xF0}},
        // The system kinds; trailing bytes are ignored.
        {"start with trailing bytes", {0xFA, 0x00, 0x40}, true, MIDI_START, 0, {0, 0}, {}},
        {"stop", {0xFC}, true, MIDI_STOP, 0, {0, 0}, {}},
        {"continue", {0xFB}, true, MIDI_CONTINUE, 0, {0, 0}, {}},
        {"song position", {0xF2, 0x10, 0x01}, true, MIDI_SONG_POSITION, 0, {0x10, 1}, {}},
        {"song position high byte becomes 0", {0xF2, 0x90, 0x10}, true, MIDI_SONG_POSITION, 0,
         {0, 0x10}, {}},
        {"song position too short", {0xF2, 0x10}, false, CC, 0, {0, 0}, {}},
        {"song select", {0xF3, 0x05, 0x09}, true, MIDI_SONG_SELECT, 0, {5, 0}, {}},
        {"song select too short", {0xF3}, false, CC, 0, {0, 0}, {}},
        // Bytes that begin no kind: no running status, pressure, the rest of
        // the system bytes.
        {"data byte 00", {0x00, 0x40, 0x40}, false, CC, 0, {0, 0}, {}},
        {"data byte 40", {0x40, 0x00}, false, CC, 0, {0, 0}, {}},
        {"data byte 7F", {0x7F, 0x00, 0x00}, false, CC, 0, {0, 0}, {}},
        {"key pressure A0", {0xA0, 0x40, 0x40}, false, CC, 0, {0, 0}, {}},
        {"key pressure AF", {0xAF, 0x40, 0x40}, false, CC, 0, {0, 0}, {}},
        {"channel pressure D0", {0xD0, 0x40, 0x40}, false, CC, 0, {0, 0}, {}},
        {"channel pressure DF", {0xDF, 0x40}, false, CC, 0, {0, 0}, {}},
        {"F1", {0xF1, 0x00, 0x00}, false, CC, 0, {0, 0}, {}},
        {"F4", {0xF4, 0x00, 0x00}, false, CC, 0, {0, 0}, {}},
        {"F5", {0xF5, 0x00, 0x00}, false, CC, 0, {0, 0}, {}},
        {"F6", {0xF6}, false, CC, 0, {0, 0}, {}},
        {"F7", {0xF7}, false, CC, 0, {0, 0}, {}},
        {"F8", {0xF8}, false, CC, 0, {0, 0}, {}},
        {"F9", {0xF9}, false, CC, 0, {0, 0}, {}},
        {"FD", {0xFD}, false, CC, 0, {0, 0}, {}},
        {"FE", {0xFE}, false, CC, 0, {0, 0}, {}},
        {"FF", {0xFF, 0x01, 0x02}, false, CC, 0, {0, 0}, {}},
    };
    // Data and sysex are compared through Hex so a mismatch shows both sides as hex bytes.
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.what);
        const MidiMessage m(c.raw);
        EXPECT_EQ(m.valid, c.valid);
        EXPECT_EQ(m.type, c.type);
        EXPECT_EQ(m.channel, c.channel);
        EXPECT_EQ(Hex(m.data), Hex(c.data));
        EXPECT_EQ(Hex(m.sysex), Hex(c.sysex));
    }
}

// One message with the results expected from ToDisplayString, ToBytes and ToHexString.
// GetByteLength is checked against the size of bytes.
struct EncodeCase {
    const char* what;
    MidiMessage message;
    const char* display;
    Bytes bytes;
    const char* hex;
};

// Takes the message by value and replaces its data. This builds Start, Stop, Continue, Song
// Position and two-byte Song Select messages whose data the kind constructors leave unset.
MidiMessage WithData(MidiMessage m, Bytes data)
{
    m.data = std::move(data);
    return m;
}

// The display text numbers channels from 1 (channel 15 shows as "Ch. 16"). The hex text prints
// bytes without leading zeros, separated by ", ". The hex text can hold more than ToBytes: a
// Program Change prints "CF, 7F, 0" but encodes 2 bytes. A Song Select with data {5, 64} prints
// "F3, 5, 40" but encodes {F3, 05}. Type 11 gives empty results from every encoder.
TEST(MidiMessageEncoders, WorkedResults)
{
    const EncodeCase cases[] = {
        {"controller", MidiMessage(MIDI_CONTINUOUS_CONTROLLER, 0, 7, 100),
         "Continuous Controller Ch. 1 7 100", {0xB0, 0x07, 0x64}, "B0, 7, 64"},
        {"program change", MidiMessage(MIDI_PROGRAM_CHANGE, 15, 127), "Program Change Ch. 16 127",
         {0xCF, 0x7F}, "CF, 7F, 0"},
        {"note on", MidiMessage(MIDI_NOTE_ON, 9, 60, 127), "Note On Ch. 10 60 127",
         {0x99, 0x3C, 0x7F}, "99, 3C, 7F"},
        {"note off", MidiMessage(MIDI_NOTE_OFF, 2, 60, 0), "Note Off Ch. 3 60 0",
         {0x82, 0x3C, 0x00}, "82, 3C, 0"},
        {"pitch bend", MidiMessage(MIDI_PITCH_BEND, 1, 0, 64), "Pitch Bend Ch. 2 0 64",
         {0xE1, 0x00, 0x40}, "E1, 0, 40"},
        {"sysex", MidiMessage(MIDI_SYSTEM_EXCLUSIVE, Bytes{0xF0, 0x01, 0x02, 0xF7}),
         "System Exclusive", {0xF0, 0x01, 0x02, 0xF7}, "F0, 1, 2, F7"},
        {"sysex without F7", MidiMessage(MIDI_SYSTEM_EXCLUSIVE, Bytes{0xF0, 0x7D}),
         "System Exclusive", {0xF0, 0x7D}, "F0, 7D"},
        {"sysex empty", MidiMessage(MIDI_SYSTEM_EXCLUSIVE, Bytes{}), "System Exclusive", {}, ""},
        {"start without data", MidiMessage(MIDI_START), "Start", {0xFA}, "FA"},
        {"start with data", WithData(MidiMessage(MIDI_START), {0, 64}), "Start", {0xFA}, "FA"},
        {"stop without data", MidiMessage(MIDI_STOP), "Stop", {0xFC}, "FC"},
        {"stop with data", WithData(MidiMessage(MIDI_STOP), {0, 64}), "Stop", {0xFC}, "FC"},
        {"continue without data", MidiMessage(MIDI_CONTINUE), "Continue", {0xFB}, "FB"},
        {"continue with data", WithData(MidiMessage(MIDI_CONTINUE), {0, 64}), "Continue", {0xFB},
         "FB"},
        {"song position", WithData(MidiMessage(MIDI_SONG_POSITION), {16, 1}), "Song Position 16 1",
         {0xF2, 0x10, 0x01}, "F2, 10, 1"},
        {"song select one byte", MidiMessage(MIDI_SONG_SELECT, uint8_t{5}), "Song Select 5",
         {0xF3, 0x05}, "F3, 5"},
        {"song select two bytes", WithData(MidiMessage(MIDI_SONG_SELECT), {5, 64}), "Song Select 5",
         {0xF3, 0x05}, "F3, 5, 40"},
        // Data bytes are written unmasked and printed unsigned.
        {"high data bytes", MidiMessage(MIDI_CONTINUOUS_CONTROLLER, 0, 0x90, 0xFF),
         "Continuous Controller Ch. 1 144 255", {0xB0, 0x90, 0xFF}, "B0, 90, FF"},
        {"unknown type", MidiMessage(11), "", {}, ""},
    };
    for (const EncodeCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.message.ToDisplayString(), wxString(c.display));
        EXPECT_EQ(Hex(c.message.ToBytes()), Hex(c.bytes));
        EXPECT_EQ(c.message.ToHexString(), wxString(c.hex));
        EXPECT_EQ(c.message.GetByteLength(), static_cast<int>(c.bytes.size()));
    }
}

// Messages of every kind and every shape, as the controller's stream, files
// and the editor make them: the encoders read only the bytes a message holds
// (a missing data byte counts as 0) and the length always matches the bytes.
// Under the sanitizers a read past the data fails here.
TEST(MidiMessageEncoders, SafeForEveryKindAndShape)
{
    // Types run from -1 to MIDI_MESSAGE_TYPE_COUNT inclusive, so one out-of-range value on each
    // side is covered. Each type is tried with 0 to 3 data bytes and 0 to 2 sysex bytes.
    for (int type = -1; type <= MIDI_MESSAGE_TYPE_COUNT; ++type) {
        for (size_t dataSize = 0; dataSize <= 3; ++dataSize) {
            for (size_t sysexSize = 0; sysexSize <= 2; ++sysexSize) {
                SCOPED_TRACE(testing::Message() << "type " << type << ", " << dataSize
                                                << " data bytes, " << sysexSize << " sysex bytes");
                MidiMessage m(type);
                m.channel = 3;
                m.data.assign(dataSize, 0x11);
                // Asks for capacity to equal size, so that under the sanitizers a read past the
                // last held byte falls outside the allocation.
                m.data.shrink_to_fit();
                m.sysex.assign(sysexSize, 0xF0);
                m.sysex.shrink_to_fit();

                const Bytes bytes = m.ToBytes();
                EXPECT_EQ(m.GetByteLength(), static_cast<int>(bytes.size()));
                // After the status byte, a non-SysEx encoding holds the message's own data bytes
                // (0x11), then 0 for each one it lacks. SysEx is skipped because its bytes come
                // from sysex, not data.
                for (size_t i = 1; i < bytes.size() && type != MIDI_SYSTEM_EXCLUSIVE; ++i)
                    EXPECT_EQ(bytes[i], i <= dataSize ? 0x11 : 0) << "byte " << i;
                (void)m.ToDisplayString();
                (void)m.ToHexString();
            }
        }
    }
    // With no data, a Program Change displays its value as 0.
    MidiMessage program(MIDI_PROGRAM_CHANGE);
    EXPECT_EQ(program.ToDisplayString(), "Program Change Ch. 1 0");
    // The one-byte constructor gives data {9}. ToBytes and the display text fill the missing
    // second byte with 0, but the hex text prints only the two bytes held: "E0, 9".
    MidiMessage bend(MIDI_PITCH_BEND, uint8_t{9});
    EXPECT_EQ(Hex(bend.ToBytes()), Hex({0xE0, 0x09, 0x00}));
    EXPECT_EQ(bend.ToDisplayString(), "Pitch Bend Ch. 1 9 0");
    EXPECT_EQ(bend.ToHexString(), "E0, 9");
}

// A SysEx counts as well formed only as F0, then bytes below 0x80, then a single F7 as the last
// byte. {F0, F7} with nothing between qualifies.
TEST(MidiMessageSysEx, WellFormedIsF0DataBytesF7)
{
    const struct {
        Bytes bytes;
        bool wellFormed;
    } cases[] = {
        {{0xF0, 0x7D, 0x00, 0x00, 0xF7}, true},
        {{0xF0, 0xF7}, true},
        {{0xF0, 0x7F, 0xF7}, true},
        {{}, false},
        {{0xF0}, false},
        {{0xF7}, false},
        {{0xF0, 0x01, 0x02}, false},       // no F7: the reader runs on into the next message
        {{0x01, 0x02, 0xF7}, false},       // no F0: the reader passes it over
        {{0xF0, 0x01, 0xF7, 0x02}, false}, // bytes behind the F7 would be dropped
        {{0xF0, 0x01, 0xF7, 0xF7}, false},
        {{0xF0, 0x80, 0xF7}, false},       // a status byte inside
        {{0xFF, 0xFF}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MidiMessage::IsWellFormedSysEx(c.bytes), c.wellFormed) << Hex(c.bytes);
}

} // namespace
