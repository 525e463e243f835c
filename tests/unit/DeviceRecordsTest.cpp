/*
 * Pins down the byte layout of each record the controller stores: scenes, lists, panels with four
 * footswitches, macros and the global options. Most tests load known bytes into a record, call one
 * setter, and diff Bytes() before and after. This shows that each setter touches only its own
 * offsets and writes the expected value there. Other tests cover the memory map of item addresses,
 * which reads Load accepts, which bytes a write sends, how signed and unsigned fields read back,
 * and how list entries, macro streams and names stay inside their bounds.
 */
#include "config/DeviceRecords.h"

#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Distinct, non-zero bytes, so a field read from the wrong offset shows.
Bytes Pattern(std::size_t size, std::uint8_t seed = 0x11)
{
    // Each byte is seed + 3i, wrapping at 256. Because 3 is odd, any 256 consecutive bytes all
    // differ; Pattern(64) begins 0x11, 0x14, 0x17.
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(seed + 3 * i);
    return bytes;
}

template <typename Record>
std::map<std::size_t, int> ChangedBytes(const Record& before, const Record& after)
{
    // Maps each differing offset to its new value, so an empty map means the two records are
    // byte-for-byte equal.
    std::map<std::size_t, int> changed;
    for (std::size_t i = 0; i < Record::RECORD_SIZE; ++i)
        if (before.Bytes()[i] != after.Bytes()[i])
            changed[i] = after.Bytes()[i];
    return changed;
}

// One setter call together with the exact offset-to-value map it must produce; field names the
// case in failure output.
template <typename Record>
struct FieldCase {
    const char* field;
    std::function<void(Record&)> set;
    std::map<std::size_t, int> bytes;
};

// Each setter changes exactly its own bytes of a loaded record.
template <typename Record>
void ExpectFieldOffsets(const Record& loaded, const std::vector<FieldCase<Record>>& cases)
{
    for (const auto& c : cases) {
        // Each case starts from a fresh copy, so one setter's change can neither hide nor fake
        // another's.
        Record edited = loaded;
        c.set(edited);
        EXPECT_EQ(ChangedBytes(loaded, edited), c.bytes) << c.field;
    }
}

TEST(DeviceMemoryMap, ItemAddresses)
{
    // Scenes take 64 bytes each from address 0, and their 128 slots end at 0x2000. Lists and
    // panels take 128 bytes each, 64 of each kind, from 0x2000 and 0x4000. Macros take 64 bytes
    // each from 0x6000.
    EXPECT_EQ(SceneAddress(0), 0x0000);
    EXPECT_EQ(SceneAddress(1), 0x0040);
    EXPECT_EQ(SceneAddress(127), 0x1FC0);
    EXPECT_EQ(ListAddress(0), 0x2000);
    EXPECT_EQ(ListAddress(63), 0x3F80);
    EXPECT_EQ(PanelAddress(0), 0x4000);
    EXPECT_EQ(PanelAddress(63), 0x5F80);
    EXPECT_EQ(MacroAddress(0), 0x6000);
    // Macro 126 takes the 64 bytes just below the global options.
    EXPECT_EQ(MacroAddress(126), 0x7F80);
    // The global options must begin exactly where macro 126 ends: 0x7F80 + 64 = 0x7FC0.
    EXPECT_EQ(MacroAddress(126) + MACRO_RECORD_SIZE, GLOBAL_OPTIONS_ADDRESS);
    // Footswitches lie 14 bytes apart in a panel, the first at offset 49, so footswitch 4 spans 91
    // to 104.
    EXPECT_EQ(FootswitchOffset(1), 49u);
    EXPECT_EQ(FootswitchOffset(2), 63u);
    EXPECT_EQ(FootswitchOffset(3), 77u);
    EXPECT_EQ(FootswitchOffset(4), 91u);
}

