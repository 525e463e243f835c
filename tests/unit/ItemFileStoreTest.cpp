// What an import stores into the record of the chosen slot: every byte the
// file carries at its offset, names cut at whole UTF-8 characters, and every
// other byte as the record held it.
#include "ItemFileExamples.h"

#include "config/ItemFile.h"

#include "support/RecordBytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace ItemFileExamples;

namespace {

using Bytes = std::vector<uint8_t>;
using tramvel_test::BytesOf;

// Any byte still 0xAA after Store is one that Store left alone.
constexpr uint8_t OLD = 0xAA; // what the record held before

template <class Record>
Record RecordOfOldBytes(int slot)
{
    Record record;
    // The record is loaded from all-OLD bytes for the given slot. The load is expected to succeed,
    // or the later byte comparison would mean nothing.
    EXPECT_TRUE(record.Load(Bytes(Record::RECORD_SIZE, OLD), slot));
    return record;
}

void Put(Bytes& bytes, size_t offset, const std::string& text)
{
    // The text is copied raw, with no terminator, so the caller includes the padding spaces in it.
    std::memcpy(bytes.data() + offset, text.data(), text.size());
}

void PutFloat(Bytes& bytes, size_t offset, float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    // Storing the float's bits low byte first makes the expected bytes little-endian on any host.
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<uint8_t>(bits >> (8 * i));
}

TEST(ItemFileStore, SceneFieldsAtTheirOffsets)
{
    ItemFile::Scene scene = SceneWithEmptyName();
    scene.name = wxString::FromUTF8("Caf\xC3\xA9");
    scene.tempo = static_cast<float>(120.01);
    SceneRecord record = RecordOfOldBytes<SceneRecord>(5);
    ItemFile::Store(scene, record);

    // Byte 2 holds the slot and bytes 3 to 34 the name, padded with spaces: "Café" is 5 bytes plus
    // 27 spaces, 32 in all. Bytes 35 to 41 hold the fields and bytes 44 to 47 the tempo. Bytes 0,
    // 1, 42 and 43 stay OLD.
    Bytes expected(64, OLD);
    expected[2] = 5;
    Put(expected, 3, "Caf\xC3\xA9" + std::string(27, ' '));
    expected[35] = 1;
    expected[36] = 0;
    expected[37] = 127;
    expected[38] = 2;
    expected[39] = 126;
    expected[40] = 1;
    expected[41] = 16;
    PutFloat(expected, 44, static_cast<float>(120.01));
    EXPECT_EQ(BytesOf(record), expected);
}

TEST(ItemFileStore, NamesAreCutAtTheLastWholeCharacterThatFits)
{
    ItemFile::Scene scene;
    // Thirty-one x's and the two-byte é make 33 bytes. The é does not fit in 32, so it is dropped
    // whole and one space pads the field.
    scene.name = wxString::FromUTF8((std::string(31, 'x') + "\xC3\xA9").c_str()); // 33 bytes
    SceneRecord sceneRecord = RecordOfOldBytes<SceneRecord>(0);
    ItemFile::Store(scene, sceneRecord);
    Bytes name(31, 'x');
    name.push_back(' ');
    EXPECT_EQ(Bytes(sceneRecord.Bytes().begin() + 3, sceneRecord.Bytes().begin() + 35), name);

    ItemFile::Macro macro;
    macro.name = wxString::FromUTF8("Caf\xC3\xA9 Cr\xC3\xA8me"); // the è would end at byte 11
    MacroRecord macroRecord = RecordOfOldBytes<MacroRecord>(0);
    ItemFile::Store(macro, macroRecord);
    // The macro name field is 10 bytes (3 to 12). Every multibyte character kept is complete, and
    // what follows is cut.
    EXPECT_EQ(Bytes(macroRecord.Bytes().begin() + 3, macroRecord.Bytes().begin() + 13),
              Bytes({'C', 'a', 'f', 0xC3, 0xA9, ' ', 'C', 'r', 0xC3, 0xA8}));
}

TEST(ItemFileStore, ListEntriesReplaceEveryEntryByte)
{
    ItemFile::List list;
    list.name = "L";
    list.entries = {200, 300, -1};
    ListRecord record = RecordOfOldBytes<ListRecord>(63);
    ItemFile::Store(list, record);

    // 200 is kept, 300 is stored as 44 and -1 as 255. All 90 entry bytes (3 to 92) are written,
    // the unused ones as 0. The name is at 93 to 124, the entry count 3 at 125, and bytes 126 and
    // 127 stay OLD.
    Bytes expected(128, OLD);
    expected[2] = 63;
    expected[3] = 200;
    expected[4] = 44;
    expected[5] = 255;
    for (size_t i = 6; i <= 92; ++i)
        expected[i] = 0;
    Put(expected, 93, "L" + std::string(31, ' '));
    expected[125] = 3;
    EXPECT_EQ(BytesOf(record), expected);
}

TEST(ItemFileStore, MacroMessagesBecomeTheByteStream)
{
    MacroRecord record = RecordOfOldBytes<MacroRecord>(126);
    ItemFile::Store(MacroWithMessages(), record);

    // The 12-byte stream fills the start of bytes 13 to 62, and the rest of those bytes are 0.
    // Byte 63 holds the stream length.
    Bytes expected(64, OLD);
    expected[2] = 126;
    Put(expected, 3, "Intro     ");
    const Bytes stream = {0xB0, 0x07, 0x40, 0xCF, 0x05, 0xFA, 0xF0, 0x7D, 0x01, 0xF7, 0xF3, 0x03};
    for (size_t i = 13; i <= 62; ++i)
        expected[i] = i - 13 < stream.size() ? stream[i - 13] : 0;
    expected[63] = static_cast<uint8_t>(stream.size());
    EXPECT_EQ(BytesOf(record), expected);
}

TEST(ItemFileStore, PanelAndFootswitchFieldsAtTheirOffsets)
{
    PanelRecord record = RecordOfOldBytes<PanelRecord>(7);
    ItemFile::Store(FullPanel(), record);

    // The four footswitch blocks take bytes 49 to 104, each with a 3-byte name. Bytes 42, 43 and
    // 105 onwards stay OLD.
    Bytes expected(128, OLD);
    expected[2] = 7;
    Put(expected, 3, "Stage Left" + std::string(22, ' '));
    expected[35] = 1;  // setup enable
    expected[36] = 42; // setup macro
    expected[37] = 4;
    expected[38] = 10;
    expected[39] = 120;
    expected[40] = 1; // tap
    expected[41] = 0; // clock
    PutFloat(expected, 44, 400);
    expected[48] = 16;
    // Per footswitch from byte 49 + 14 (n - 1): +1 name, +4 type, +5 channel,
    // +6..+9 data, +10 action, +11 state, +12 and +13 macros; +0 stays.
    const struct {
        std::string name;
        int type, channel, on0, on1, off0, off1, action, state, macroOn, macroOff;
    } footswitches[] = {
        {"SW1", 0, 0, 1, 2, 3, 4, 0, 1, 5, 6},
        {"A  ", 1, 15, 10, 20, 30, 40, 1, 0, 50, 60},
        {"   ", 3, 7, 127, 0, 64, 65, 2, 0, 126, 125},
        {"\xC3\x9Cn", 8, 9, 7, 8, 9, 10, 3, 1, 11, 12}, // "Ünï" cut to 3 bytes
    };
    for (int n = 0; n < 4; ++n) {
        const auto& f = footswitches[n];
        const size_t base = 49 + 14 * n;
        Put(expected, base + 1, f.name);
        const int values[] = {f.type, f.channel, f.on0, f.on1, f.off0, f.off1, f.action, f.state, f.macroOn, f.macroOff};
        for (int i = 0; i < 10; ++i)
            expected[base + 4 + i] = static_cast<uint8_t>(values[i]);
    }
    EXPECT_EQ(BytesOf(record), expected);
}

} // namespace
