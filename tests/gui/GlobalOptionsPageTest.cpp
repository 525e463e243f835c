// The hardware options against the simulated controller: what each control
// stores at which byte of the global options, the one-block write and the
// notify command that follow.
#include "PageTest.h"

#include "support/MainFrameFixture.h"

namespace {

using namespace tramvel_test;
using tramvel_sim::Bytes;

// The options as the controller holds them, every byte its own value; the
// bytes that no control edits must come back unchanged.
Bytes Options()
{
    // Each byte starts as 0xA0 plus its offset, so neighbouring bytes differ, and a value stored
    // at the wrong offset shows in the comparison.
    Bytes bytes(GLOBAL_OPTIONS_SIZE);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(0xA0 + i);
    // The bytes that controls show are then given values in their ranges. Offsets 10 to 13 hold
    // two values low byte first, so 0x34, 0x01 reads as 0x0134.
    const std::pair<std::size_t, uint8_t> shown[] = {
        {2, EDITOR_MODE_PANEL}, {3, 4}, {4, 3}, {6, 2},   // mode, last scene, list, panel
        {7, 5}, {8, 6}, {9, 10},                         // channels 6 and 7, scene 10
        {10, 0x34}, {11, 0x01}, {12, 0x00}, {13, 0x02},  // calibration 308 to 512
        {14, 0}, {15, 1}, {16, 0}, {17, 0}, {18, 64}, {19, 1}, {20, 2},
    };
    for (const auto& [offset, value] : shown)
        bytes[offset] = value;
    return bytes;
}

// Returns Options() with `edited` copied over it from `offset`; a two-byte value sets offset and
// offset + 1, and `edited` must end within the options.
Bytes OptionsWith(std::size_t offset, const Bytes& edited)
{
    Bytes bytes = Options();
    std::copy(edited.begin(), edited.end(), bytes.begin() + offset);
    return bytes;
}

const std::vector<std::string> GLOBAL_WRITE = {"B1 7FC0", "B6 0 1"};

class GlobalOptionsPageTest : public MainFrameTest {
protected:
    // The options go into simulated memory before CreateFrame so the frame reads them when built.
    // The start-up requests are then cleared, so Traffic() holds only an edit's requests.
    void SetUp() override
    {
        MainFrameTest::SetUp();
        Model().SetMemory(GLOBAL_OPTIONS_ADDRESS, Options());
        CreateFrame();
        Model().ClearRequests();
    }