TEST(DeviceRecords, OnlyAWholeReadIsTakenAndTheIndexIsStoredInByteTwo)
{
    SceneRecord scene;
    // The pattern's byte 2 was 0x17, but Load puts the slot index there, so GetIndex reads back 5;
    // bytes 0 and 1 keep the pattern.
    ASSERT_TRUE(scene.Load(Pattern(64), 5));
    const auto held = scene.Bytes();
    EXPECT_EQ(scene.GetIndex(), 5);
    EXPECT_EQ(held[0], 0x11);
    EXPECT_EQ(held[1], 0x14);

    // A short or failed read leaves the held copy as it was.
    EXPECT_FALSE(scene.Load(Pattern(63, 0x50), 6));
    // Load accepts only the exact record size; 63, 0 and 65 bytes all fail.
    EXPECT_FALSE(scene.Load({}, 6));
    EXPECT_FALSE(scene.Load(Pattern(65, 0x50), 6));
    EXPECT_EQ(scene.Bytes(), held);

    GlobalOptionsRecord options;
    // The options Load takes no index and accepts only 32 bytes.
    EXPECT_FALSE(options.Load(Pattern(22)));
    EXPECT_TRUE(options.Load(Pattern(32)));
    EXPECT_EQ(options.Bytes()[2], 0x17); // byte 2 of the options is the mode, not an index
}

// The bytes a writer sends cover whole blocks and come from the held record,
// also behind the edit size: the controller gets back what it holds there.
TEST(DeviceRecords, WritesCarryTheWholeHeldRecordInWholeBlocks)
{
    struct Case {
        const char* record;
        std::size_t recordSize;
        std::function<Bytes(const Bytes&)> loadAndWrite;
        std::size_t writeSize;
    };
    const Case cases[] = {
        {"scene", 64, [](const Bytes& b) { SceneRecord r; r.Load(b, 7); return r.BytesToWrite(); }, 64},
        {"list", 128, [](const Bytes& b) { ListRecord r; r.Load(b, 7); return r.BytesToWrite(); }, 128},
        {"panel", 128, [](const Bytes& b) { PanelRecord r; r.Load(b, 7); return r.BytesToWrite(); }, 128},
        {"macro", 64, [](const Bytes& b) { MacroRecord r; r.Load(b, 7); return r.BytesToWrite(); }, 64},
        {"global options", 32, [](const Bytes& b) { GlobalOptionsRecord r; r.Load(b); return r.BytesToWrite(); }, 32},
    };
    for (const Case& c : cases) {
        Bytes expected = Pattern(c.recordSize, 0x21);
        const Bytes written = c.loadAndWrite(expected);
        // Every record except the 32-byte global options gets the slot index 7 in byte 2, so the
        // expected copy gets it too.
        if (c.recordSize != 32)
            expected[2] = 7;
        EXPECT_EQ(written.size() % MEMORY_BLOCK_SIZE, 0u) << c.record;
        EXPECT_EQ(written.size(), c.writeSize) << c.record;
        EXPECT_EQ(written, Bytes(expected.begin(), expected.begin() + c.writeSize)) << c.record;
    }
    // Each edit size rounds up to the whole size of its record.
    EXPECT_EQ(WriteSizeFor(SCENE_EDIT_SIZE), 64u);
    EXPECT_EQ(WriteSizeFor(LIST_EDIT_SIZE), 128u);
    EXPECT_EQ(WriteSizeFor(PANEL_EDIT_SIZE), 128u);
    EXPECT_EQ(WriteSizeFor(GLOBAL_OPTIONS_EDIT_SIZE), 32u);
}

TEST(DeviceRecords, TwoSlotsNeverShareTheirKeptBytes)
{
    SceneRecord scene;
    scene.Load(Pattern(64, 0x30), 3);
    // The second Load replaces every byte, including those past the fields, so nothing of slot 3
    // reaches what is written for slot 4.
    scene.Load(Pattern(64, 0x90), 4);
    const Bytes written = scene.BytesToWrite();
    EXPECT_EQ(written[48], Pattern(64, 0x90)[48]);
    EXPECT_EQ(written[63], Pattern(64, 0x90)[63]);
}

