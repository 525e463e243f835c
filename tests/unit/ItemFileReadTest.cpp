// Reading item files: how element texts become values, the set-list and
// macro fields, how elements are found, the file's encoding, and every
// file that is refused without anything being used.
#include "ItemFileExamples.h"

#include "config/ItemFile.h"

#include "support/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/log.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

using namespace ItemFileExamples;

namespace {

using Bytes = std::vector<uint8_t>;

// A scene file whose data element holds `fields` after the name element.
std::string SceneFile(const std::string& fields, const std::string& name = "<scene_name>S</scene_name>")
{
    // The default name element is the data element's first child, which Read takes as the name
    // whatever its tag. Passing an empty name moves the first field into that place instead.
    return "<tramvel_scene><tramvel_scene_data>" + name + fields +
           "</tramvel_scene_data><tramvel_scene_notes> </tramvel_scene_notes></tramvel_scene>";
}

// These are all eight fields a scene needs, so any name plus this string is accepted. Cutting it
// just before one tag makes that tag the first missing field, as the refusal cases do with
// scene_tempo.
const std::string ALL_SCENE_FIELDS = "<scene_exp_cc>1</scene_exp_cc><scene_exp_min>2</scene_exp_min>"
                                     "<scene_exp_max>3</scene_exp_max><scene_message_type>1</scene_message_type>"
                                     "<scene_macro_id>5</scene_macro_id><scene_midi_channel>6</scene_midi_channel>"
                                     "<scene_tempo>120.5</scene_tempo><scene_clock_enable>true</scene_clock_enable>";

// The list's name comes before the caller's text, so each case only has to spell out the list_data
// element or leave it out.
std::string ListFile(const std::string& listData)
{
    return "<tramvel_list><tramvel_list_data><list_name>L</list_name>" + listData +
           "</tramvel_list_data></tramvel_list>";
}

// Each text becomes its own macro_data element, in order. An empty vector gives a macro that
// carries only its name.
std::string MacroFile(const std::vector<std::string>& texts)
{
    std::string file = "<tramvel_macro><tramvel_macro_data><macro_name>M</macro_name>";
    for (const std::string& text : texts)
        file += "<macro_data>" + text + "</macro_data>";
    return file + "</tramvel_macro_data></tramvel_macro>";
}

// Worked numbers: 300 is 256 + 44, so 44; -1 wraps to 255 and -129 to 127. The largest 64-bit
// value has a low byte of 255, and anything beyond that range reads as 0. Reading stops at the
// first character that is not a digit, so "12abc" gives 12, "1.9" gives 1 and "0x10" gives 0.
TEST(ReadXmlValue, ByteIsTheLowEightBitsOfTheLeadingDecimal)
{
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"0", 0},        {"127", 127},   {"255", 255}, {"256", 0},   {"300", 44},  {"-1", 255},
        {"-129", 127},   {"12abc", 12},  {" 7", 7},    {"\t\n12", 12}, {"7 ", 7},  {"+5", 5},
        {"007", 7},      {"1.9", 1},     {"abc", 0},   {"", 0},       {" ", 0},   {"-", 0},
        {"0x10", 0},     {"9223372036854775807", 255}, {"9223372036854775808", 0},
        {"-9223372036854775808", 0}, {"99999999999999999999", 0},
    };
    // The text is printed in quotes so that a failing whitespace case can be told apart from an
    // empty one.
    for (const auto& c : cases)
        EXPECT_EQ(ItemFile::ReadXmlByte(c.text), c.value) << '"' << c.text << '"';
}

// The comparison is case-sensitive and does no trimming, so every near miss, including surrounding
// spaces, reads as false.
TEST(ReadXmlValue, FlagIsSetOnlyByExactlyTrue)
{
    EXPECT_TRUE(ItemFile::ReadXmlFlag("true"));
    for (const char* text : {"True", "TRUE", " true", "true ", "1", "yes", "on", "", "truex"})
        EXPECT_FALSE(ItemFile::ReadXmlFlag(text)) << '"' << text << '"';
}