    // The options read afresh, so that each edit starts from Options().
    TramvelMain& Reloaded()
    {
        // Without fresh memory and a reload, one case's stored byte would still be in memory and
        // in the frame for the next case.
        Model().SetMemory(GLOBAL_OPTIONS_ADDRESS, Options());
        Frame().LoadGlobalOptions();
        Model().ClearRequests();
        return Frame();
    }
};

TEST_F(GlobalOptionsPageTest, EachOptionStoresItsBytesAndWritesTheOptions)
{
    const ByteEdit edits[] = {
        {"MIDI Input Channel 16", [](TramvelMain& f) { return SetSpin(f.m_globalMidiInChannel, 16); }, 7, {15}},
        {"MIDI Input Channel 1", [](TramvelMain& f) { return SetSpin(f.m_globalMidiInChannel, 1); }, 7, {0}},
        {"MIDI Out Channel 16", [](TramvelMain& f) { return SetSpin(f.m_globalMidiOutChannel, 16); }, 8, {15}},
        {"MIDI Out Channel 1", [](TramvelMain& f) { return SetSpin(f.m_globalMidiOutChannel, 1); }, 8, {0}},
        {"Favorite Scene 127", [](TramvelMain& f) { return SelectChoice(f.m_globalFavoriteScene, 127); }, 9, {127}},
        {"Expression Calibrate Min 0", [](TramvelMain& f) { return SetSpin(f.m_globalExpCalMin, 0); }, 10, {0x00, 0x00}},
        {"Expression Calibrate Min 513", [](TramvelMain& f) { return SetSpin(f.m_globalExpCalMin, 513); }, 10, {0x01, 0x02}},
        {"Expression Calibrate Max 1023", [](TramvelMain& f) { return SetSpin(f.m_globalExpCalMax, 1023); }, 12, {0xFF, 0x03}},
        {"Use Large LCD Digits ticked", [](TramvelMain& f) { return SetCheck(f.m_globalLargeDigits, true); }, 14, {1}},
        {"Use Large LCD Digits cleared", [](TramvelMain& f) { return SetCheck(f.m_globalLargeDigits, false); }, 14, {0}},
        {"Get Scene Names from Linkbox cleared", [](TramvelMain& f) { return SetCheck(f.m_globalSceneNamesFromLinkbox, false); }, 15, {0}},
        {"Favorite/Tap Switch Tap Tempo", [](TramvelMain& f) { return SelectChoice(f.m_globalFavoriteTap, FAVORITE_TAP_TAP_TEMPO); }, 16, {1}},
        {"Use CC for Remote Tap Tempo ticked", [](TramvelMain& f) { return SetCheck(f.m_globalTapCcEnable, true); }, 17, {1}},
        {"Remote Tap Tempo CC 127", [](TramvelMain& f) { return SetSpin(f.m_globalTapCc, 127); }, 18, {127}},
        {"Ext. Switch 1 Tap Tempo (High Accuracy)", [](TramvelMain& f) { return SelectChoice(f.m_globalExtSwitch1, EXT_SWITCH_TAP_TEMPO); }, 19, {3}},
        {"Ext. Switch 1 Scene/List/Panel Up", [](TramvelMain& f) { return SelectChoice(f.m_globalExtSwitch1, EXT_SWITCH_UP); }, 19, {0}},
        {"Ext. Switch 2 Tap Tempo", [](TramvelMain& f) { return SelectChoice(f.m_globalExtSwitch2, EXT_SWITCH_TAP_TEMPO); }, 20, {3}},
        {"Ext. Switch 2 Mode Select", [](TramvelMain& f) { return SelectChoice(f.m_globalExtSwitch2, EXT_SWITCH_MODE_SELECT); }, 20, {2}},
    };
    for (const ByteEdit& e : edits) {
        SCOPED_TRACE(e.what);
        TramvelMain& f = Reloaded();
        // The edit's return must match the case's skips. The whole block must equal Options() with
        // only the case's bytes changed, followed by exactly the GLOBAL_WRITE requests.
        EXPECT_EQ(e.skips, e.edit(f));
        EXPECT_EQ(OptionsWith(e.offset, e.stored), Memory(GLOBAL_OPTIONS_ADDRESS, GLOBAL_OPTIONS_SIZE));
        EXPECT_EQ(GLOBAL_WRITE, Traffic());
    }
}

TEST_F(GlobalOptionsPageTest, TheWriteCarriesWhatTheSelectionsSetInMemory)
{
    PutScene(9, Named<SceneRecord>("Chorus"));
    PutList(4, Named<ListRecord>("Gig"));
    TramvelMain& f = Reloaded();

    SelectComboItem(f.m_sceneSelect, 9);
    // Choosing changes the options in memory only.
    EXPECT_EQ(Options(), Memory(GLOBAL_OPTIONS_ADDRESS, GLOBAL_OPTIONS_SIZE));
    Model().ClearRequests();
    SelectChoice(f.m_globalFavoriteScene, 12);
    // The favorite scene write carries the whole block, so bytes 2 and 3 arrive as scene mode and
    // scene 9, along with favorite 12 at byte 9.
    Bytes expected = OptionsWith(2, {EDITOR_MODE_SCENE, 9});
    expected[9] = 12;
    EXPECT_EQ(expected, Memory(GLOBAL_OPTIONS_ADDRESS, GLOBAL_OPTIONS_SIZE));
    EXPECT_EQ(GLOBAL_WRITE, Traffic());

    SelectComboItem(f.m_listSelect, 4);
    SetSpin(f.m_globalTapCc, 5);
    // The list selection changes the mode and the last list, and the tap CC edit writes them out
    // with CC 5. Byte 3 keeps scene 9 from before.
    expected[2] = EDITOR_MODE_LIST;
    expected[4] = 4;
    expected[18] = 5;
    EXPECT_EQ(expected, Memory(GLOBAL_OPTIONS_ADDRESS, GLOBAL_OPTIONS_SIZE));
}

} // namespace
