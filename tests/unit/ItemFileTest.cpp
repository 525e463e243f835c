// The item file on disk: byte-exact golden files of every kind, written from
// values and read back into them, and print-then-read round trips.
#include "ItemFileExamples.h"

#include "config/ItemFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <string>

using namespace ItemFileExamples;

namespace {

// Prints `item` and compares with the golden file byte for byte, then reads
// the golden file and expects `read`.
template <class Item>
void ExpectGolden(const std::string& file, const Item& item, const Item& read)
{
    // The third argument exists because reading a file back can differ from the printed item, as
    // the markup-name scene shows.
    SCOPED_TRACE(file);
    const std::string golden = Golden(file);
    // This stops before comparing if there is no golden text to compare with.
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(ItemFile::Print(item), golden);

    Item fromFile;
    const ItemFile::ReadResult result = ItemFile::Read(golden, fromFile);
    EXPECT_TRUE(result.Accepted());
    EXPECT_FALSE(result.StoppedAtMacroLimit());
    EXPECT_EQ(Describe(fromFile), Describe(read));
}

template <class Item>
void ExpectGolden(const std::string& file, const Item& item)
{
    ExpectGolden(file, item, item);
}

std::size_t LineFeeds(const std::string& text)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// The text of the first `element` in a printed file.
std::string ElementText(const std::string& printed, const std::string& element)
{
    const std::string open = "<" + element + ">";
    const std::size_t start = printed.find(open);
    if (start == std::string::npos)
        return "(none)";
    const std::size_t end = printed.find("</" + element + ">", start);
    return printed.substr(start + open.size(), end - start - open.size());
}

TEST(ItemFileGolden, SceneWithEmptyName)
{
    ExpectGolden("scene_empty_name.kvsc", SceneWithEmptyName());
}

TEST(ItemFileGolden, SceneNameWithMarkupCharacters)
{
    ItemFile::Scene read = SceneWithMarkupName();
    // The printed item is SceneWithMarkupName. Read back, the parser has restored the markup
    // characters, and the name keeps its leading space.
    read.name = " Tom & Jerry's <\"Duo\">";
    ExpectGolden("scene_markup_name.kvsc", SceneWithMarkupName(), read);
}

TEST(ItemFileGolden, ListWithoutEntries)
{
    ExpectGolden("list_empty.kvlc", EmptyList());
}

TEST(ItemFileGolden, ListWithEntriesAndUtf8Name)
{
    ExpectGolden("list_entries.kvlc", ListWithEntries());
}

TEST(ItemFileGolden, MacroWithoutMessages)
{
    ExpectGolden("macro_empty.kvmc", EmptyMacro());
}

TEST(ItemFileGolden, MacroWithMessagesOfSeveralKinds)
{
    ExpectGolden("macro_messages.kvmc", MacroWithMessages());
}

TEST(ItemFileGolden, FullPanel)
{
    ExpectGolden("panel_full.kvpc", FullPanel());
}

TEST(ItemFilePrint, LineCountsOfEveryKind)
{
    EXPECT_EQ(LineFeeds(ItemFile::Print(SceneWithEmptyName())), 15u);
    EXPECT_EQ(LineFeeds(ItemFile::Print(EmptyList())), 8u);
    EXPECT_EQ(LineFeeds(ItemFile::Print(EmptyMacro())), 7u);
    // Each message adds one macro_data line, and MacroWithMessages holds five messages.
    EXPECT_EQ(LineFeeds(ItemFile::Print(MacroWithMessages())), 7u + 5u);
    EXPECT_EQ(LineFeeds(ItemFile::Print(FullPanel())), 60u);
}

TEST(ItemFilePrint, TempoHasSixDecimalsAndAPoint)
{
    const struct {
        double bpm;
        const char* text;
    } cases[] = {
        {120, "120.000000"},  {97.5, "97.500000"},   {10.01, "10.010000"},
        {399.999999, "399.999999"}, {400, "400.000000"}, {0.0000004, "0.000000"},
        {static_cast<float>(120.33), "120.330002"}, // what a float spin value prints
    };
    for (const auto& c : cases) {
        ItemFile::Scene scene;
        scene.tempo = c.bpm;
        EXPECT_EQ(ElementText(ItemFile::Print(scene), "scene_tempo"), c.text) << c.bpm;
    }
}

// The user's locale may use a decimal comma; the file never does.
TEST(ItemFilePrint, TempoIgnoresTheNumericLocale)
{
    // setlocale returns null and leaves the locale unchanged if de_DE.UTF-8 is missing, so the
    // test is skipped. Otherwise the locale is restored before the checks, so a later failure does
    // not leave it set.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "no de_DE.UTF-8 locale on this machine";
    ItemFile::Panel panel;
    panel.tempo = 97.5;
    const std::string printed = ItemFile::Print(panel);
    ItemFile::Panel read;
    const bool accepted = ItemFile::Read(printed, read).Accepted();
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_EQ(ElementText(printed, "panel_tempo"), "97.500000");
    EXPECT_TRUE(accepted);
    EXPECT_EQ(read.tempo, 97.5);
}

TEST(ItemFilePrint, ChoiceWithoutSelectionIsWrittenAsMinusOne)
{
    ItemFile::Scene scene;
    // -1 is printed as it is rather than being clamped to a channel number.
    scene.midiChannel = -1; // a choice with no item selected
    EXPECT_EQ(ElementText(ItemFile::Print(scene), "scene_midi_channel"), "-1");
}

// What the export writes reads back as the same values (tempos to the
// nearest float, names without trailing white space).
TEST(ItemFileRoundTrip, SceneOfDistinctValues)
{
    ItemFile::Scene scene;
    scene.name = wxString::FromUTF8("  \xE2\x82\xAC Ballad & <More>");
    scene.expCc = 21;
    scene.expMin = 22;
    scene.expMax = 23;
    scene.messageType = 1;
    scene.macroId = 24;
    scene.midiChannel = 15;
    scene.tempo = 120.01;
    scene.clockEnable = true;

    ItemFile::Scene read;
    ASSERT_TRUE(ItemFile::Read(ItemFile::Print(scene), read).Accepted());
    // The read tempo goes through a single, so the expected value is rounded the same way before
    // the comparison.
    scene.tempo = static_cast<float>(120.01);
    EXPECT_EQ(Describe(read), Describe(scene));
}

TEST(ItemFileRoundTrip, ListOfNinetyEntries)
{
    ItemFile::List list;
    list.name = "Full";
    for (int i = 0; i < 90; ++i)
        list.entries.push_back((i * 37) % 128);
    ItemFile::List read;
    ASSERT_TRUE(ItemFile::Read(ItemFile::Print(list), read).Accepted());
    EXPECT_EQ(Describe(read), Describe(list));
}

TEST(ItemFileRoundTrip, MacroOfEveryKindUpToTheLimit)
{
    MidiMessage songPosition(MIDI_SONG_POSITION);
    songPosition.data = {0x10, 0x01};
    ItemFile::Macro macro;
    macro.name = "0123456789";
    macro.messages = {
        MidiMessage(MIDI_CONTINUOUS_CONTROLLER, 3, 1, 2),
        MidiMessage(MIDI_PROGRAM_CHANGE, 4, 127),
        MidiMessage(MIDI_NOTE_ON, 5, 60, 100),
        MidiMessage(MIDI_NOTE_OFF, 6, 60, 0),
        MidiMessage(MIDI_PITCH_BEND, 7, 0, 64),
        MidiMessage(MIDI_SYSTEM_EXCLUSIVE, std::vector<uint8_t>{0xF0, 0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E, 0x00, 0xF7}),
        MidiMessage(MIDI_START),
        MidiMessage(MIDI_STOP),
        MidiMessage(MIDI_CONTINUE),
        songPosition,
        MidiMessage(MIDI_SONG_SELECT, 9),
    };
    // 3 + 2 + 3 + 3 + 3 + 9 + 1 + 1 + 1 + 3 + 2 = 31 bytes; six more
    // controllers make 49, the limit.
    for (int i = 0; i < 6; ++i)
        macro.messages.push_back(MidiMessage(MIDI_CONTINUOUS_CONTROLLER, 0, i, i));

    ItemFile::Macro read;
    const ItemFile::ReadResult result = ItemFile::Read(ItemFile::Print(macro), read);
    ASSERT_TRUE(result.Accepted());
    EXPECT_FALSE(result.StoppedAtMacroLimit());
    // A Program Change and a Song Select carry a second data byte of 0 once
    // read from text; they are the same MIDI messages.
    ASSERT_EQ(read.messages.size(), macro.messages.size());
    for (size_t i = 0; i < macro.messages.size(); ++i) {
        EXPECT_EQ(read.messages[i].type, macro.messages[i].type) << i;
        EXPECT_EQ(read.messages[i].ToBytes(), macro.messages[i].ToBytes()) << i;
    }
    EXPECT_EQ(read.name, macro.name);
}

TEST(ItemFileRoundTrip, PanelOfDistinctValues)
{
    ItemFile::Panel panel = FullPanel();
    // 10.3 has no exact single, which is why the expected tempo is cast before the comparison.
    panel.tempo = 10.3;
    ItemFile::Panel read;
    ASSERT_TRUE(ItemFile::Read(ItemFile::Print(panel), read).Accepted());
    panel.tempo = static_cast<float>(10.3);
    EXPECT_EQ(Describe(read), Describe(panel));
}

} // namespace