// A comma ends the number whatever the locale, so "1,5" gives 1. A hexadecimal float such as 0x1p3
// gives 8. Anything not finite as a single, such as nan, inf, or 1e39 beyond about 3.4e38, reads
// as 0.
TEST(ReadXmlValue, FloatIsTheLeadingDecimalToTheNearestSingle)
{
    const struct {
        const char* text;
        float value;
    } cases[] = {
        {"120.500000", 120.5f}, {"120", 120.0f}, {"120.01", 120.01f}, {" 1.5", 1.5f},
        {"97.5xyz", 97.5f}, {"1,5", 1.0f}, {"1.000,5", 1.0f}, {"-25", -25.0f}, {"2.5e1", 25.0f},
        {"3.4e38", 3.4e38f}, {"0x1p3", 8.0f}, {"abc", 0}, {"", 0}, {".", 0},
        // No number a tempo could be.
        {"nan", 0}, {"NAN", 0}, {"-nan", 0}, {"inf", 0}, {"-infinity", 0}, {"1e999", 0}, {"1e39", 0},
        {"-1e39", 0}, {"1e-999", 0},
    };
    for (const auto& c : cases) {
        const float read = ItemFile::ReadXmlFloat(c.text);
        // The finiteness check makes a NaN result fail with its own message rather than only
        // through the equality below.
        EXPECT_TRUE(std::isfinite(read)) << '"' << c.text << '"';
        EXPECT_EQ(read, c.value) << '"' << c.text << '"';
    }
}

TEST(ItemFileRead, SceneFieldsUseTheValueRules)
{
    // Each field goes through the value rules: 300 becomes 44, -1 becomes 255, " 12abc " gives 12,
    // "x" and the empty element give 0, nan gives tempo 0, and "True" is not a set flag. A message
    // type of 7 is kept as it is.
    const std::string file = SceneFile(
        "<scene_exp_cc>300</scene_exp_cc><scene_exp_min>-1</scene_exp_min><scene_exp_max> 12abc </scene_exp_max>"
        "<scene_message_type>7</scene_message_type><scene_macro_id>x</scene_macro_id>"
        "<scene_midi_channel/><scene_tempo>nan</scene_tempo><scene_clock_enable>True</scene_clock_enable>");
    ItemFile::Scene scene;
    ASSERT_TRUE(ItemFile::Read(file, scene).Accepted());
    EXPECT_EQ(Describe(scene), "name \"S\" exp 44 255 12 type 7 macro 0 channel 0 tempo 0 clock 0");
}

TEST(ItemFileRead, ListDataFields)
{
    // This builds "1, 2, ..., 91" with no trailing comma, one entry more than the record holds.
    std::string ninetyOne;
    for (int i = 1; i <= 91; ++i)
        ninetyOne += std::to_string(i) + (i < 91 ? ", " : "");
    std::vector<int> ninety;
    for (int i = 1; i <= 90; ++i)
        ninety.push_back(i);

    // Entries are split at commas and each piece is read by its leading decimal. An empty piece
    // between two commas is 0, and a lone comma gives one entry 0 for the empty text before it.
    const struct {
        std::string listData;
        std::vector<int> entries;
    } cases[] = {
        {"<list_data/>", {}},
        {"<list_data></list_data>", {}},
        {"<list_data>1, 2, 3</list_data>", {1, 2, 3}},
        {"<list_data>1,2,3</list_data>", {1, 2, 3}},
        {"<list_data>1,,2</list_data>", {1, 0, 2}},  // two commas in a row: an entry 0
        {"<list_data>1, 2,</list_data>", {1, 2}},    // a comma at the end: nothing
        {"<list_data>200, 300, -1</list_data>", {200, 300, -1}}, // not limited to the scenes
        {"<list_data> 7x, y</list_data>", {7, 0}},
        {"<list_data>,</list_data>", {0}},
        {"<list_data>" + ninetyOne + "</list_data>", ninety}, // the record holds 90
    };
    for (const auto& c : cases) {
        // The trace is cut to 40 characters because the ninety-one-entry case would flood the
        // output.
        SCOPED_TRACE(c.listData.substr(0, 40));
        ItemFile::List list;
        ASSERT_TRUE(ItemFile::Read(ListFile(c.listData), list).Accepted());
        EXPECT_EQ(list.entries, c.entries);
    }
}