TEST(DeviceRecords, SceneFieldOffsets)
{
    SceneRecord scene;
    scene.Load(Pattern(64), 9);
    // SetExpCc(300) keeps the low eight bits, 300 - 256 = 44. A channel of -1 is stored as 0xFF. A
    // tempo of 120.0 is stored as the float 0x42F00000, least significant byte first.
    ExpectFieldOffsets<SceneRecord>(scene, {
        {"exp cc", [](SceneRecord& r) { r.SetExpCc(300); }, {{35, 44}}},
        {"exp min", [](SceneRecord& r) { r.SetExpMin(1); }, {{36, 1}}},
        {"exp max", [](SceneRecord& r) { r.SetExpMax(2); }, {{37, 2}}},
        {"message type", [](SceneRecord& r) { r.SetMessageType(SCENE_MESSAGE_MACRO); }, {{38, 2}}},
        {"macro id", [](SceneRecord& r) { r.SetMacroId(126); }, {{39, 126}}},
        {"clock", [](SceneRecord& r) { r.SetClockEnable(true); }, {{40, 1}}},
        {"channel", [](SceneRecord& r) { r.SetMidiChannel(-1); }, {{41, 0xFF}}},
        {"tempo", [](SceneRecord& r) { r.SetTempo(120.0); }, {{44, 0}, {45, 0}, {46, 0xF0}, {47, 0x42}}},
    });
    // An all-zero record shows the padding of a name: bytes 3 to 34 hold 32 characters, X and then
    // blanks, while byte 35 stays 0.
    Bytes named(64, 0);
    SceneRecord blank;
    blank.Load(named, 0);
    blank.SetName("X");
    EXPECT_EQ(blank.Bytes()[3], 'X');
    EXPECT_EQ(blank.Bytes()[34], ' ');
    EXPECT_EQ(blank.Bytes()[35], 0);
    EXPECT_EQ(blank.GetName(), "X" + wxString(' ', 31));
}

TEST(DeviceRecords, PanelAndFootswitchFieldOffsets)
{
    PanelRecord panel;
    panel.Load(Pattern(128), 2);
    // Panel fields follow the name at offsets 35 to 41, with the tempo at 44 to 47 and the channel
    // at 48, where MIDI_CHANNEL_USE_DEFAULT is stored as 16.
    ExpectFieldOffsets<PanelRecord>(panel, {
        {"setup enable", [](PanelRecord& r) { r.SetSetupEnable(true); }, {{35, 1}}},
        {"setup id", [](PanelRecord& r) { r.SetSetupMacroId(3); }, {{36, 3}}},
        {"exp cc", [](PanelRecord& r) { r.SetExpCc(4); }, {{37, 4}}},
        {"exp min", [](PanelRecord& r) { r.SetExpMin(5); }, {{38, 5}}},
        {"exp max", [](PanelRecord& r) { r.SetExpMax(6); }, {{39, 6}}},
        {"tap", [](PanelRecord& r) { r.SetTapEnable(true); }, {{40, 1}}},
        {"clock", [](PanelRecord& r) { r.SetClockEnable(true); }, {{41, 1}}},
        {"tempo", [](PanelRecord& r) { r.SetTempo(97.5); }, {{44, 0}, {45, 0}, {46, 0xC3}, {47, 0x42}}},
        {"channel", [](PanelRecord& r) { r.SetMidiChannel(MIDI_CHANNEL_USE_DEFAULT); }, {{48, 16}}},
    });

    struct Field {
        const char* field;
        std::function<void(FootswitchRecord&)> set;
        std::size_t offset;
        int value;
    };
    const Field fields[] = {
        {"message type", [](FootswitchRecord& f) { f.SetMessageType(FOOTSWITCH_MESSAGE_SONG_SELECT); }, 4, 8},
        {"channel", [](FootswitchRecord& f) { f.SetMidiChannel(15); }, 5, 15},
        {"on 0", [](FootswitchRecord& f) { f.SetOnData0(1); }, 6, 1},
        {"on 1", [](FootswitchRecord& f) { f.SetOnData1(2); }, 7, 2},
        {"off 0", [](FootswitchRecord& f) { f.SetOffData0(3); }, 8, 3},
        {"off 1", [](FootswitchRecord& f) { f.SetOffData1(4); }, 9, 4},
        {"action", [](FootswitchRecord& f) { f.SetAction(FOOTSWITCH_ACTION_RADIO); }, 10, 3},
        {"state", [](FootswitchRecord& f) { f.SetState(0); }, 11, 0},
        {"macro on", [](FootswitchRecord& f) { f.SetMacroOn(125); }, 12, 125},
        {"macro off", [](FootswitchRecord& f) { f.SetMacroOff(126); }, 13, 126},
    };
    for (int number = 1; number <= FOOTSWITCH_COUNT; ++number) {
        // Inside each 14-byte footswitch block, the name lies at offsets 1 to 3 and the other
        // fields at 4 to 13.
        const std::size_t base = 49 + 14 * (number - 1);
        for (const Field& f : fields) {
            // Each edit goes through a copy taken with GetFootswitch and stored back with
            // SetFootswitch, and the diff is taken on the panel's own bytes.
            PanelRecord edited = panel;
            FootswitchRecord footswitch = edited.GetFootswitch(number);
            f.set(footswitch);
            edited.SetFootswitch(number, footswitch);
            EXPECT_EQ(ChangedBytes(panel, edited), (std::map<std::size_t, int>{{base + f.offset, f.value}}))
                << "footswitch " << number << " " << f.field;
        }
        // A one-letter name is padded with two blanks to fill the three name bytes.
        PanelRecord named = panel;
        FootswitchRecord footswitch = named.GetFootswitch(number);
        footswitch.SetName("A");
        named.SetFootswitch(number, footswitch);
        EXPECT_EQ(ChangedBytes(panel, named),
                  (std::map<std::size_t, int>{{base + 1, 'A'}, {base + 2, ' '}, {base + 3, ' '}}));
        EXPECT_EQ(named.GetFootswitch(number).GetName(), "A  ");
    }
}

TEST(DeviceRecords, AFootswitchOutsideOneToFourIsAnAssertion)
{
    PanelRecord panel;
    // An index outside 1 to 4 must raise a nonfatal failure carrying this text, and the failed
    // SetFootswitch must leave the panel equal to a default one.
    EXPECT_NONFATAL_FAILURE(panel.GetFootswitch(0), "no such footswitch");
    EXPECT_NONFATAL_FAILURE(panel.SetFootswitch(5, FootswitchRecord()), "no such footswitch");
    EXPECT_EQ(panel.Bytes(), PanelRecord().Bytes());
}