TEST(ItemFileRead, MacroDataElements)
{
    const MidiMessage cc(MIDI_CONTINUOUS_CONTROLLER, 0, 7, 64);
    // Bytes are hexadecimal, in either case and with or without 0x. The status byte fixes the
    // message length: three bytes for a controller, two for a Program Change, one for FA, and up
    // to F7 for System Exclusive. An element that does not make a valid message is skipped and
    // reading goes on.
    const struct {
        std::vector<std::string> texts;
        std::vector<Bytes> messages;
    } cases[] = {
        {{}, {}},
        {{"B0, 7, 40"}, {{0xB0, 0x07, 0x40}}},
        {{"b0,0x7,40"}, {{0xB0, 0x07, 0x40}}},
        {{"B0, 7, 40, 99, 12"}, {{0xB0, 0x07, 0x40}}}, // extra bytes are dropped
        {{"B0, FF, 40"}, {{0xB0, 0x00, 0x40}}},        // a data byte of 80 or more is 0
        {{"C3, 5"}, {{0xC3, 0x05}}},
        {{"FA"}, {{0xFA}}},
        {{"F0, 7D, 1, F7"}, {{0xF0, 0x7D, 0x01, 0xF7}}},
        {{"F0, F7"}, {{0xF0, 0xF7}}},
        // Not valid: passed over, the next element is still read.
        {{"", "B0", "70, 1, 2", "F1", "F4", "FF", "FA"}, {{0xFA}}},
        // System Exclusive that a macro record would not carry intact.
        {{"F0, 7D, 1", "F0, 7D, 80, F7", "F0, 7D, F7, 90, 1, 2", "F0", "FC"}, {{0xFC}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.texts));
        ItemFile::Macro macro;
        const ItemFile::ReadResult result = ItemFile::Read(MacroFile(c.texts), macro);
        ASSERT_TRUE(result.Accepted());
        // Every case stays far below 49 bytes, so none of them reaches the limit.
        EXPECT_FALSE(result.StoppedAtMacroLimit());
        std::vector<Bytes> messages;
        for (const MidiMessage& message : macro.messages)
            messages.push_back(message.ToBytes());
        EXPECT_EQ(messages, c.messages);
    }
}

TEST(ItemFileRead, MacroStopsAtTheElementThatWouldPassFortyNineBytes)
{
    // Sixteen controllers of three bytes each fill 48 of the 49 bytes a macro may hold.
    const std::vector<std::string> sixteenControllers(16, "B0, 7, 40"); // 48 bytes
    auto withTail = [&](std::vector<std::string> tail) {
        std::vector<std::string> texts = sixteenControllers;
        texts.insert(texts.end(), tail.begin(), tail.end());
        return texts;
    };
    // limitElement is the zero-based index of the element that would have passed 49 bytes, or -1
    // if none did. Adding FA reaches exactly 49 and is kept. "C0, 1" would make 50, so reading
    // stops at index 16 and nothing after it is taken.
    const struct {
        std::vector<std::string> texts;
        size_t taken;
        int limitElement;
    } cases[] = {
        {withTail({"FA"}), 17, -1},               // exactly 49
        {withTail({"C0, 1"}), 16, 16},            // 50: the Program Change and all after it go
        {withTail({"C0, 1", "FA", "FB"}), 16, 16},
        {withTail({"", "F1", "C0, 1"}), 16, 18},  // elements passed over still count
        {withTail({"FA", "FB"}), 17, 17},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.texts.size() << " elements");
        ItemFile::Macro macro;
        const ItemFile::ReadResult result = ItemFile::Read(MacroFile(c.texts), macro);
        ASSERT_TRUE(result.Accepted());
        EXPECT_EQ(macro.messages.size(), c.taken);
        EXPECT_EQ(result.macroLimitElement, c.limitElement);
        // -1 means that no element was stopped, which is the only case where StoppedAtMacroLimit
        // is false.
        EXPECT_EQ(result.StoppedAtMacroLimit(), c.limitElement >= 0);
    }

    // A System Exclusive message alone longer than the limit.
    std::string sysex = "F0";
    // F0 plus 48 data bytes plus F7 is 50 bytes, too many for one message. Element 0 is therefore
    // the limit and nothing is taken.
    for (int i = 0; i < 48; ++i)
        sysex += ", 1";
    ItemFile::Macro macro;
    EXPECT_EQ(ItemFile::Read(MacroFile({sysex + ", F7"}), macro).macroLimitElement, 0);
    EXPECT_TRUE(macro.messages.empty());
    // Dropping one ", 1" leaves F0, 47 data bytes and F7, exactly 49 bytes, which is accepted as a
    // single message.
    EXPECT_EQ(ItemFile::Read(MacroFile({sysex.substr(0, sysex.size() - 3) + ", F7"}), macro).macroLimitElement, -1);
    ASSERT_EQ(macro.messages.size(), 1u);
    EXPECT_EQ(macro.messages[0].GetByteLength(), 49);
}

TEST(ItemFileRead, TheFirstChildOfTheDataElementIsTheNameWhateverItsTag)
{
    ItemFile::Scene scene;
    ASSERT_TRUE(ItemFile::Read(SceneFile(ALL_SCENE_FIELDS, "<title>Any Tag</title>"), scene).Accepted());
    EXPECT_EQ(scene.name, "Any Tag");

    // A field in the name's place is the name, and then the field is missing.
    const ItemFile::ReadResult result = ItemFile::Read(SceneFile(ALL_SCENE_FIELDS, ""), scene);
    EXPECT_EQ(result.refusal, ItemFile::Refusal::MissingField);
    EXPECT_EQ(result.missingElement, "scene_exp_cc");
}

// Read keeps the name exactly as written. Padding is kept, an empty element gives an empty name,
// and a long name is left whole here because it is only cut when stored into the 32-byte field.
TEST(ItemFileRead, NamesAreTakenWhole)
{
    const std::string fortyCharacters = "0123456789012345678901234567890123456789";
    ItemFile::Scene scene;
    ASSERT_TRUE(ItemFile::Read(SceneFile(ALL_SCENE_FIELDS, "<scene_name>" + fortyCharacters + "</scene_name>"), scene)
                    .Accepted());
    EXPECT_EQ(scene.name, fortyCharacters);

    ASSERT_TRUE(ItemFile::Read(SceneFile(ALL_SCENE_FIELDS, "<scene_name>  padded  </scene_name>"), scene).Accepted());
    EXPECT_EQ(scene.name, "  padded  ");

    ASSERT_TRUE(ItemFile::Read(SceneFile(ALL_SCENE_FIELDS, "<scene_name/>"), scene).Accepted());
    EXPECT_EQ(scene.name, "");

    // Entities and character references are the parser's.
    ASSERT_TRUE(ItemFile::Read(SceneFile(ALL_SCENE_FIELDS, "<n>&amp;&lt;&#233;&#x20AC;</n>"), scene).Accepted());
    // &amp; and &lt; become & and <, &#233; becomes é and &#x20AC; becomes €, compared here as
    // UTF-8.
    EXPECT_EQ(scene.name, wxString::FromUTF8("&<\xC3\xA9\xE2\x82\xAC"));
}

TEST(ItemFileRead, FieldsStandInAnyOrderAndTheFirstOfANameCounts)
{
    // Of the two scene_exp_cc elements, the first (5) wins over 99. Tags are matched
    // case-sensitively, so Scene_Tempo does not replace 200, and the unknown <other> element is
    // skipped.
    const std::string file =
        SceneFile("<scene_clock_enable>true</scene_clock_enable><scene_tempo>200</scene_tempo>"
                  "<scene_midi_channel>9</scene_midi_channel><other>x</other><scene_macro_id>8</scene_macro_id>"
                  "<scene_message_type>2</scene_message_type><scene_exp_max>7</scene_exp_max>"
                  "<scene_exp_min>6</scene_exp_min><scene_exp_cc>5</scene_exp_cc><scene_exp_cc>99</scene_exp_cc>"
                  "<Scene_Tempo>1</Scene_Tempo>");
    ItemFile::Scene scene;
    ASSERT_TRUE(ItemFile::Read(file, scene).Accepted());
    EXPECT_EQ(Describe(scene), "name \"S\" exp 5 6 7 type 2 macro 8 channel 9 tempo 200 clock 1");
}

TEST(ItemFileRead, OnlyTheRootAndDataElementsOfTheKindCount)
{
    // Notes are not needed; other top-level and root children are ignored,
    // and the first root of the kind counts.
    const std::string file = "<?xml version=\"1.0\"?><!-- note --><other/><tramvel_list>"
                             "<tramvel_list_notes/><tramvel_list_data a=\"1\"><list_name>First</list_name>"
                             "<list_data>4</list_data></tramvel_list_data></tramvel_list>"
                             "<tramvel_list><tramvel_list_data><list_name>Second</list_name>"
                             "<list_data>5</list_data></tramvel_list_data></tramvel_list>";
    ItemFile::List list;
    ASSERT_TRUE(ItemFile::Read(file, list).Accepted());
    EXPECT_EQ(list.name, "First");
    EXPECT_EQ(list.entries, std::vector<int>{4});
}