TEST(DeviceRecords, GlobalOptionsFieldOffsets)
{
    GlobalOptionsRecord options;
    options.Load(Pattern(32));
    // None of these setters touches offset 5. The calibration values are 16-bit and stored low
    // byte first: 0x1234 gives 0x34 then 0x12, and 1023 gives 0xFF then 0x03.
    ExpectFieldOffsets<GlobalOptionsRecord>(options, {
        {"mode", [](GlobalOptionsRecord& r) { r.SetMode(EDITOR_MODE_PANEL); }, {{2, 2}}},
        {"scene", [](GlobalOptionsRecord& r) { r.SetLastScene(127); }, {{3, 127}}},
        {"list", [](GlobalOptionsRecord& r) { r.SetLastList(63); }, {{4, 63}}},
        {"panel", [](GlobalOptionsRecord& r) { r.SetLastPanel(62); }, {{6, 62}}},
        {"in", [](GlobalOptionsRecord& r) { r.SetMidiInChannel(0); }, {{7, 0}}},
        {"out", [](GlobalOptionsRecord& r) { r.SetMidiOutChannel(15); }, {{8, 15}}},
        {"favorite", [](GlobalOptionsRecord& r) { r.SetFavoriteScene(100); }, {{9, 100}}},
        {"cal min", [](GlobalOptionsRecord& r) { r.SetExpCalMin(0x1234); }, {{10, 0x34}, {11, 0x12}}},
        {"cal max", [](GlobalOptionsRecord& r) { r.SetExpCalMax(1023); }, {{12, 0xFF}, {13, 0x03}}},
        {"large", [](GlobalOptionsRecord& r) { r.SetLargeDigits(true); }, {{14, 1}}},
        {"linkbox", [](GlobalOptionsRecord& r) { r.SetSceneNamesFromLinkbox(true); }, {{15, 1}}},
        {"favorite tap", [](GlobalOptionsRecord& r) { r.SetFavoriteTap(FAVORITE_TAP_TAP_TEMPO); }, {{16, 1}}},
        {"tap cc enable", [](GlobalOptionsRecord& r) { r.SetTapCcEnable(false); }, {{17, 0}}},
        {"tap cc", [](GlobalOptionsRecord& r) { r.SetTapCc(64); }, {{18, 64}}},
        {"ext 1", [](GlobalOptionsRecord& r) { r.SetExtSwitch1(EXT_SWITCH_TAP_TEMPO); }, {{19, 3}}},
        {"ext 2", [](GlobalOptionsRecord& r) { r.SetExtSwitch2(EXT_SWITCH_MODE_SELECT); }, {{20, 2}}},
    });
}

// Bytes typed signed read 0x80 and above as negative; all others unsigned.
TEST(DeviceRecords, SignedAndUnsignedBytes)
{
    // All-0xFF bytes reveal each field's signedness: a signed byte reads -1, an unsigned one 255,
    // and the 16-bit calibration maximum 0xFFFF.
    Bytes raw(128, 0xFF);
    SceneRecord scene;
    scene.Load(Bytes(raw.begin(), raw.begin() + 64), 0);
    EXPECT_EQ(scene.GetExpCc(), -1);
    EXPECT_EQ(scene.GetMidiChannel(), -1);
    EXPECT_EQ(scene.GetExpMin(), 255);
    EXPECT_EQ(scene.GetMessageType(), 255);
    EXPECT_TRUE(scene.GetClockEnable());

    PanelRecord panel;
    panel.Load(raw, 0);
    EXPECT_EQ(panel.GetMidiChannel(), -1);
    EXPECT_EQ(panel.GetExpCc(), 255);
    EXPECT_EQ(panel.GetFootswitch(1).GetMidiChannel(), 255);
    EXPECT_EQ(panel.GetFootswitch(4).GetMacroOff(), 255);

    GlobalOptionsRecord options;
    options.Load(Bytes(raw.begin(), raw.begin() + 32));
    EXPECT_EQ(options.GetMidiInChannel(), -1);
    EXPECT_EQ(options.GetMidiOutChannel(), -1);
    EXPECT_EQ(options.GetFavoriteScene(), -1);
    EXPECT_EQ(options.GetFavoriteTap(), -1);
    EXPECT_EQ(options.GetExtSwitch1(), -1);
    EXPECT_EQ(options.GetExtSwitch2(), -1);
    EXPECT_EQ(options.GetTapCc(), 255);
    EXPECT_EQ(options.GetExpCalMax(), 0xFFFFu);

    Bytes low(32, 0);
    // 0x80 is the smallest byte value read as negative, giving -128.
    low[9] = 0x80;
    low[14] = 2;
    options.Load(low);
    EXPECT_EQ(options.GetFavoriteScene(), -128);
    EXPECT_TRUE(options.GetLargeDigits()); // any non-zero byte is a set flag
}