// What the user chose is not an item file of the kind, or not one the
// editor can take: nothing of it is used.
TEST(ItemFileRead, RefusedFilesChangeNothing)
{
    using ItemFile::Refusal;
    // Each case is refused, for the reason noted: a panel file read as a scene, a root spelled in
    // another case, or a root nested inside <x> cannot be found. Half a file, an unquoted
    // attribute, a character reference past U+10FFFF and plain text are not XML.
    const std::string scene = Golden("scene_empty_name.kvsc");
    const struct {
        std::string file;
        Refusal refusal;
        std::string missing;
    } cases[] = {
        {"", Refusal::NoRootElement, ""},
        {"   \n", Refusal::NoRootElement, ""},
        {Golden("panel_full.kvpc"), Refusal::NoRootElement, ""},
        {"<Tramvel_Scene><tramvel_scene_data><scene_name/></tramvel_scene_data></Tramvel_Scene>",
         Refusal::NoRootElement, ""},
        {"<x><tramvel_scene><tramvel_scene_data><scene_name/></tramvel_scene_data></tramvel_scene></x>",
         Refusal::NoRootElement, ""},
        {scene.substr(0, scene.size() / 2), Refusal::NotXml, ""},
        {"<tramvel_scene><tramvel_scene_data x=1/></tramvel_scene>", Refusal::NotXml, ""},
        {"<tramvel_scene>&#x110000;</tramvel_scene>", Refusal::NotXml, ""},
        {"plain text", Refusal::NotXml, ""},
        {"<tramvel_scene><tramvel_scene_notes> </tramvel_scene_notes></tramvel_scene>", Refusal::NoDataElement, ""},
        {"<tramvel_scene><tramvel_scene_data/></tramvel_scene>", Refusal::EmptyDataElement, ""},
        {"<tramvel_scene><tramvel_scene_data> \n\t</tramvel_scene_data></tramvel_scene>", Refusal::EmptyDataElement,
         ""},
        {SceneFile(""), Refusal::MissingField, "scene_exp_cc"},
        {SceneFile(ALL_SCENE_FIELDS.substr(0, ALL_SCENE_FIELDS.find("<scene_tempo>"))), Refusal::MissingField,
         "scene_tempo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.substr(0, 60));
        // Reading starts from a scene filled with known values, so any field that a refused read
        // wrote would show up in the Describe comparison below.
        ItemFile::Scene read = SceneWithMarkupName();
        const ItemFile::ReadResult result = ItemFile::Read(c.file, read);
        EXPECT_EQ(result.refusal, c.refusal);
        EXPECT_FALSE(result.Accepted());
        EXPECT_EQ(result.missingElement, c.missing);
        EXPECT_EQ(Describe(read), Describe(SceneWithMarkupName()));
    }
}

TEST(ItemFileRead, EveryKindNeedsItsFields)
{
    // The list starts with entries so the comparison shows that a refusal leaves them in place.
    ItemFile::List list = ListWithEntries();
    const ItemFile::ReadResult listResult =
        ItemFile::Read("<tramvel_list><tramvel_list_data><list_name>L</list_name></tramvel_list_data></tramvel_list>",
                       list);
    EXPECT_EQ(listResult.refusal, ItemFile::Refusal::MissingField);
    EXPECT_EQ(listResult.missingElement, "list_data");
    EXPECT_EQ(Describe(list), Describe(ListWithEntries()));

    // Removing the panel's final field, including its tabs and newline, shows that fields are
    // required up to the last footswitch. The ASSERT_NE catches a golden file that no longer holds
    // that exact line.
    std::string panelFile = Golden("panel_full.kvpc");
    const std::string last = "\t\t<footswitch_4_macro_off>12</footswitch_4_macro_off>\n";
    ASSERT_NE(panelFile.find(last), std::string::npos);
    panelFile.erase(panelFile.find(last), last.size());
    ItemFile::Panel panel;
    const ItemFile::ReadResult panelResult = ItemFile::Read(panelFile, panel);
    EXPECT_EQ(panelResult.refusal, ItemFile::Refusal::MissingField);
    EXPECT_EQ(panelResult.missingElement, "footswitch_4_macro_off");

    // A macro may have no messages at all; its name is what it needs.
    ItemFile::Macro macro = MacroWithMessages();
    EXPECT_TRUE(ItemFile::Read(MacroFile({}), macro).Accepted());
    EXPECT_TRUE(macro.messages.empty());
    // A macro needs only its name, so an empty data element is refused even though messages are
    // optional.
    EXPECT_EQ(ItemFile::Read("<tramvel_macro><tramvel_macro_data/></tramvel_macro>", macro).refusal,
              ItemFile::Refusal::EmptyDataElement);
}

TEST(ItemFileRead, FilesLargerThanAnyExportAreRefused)
{
    const std::string scene = Golden("scene_empty_name.kvsc");
    // Trailing spaces after the root are plain XML whitespace, so this file is exactly
    // MAX_FILE_SIZE bytes and still accepted. One byte more is refused as TooLarge.
    std::string padded = scene + std::string(ItemFile::MAX_FILE_SIZE - scene.size(), ' ');
    ItemFile::Scene read;
    EXPECT_TRUE(ItemFile::Read(padded, read).Accepted());
    padded += ' ';
    EXPECT_EQ(ItemFile::Read(padded, read).refusal, ItemFile::Refusal::TooLarge);
}

TEST(ItemFileRead, DeeplyNestedFilesAreRefusedBeforeParsing)
{
    auto nested = [](int levels, const std::string& open, const std::string& close) {
        std::string text;
        for (int i = 0; i < levels; ++i)
            text += open;
        for (int i = 0; i < levels; ++i)
            text += close;
        return text;
    };
    // The notes sit at depth 2, so 14 levels inside them make 16.
    const std::string scene = Golden("scene_empty_name.kvsc");
    const std::string notes = "<tramvel_scene_notes> </tramvel_scene_notes>";
    auto withNotes = [&](const std::string& inside) {
        std::string file = scene;
        return file.replace(file.find(notes), notes.size(), "<tramvel_scene_notes>" + inside + "</tramvel_scene_notes>");
    };
    ItemFile::Scene read;
    EXPECT_TRUE(ItemFile::Read(withNotes(nested(14, "<n>", "</n>")), read).Accepted());
    EXPECT_EQ(ItemFile::Read(withNotes(nested(15, "<n>", "</n>")), read).refusal, ItemFile::Refusal::NestedTooDeep);

    // Deep enough to overflow the parser's stack.
    EXPECT_EQ(ItemFile::Read(nested(50000, "<a>", "</a>"), read).refusal, ItemFile::Refusal::NestedTooDeep);
    EXPECT_EQ(ItemFile::Read(nested(50000, "<a x=\"/>\">", ""), read).refusal, ItemFile::Refusal::NestedTooDeep);
    // Each repeat closes one <a> and opens the next, so the depth still rises by one per repeat.
    // The comment between them must not throw off the count.
    EXPECT_EQ(ItemFile::Read(nested(50000, "<a><!-- --></a><a>", ""), read).refusal,
              ItemFile::Refusal::NestedTooDeep);
}

// The export writes UTF-8; a file saved by another program may carry a
// signature or be UTF-16, and one that is not UTF-8 is read as Latin-1, as
// the toolkit's automatic conversion does. The locale plays no part.
TEST(ItemFileRead, EncodingOfTheFile)
{
    const std::string utf8Name = "Caf\xC3\xA9";
    auto listIn = [](const std::string& nameBytes) {
        return "<tramvel_list><tramvel_list_data><list_name>" + nameBytes +
               "</list_name><list_data>1</list_data></tramvel_list_data></tramvel_list>";
    };
    // This writes a UTF-16 little-endian byte-order mark and then each ASCII character followed by
    // a zero byte. '#' becomes the code unit 0x00E9.
    auto utf16le = [](const std::string& ascii) {
        std::string bytes = "\xFF\xFE";
        for (char c : ascii) {
            bytes += c == '#' ? '\xE9' : c; // '#' stands for the é
            bytes += '\0';
        }
        return bytes;
    };
    const struct {
        std::string file;
        const char* name;
    } cases[] = {
        {listIn(utf8Name), "Caf\xC3\xA9"},
        {"\xEF\xBB\xBF" + listIn(utf8Name), "Caf\xC3\xA9"},
        {utf16le(listIn("Caf#")), "Caf\xC3\xA9"},
        {listIn("Caf\xE9"), "Caf\xC3\xA9"},                 // Latin-1
        {listIn("\xC3\xA9\xE9"), "\xC3\x83\xC2\xA9\xC3\xA9"}, // not UTF-8: every byte as Latin-1
    };
    // The character locale is set to "C" for the cases and put back afterwards, so a pass cannot
    // depend on the machine's locale.
    const std::string previous = std::setlocale(LC_CTYPE, nullptr);
    std::setlocale(LC_CTYPE, "C");
    for (const auto& c : cases) {
        ItemFile::List list;
        EXPECT_TRUE(ItemFile::Read(c.file, list).Accepted());
        EXPECT_EQ(list.name, wxString::FromUTF8(c.name));
        EXPECT_EQ(list.entries, std::vector<int>{1});
    }
    std::setlocale(LC_CTYPE, previous.c_str());

    // A UTF-32 file may hold values that are no characters: the text cannot
    // be converted, so nothing of it is read.
    std::string utf32 = "\xFF\xFE" + std::string(2, '\0');
    for (char c : listIn("A"))
        utf32 += std::string(1, c) + std::string(3, '\0');
    ItemFile::List fromUtf32;
    EXPECT_TRUE(ItemFile::Read(utf32, fromUtf32).Accepted());
    EXPECT_EQ(fromUtf32.name, "A");
    // The bytes 00 00 11 00 read little-endian as 0x110000, past the last code point, inserted
    // before the final '>'. The whole text then fails to convert and no root is found.
    utf32.insert(utf32.size() - 4, std::string("\x00\x00\x11\x00", 4));
    EXPECT_EQ(ItemFile::Read(utf32, fromUtf32).refusal, ItemFile::Refusal::NoRootElement);

    // The parser ends the document at a NUL, as it ends every string.
    ItemFile::List list;
    // Text after a NUL is never seen, while a leading NUL leaves an empty document.
    EXPECT_TRUE(ItemFile::Read(listIn("A") + std::string("\0<junk", 6), list).Accepted());
    EXPECT_EQ(ItemFile::Read(std::string("\0", 1) + listIn("A"), list).refusal, ItemFile::Refusal::NoRootElement);
}

// Each test gets a scratch directory holding one macro file, whose path is kept in m_path.
class ItemFileBytes : public testing::Test {
protected:
    // The file is there, empty, before the test writes it.
    void SetUp() override { m_path = wxString::FromUTF8(m_dir.Write("item.kvmc", "")); }

    // Writes to the same name that SetUp created, replacing the file m_path points at.
    void Write(const std::string& bytes) { m_dir.Write("item.kvmc", bytes); }

    ScratchDirectory m_dir;
    wxString m_path;
};

TEST_F(ItemFileBytes, AreReadWhole)
{
    const std::string golden = Golden("macro_messages.kvmc");
    Write(golden);
    std::string bytes = "old";
    // bytes starts as "old" to show that the file's contents replace the string rather than being
    // appended to it.
    ASSERT_TRUE(ItemFile::ReadFileBytes(m_path, bytes));
    EXPECT_EQ(bytes, golden);
}

TEST_F(ItemFileBytes, StopOneByteBeyondTheLimit)
{
    // The file is 70000 bytes over the limit, but only MAX_FILE_SIZE + 1 bytes are read. That is
    // enough for Read to refuse it as TooLarge without loading the rest.
    Write(std::string(ItemFile::MAX_FILE_SIZE + 70000, 'x'));
    std::string bytes;
    ASSERT_TRUE(ItemFile::ReadFileBytes(m_path, bytes));
    EXPECT_EQ(bytes.size(), ItemFile::MAX_FILE_SIZE + 1);
    ItemFile::Macro macro;
    EXPECT_EQ(ItemFile::Read(bytes, macro).refusal, ItemFile::Refusal::TooLarge);
}

TEST_F(ItemFileBytes, FailForAMissingFile)
{
    wxRemoveFile(m_path);
    // wxLogNull silences the toolkit's log only while it is in scope.
    wxLogNull quiet; // the toolkit's own complaint is not this test's
    std::string bytes = "old";
    EXPECT_FALSE(ItemFile::ReadFileBytes(m_path, bytes));
    // A failed read also empties the string, so nothing stale is left for the caller to use.
    EXPECT_TRUE(bytes.empty());
}

} // namespace