TEST(DeviceRecords, TempoIsALittleEndianFloat)
{
    struct Case {
        double bpm;
        Bytes bytes;
    };
    // Single-precision bit patterns stored little endian; for example 400.0 is 0x43C80000, so
    // bytes 44 to 47 are 00 00 C8 43.
    const Case cases[] = {
        {120.0, {0x00, 0x00, 0xF0, 0x42}},
        {97.5, {0x00, 0x00, 0xC3, 0x42}},
        {10.0, {0x00, 0x00, 0x20, 0x41}},
        {400.0, {0x00, 0x00, 0xC8, 0x43}},
        {500.0, {0x00, 0x00, 0xFA, 0x43}},
    };
    for (const Case& c : cases) {
        SceneRecord scene;
        scene.SetTempo(c.bpm);
        EXPECT_EQ(Bytes(scene.Bytes().begin() + 44, scene.Bytes().begin() + 48), c.bytes) << c.bpm;
        // Exact equality holds because each of these tempos has an exact float form.
        EXPECT_EQ(scene.GetTempo(), c.bpm);
    }
    // Stored as the nearest single-precision value.
    PanelRecord panel;
    // 120.123456789 has no exact float form, so the value read back equals its float rounding, not
    // the original double.
    panel.SetTempo(120.123456789);
    EXPECT_EQ(panel.GetTempo(), static_cast<float>(120.123456789));
}

TEST(DeviceRecords, ListEntriesAndCount)
{
    Bytes raw = Pattern(128);
    // The count 4 sits at byte 125 and the entries from byte 3 are 5, 200, 7, 9. The read drops
    // 200, though the count byte still says 4.
    raw[125] = 4;
    raw[3] = 5;
    raw[4] = 200;
    raw[5] = 7;
    raw[6] = 9;
    ListRecord list;
    list.Load(raw, 1);
    EXPECT_EQ(list.GetEntryCount(), 4);
    EXPECT_EQ(list.GetEntries(), (std::vector<int>{5, 7, 9})); // 200 names no scene

    // Writing stores the entries and their number, and leaves the entry bytes
    // behind them as they were.
    list.SetEntries({5, 7, 9});
    EXPECT_EQ(list.Bytes()[125], 3);
    // Byte 6 held 9 in the raw bytes and is left as it was, so the entry bytes read 5, 7, 9, 9.
    EXPECT_EQ(Bytes(list.Bytes().begin() + 3, list.Bytes().begin() + 7), (Bytes{5, 7, 9, 9}));
    EXPECT_EQ(list.Bytes()[7], raw[7]);

    // An empty list only zeroes the count, and byte 3 keeps its old 5.
    list.SetEntries({});
    EXPECT_EQ(list.Bytes()[125], 0);
    EXPECT_EQ(list.Bytes()[3], 5);
    EXPECT_TRUE(list.GetEntries().empty());

    // Each entry keeps only its low eight bits, so -1 becomes 0xFF and 259 becomes 3.
    list.SetEntries({200, -1, 256 + 3});
    EXPECT_EQ(Bytes(list.Bytes().begin() + 3, list.Bytes().begin() + 6), (Bytes{200, 0xFF, 3}));
}

// A count above 90 is taken as 90: nothing behind byte 92 is read as an entry,
// and no write reaches the name or the count with an entry.
TEST(DeviceRecords, ListCountAboveNinetyIsTakenAsNinety)
{
    // Entries occupy bytes 3 to 92, the name 93 to 124 and the count 125. A count of 200 is
    // therefore read as 90 entries of 5.
    Bytes raw(128, 0x05);
    for (std::size_t i = 93; i <= 124; ++i)
        raw[i] = 'N';
    raw[125] = 200;
    ListRecord list;
    list.Load(raw, 0);
    EXPECT_EQ(list.GetEntryCount(), 90);
    EXPECT_EQ(list.GetEntries(), std::vector<int>(90, 5));

    // Of 95 entries only 90 are written, the last at byte 92, and the name bytes stay N.
    list.SetEntries(std::vector<int>(95, 7));
    EXPECT_EQ(list.Bytes()[125], 90);
    EXPECT_EQ(list.Bytes()[92], 7);
    EXPECT_EQ(list.GetName(), wxString('N', 32));
}

TEST(DeviceRecords, MacroStreamAndCount)
{
    // The macro stream occupies bytes 13 to 62, fifty bytes, with its count in byte 63.
    Bytes raw = Pattern(64);
    raw[63] = 200;
    MacroRecord macro;
    macro.Load(raw, 126);
    EXPECT_EQ(macro.GetDataCount(), 50); // a count above 50 is taken as 50
    EXPECT_EQ(macro.GetDataByte(0), raw[13]);
    // GetDataByte reads any index inside the record, so index 50 reaches the count byte itself;
    // outside the record it gives 0.
    EXPECT_EQ(macro.GetDataByte(49), raw[62]);
    EXPECT_EQ(macro.GetDataByte(50), 200); // record byte 63
    EXPECT_EQ(macro.GetDataByte(51), 0);   // behind the record
    EXPECT_EQ(macro.GetDataByte(-1), 0);

    // SetData writes the stream from byte 13, zeroes the rest up to byte 62 and stores the
    // stream's length in byte 63.
    macro.SetData({0xB0, 0x07, 0x40, 0xC1, 0x05});
    EXPECT_EQ(Bytes(macro.Bytes().begin() + 13, macro.Bytes().begin() + 18), (Bytes{0xB0, 0x07, 0x40, 0xC1, 0x05}));
    EXPECT_EQ(Bytes(macro.Bytes().begin() + 18, macro.Bytes().begin() + 63), Bytes(45, 0));
    EXPECT_EQ(macro.Bytes()[63], 5);
    // Bytes 0 to 12 keep the loaded pattern, except byte 2, which Load set to the index 126.
    Bytes head(raw.begin(), raw.begin() + 13);
    head[2] = 126;
    EXPECT_EQ(Bytes(macro.Bytes().begin(), macro.Bytes().begin() + 13), head);

    macro.SetData({});
    EXPECT_EQ(Bytes(macro.Bytes().begin() + 13, macro.Bytes().end()), Bytes(51, 0));

    // Forty-nine bytes end at 13 + 48 = 61, so byte 62 is zeroed.
    macro.SetData(Bytes(49, 0x7F));
    EXPECT_EQ(macro.Bytes()[61], 0x7F);
    EXPECT_EQ(macro.Bytes()[62], 0);
    EXPECT_EQ(macro.Bytes()[63], 49);

    // However long the stream, only bytes 13-63 change and the count stays 50.
    macro.SetData(Bytes(60, 0x11));
    EXPECT_EQ(macro.Bytes()[62], 0x11);
    EXPECT_EQ(macro.Bytes()[63], 50);
    EXPECT_EQ(macro.Bytes()[12], raw[12]);
}

TEST(DeviceRecords, NamesOfEveryKind)
{
    SceneRecord scene;
    ListRecord list;
    MacroRecord macro;
    PanelRecord panel;
    // Scene names are cut to 32 characters. List names are padded to 32 from byte 93. A macro name
    // holds ten characters, so Macro Name X loses its last two and never reaches byte 13, where
    // the stream starts.
    scene.SetName(wxString('S', 40));
    list.SetName("List");
    macro.SetName("Macro Name X");
    panel.SetName(wxString::FromUTF8("Caf\xC3\xA9"));
    EXPECT_EQ(scene.GetName(), wxString('S', 32));
    EXPECT_EQ(scene.Bytes()[35], 0);
    EXPECT_EQ(list.GetName(), "List" + wxString(' ', 28));
    EXPECT_EQ(list.Bytes()[93], 'L');
    EXPECT_EQ(list.Bytes()[125], 0);
    EXPECT_EQ(macro.GetName(), "Macro Name");
    EXPECT_EQ(macro.Bytes()[13], 0);
    // Padding is counted in bytes: Café takes five UTF-8 bytes, so 27 blanks fill the 32.
    EXPECT_EQ(panel.GetName(), wxString::FromUTF8("Caf\xC3\xA9") + wxString(' ', 27));
}

} // namespace
