// The scene page against the simulated controller: what each control stores
// at which byte of the scene on show, the write and the select command that
// follow, and choosing a scene.
#include "PageTest.h"

#include "support/MainFrameFixture.h"

namespace {

using namespace tramvel_test;
using tramvel_sim::Bytes;
using tramvel_sim::Fault;

constexpr int SCENE = 5;

// Scene 5 as the controller holds it. The bytes that no control edits have
// values of their own, so that a write that moves or loses one shows; byte 2
// holds another number than the index, which every write puts back.
Bytes SceneFive()
{
    SceneRecord r;
    r.SetName("Verse");
    r.SetExpCc(7);
    r.SetExpMin(1);
    r.SetExpMax(99);
    r.SetMessageType(SCENE_MESSAGE_NOTE_ON);
    r.SetMacroId(3);
    r.SetClockEnable(true);
    r.SetMidiChannel(2);
    r.SetTempo(90);
    Bytes bytes = BytesOf(r);
    bytes[0] = 0xA0;
    bytes[1] = 0xA1;
    bytes[2] = 0x77;
    bytes[42] = 0xA2;
    bytes[43] = 0xA3;
    for (int i = 48; i < 64; ++i)
        bytes[i] = static_cast<uint8_t>(0xB0 + i - 48);
    return bytes;
}

// Scene 5 after a write whose edit put `edited` at `offset`.
Bytes SceneFiveWith(std::size_t offset, const Bytes& edited)
{
    Bytes bytes = SceneFive();
    bytes[2] = SCENE;
    std::copy(edited.begin(), edited.end(), bytes.begin() + offset);
    return bytes;
}

std::vector<std::string> SceneWrite(int scene)
{
    return Blocks(CMD_WRITE_MEMORY, SceneAddress(scene), SCENE_RECORD_SIZE) +
           std::vector<std::string>{wxString::Format("B2 %d 1", scene).ToStdString()};
}

class ScenePageTest : public MainFrameTest {
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        Model().SetMemory(SceneAddress(SCENE), SceneFive());
        PutScene(9, Named<SceneRecord>("Chorus"));
        GlobalOptionsRecord options;
        options.SetMode(EDITOR_MODE_PANEL);
        PutGlobalOptions(options);
        CreateFrame();
    }

    // Scene 5 read afresh from the controller and chosen, the log cleared.
    TramvelMain& ShowSceneFive()
    {
        Model().SetMemory(SceneAddress(SCENE), SceneFive());
        SelectComboItem(Frame().m_sceneSelect, SCENE);
        Model().ClearRequests();
        return Frame();
    }
};

TEST_F(ScenePageTest, EachFieldStoresItsByteAndWritesTheScene)
{
    const ByteEdit edits[] = {
        {"Expression CC#", [](TramvelMain& f) { return SetSpin(f.m_sceneExpCc, 100); }, 35, {100}},
        {"Expression Min Value", [](TramvelMain& f) { return SetSpin(f.m_sceneExpMin, 12); }, 36, {12}},
        {"Expression Max Value", [](TramvelMain& f) { return SetSpin(f.m_sceneExpMax, 127); }, 37, {127}},
        {"Message Type Macro", [](TramvelMain& f) { return SelectChoice(f.m_sceneMessageType, 2); }, 38, {2}},
        {"Macro ID 126", [](TramvelMain& f) { return SelectChoice(f.m_sceneMacroId, 126); }, 39, {126}},
        {"MIDI Channel 1", [](TramvelMain& f) { return SelectChoice(f.m_sceneMidiChannel, 0); }, 41, {0}},
        {"MIDI Channel Use Default", [](TramvelMain& f) { return SelectChoice(f.m_sceneMidiChannel, 16); }, 41, {16}},
        {"MIDI clock cleared", [](TramvelMain& f) { return SetCheck(f.m_sceneClockEnable, false); }, 40, {0}},
        // The same value as stored is written again.
        {"MIDI clock ticked", [](TramvelMain& f) { return SetCheck(f.m_sceneClockEnable, true); }, 40, {1}},
        {"Tempo 120 by the arrows", [](TramvelMain& f) { return SetSpinDouble(f.m_sceneTempo, 120); }, 44, {0x00, 0x00, 0xF0, 0x42}},
        {"Tempo 120.25 by the arrows", [](TramvelMain& f) { return SetSpinDouble(f.m_sceneTempo, 120.25); }, 44, {0x00, 0x80, 0xF0, 0x42}},
        // GTK's tempo box takes only digits, a sign and a point: "nan" or
        // "inf" cannot be typed, but an emptied box or a lone sign can.
        {"Tempo typed 133.5", [](TramvelMain& f) { return EnterText(f.m_sceneTempo, "133.5"); }, 44, {0x00, 0x80, 0x05, 0x43}, false},
        {"Tempo typed 1000, held at 400", [](TramvelMain& f) { return EnterText(f.m_sceneTempo, "1000"); }, 44, {0x00, 0x00, 0xC8, 0x43}, false},
        {"Tempo box emptied, held at 10", [](TramvelMain& f) { return EnterText(f.m_sceneTempo, ""); }, 44, {0x00, 0x00, 0x20, 0x41}, false},
        {"Tempo typed -, held at 10", [](TramvelMain& f) { return EnterText(f.m_sceneTempo, "-"); }, 44, {0x00, 0x00, 0x20, 0x41}, false},
        {"Tempo typed ., held at 10", [](TramvelMain& f) { return EnterText(f.m_sceneTempo, "."); }, 44, {0x00, 0x00, 0x20, 0x41}, false},
    };
    for (const ByteEdit& e : edits) {
        SCOPED_TRACE(e.what);
        TramvelMain& f = ShowSceneFive();
        EXPECT_EQ(e.skips, e.edit(f));
        EXPECT_EQ(SceneFiveWith(e.offset, e.stored), Memory(SceneAddress(SCENE), SCENE_RECORD_SIZE));
        EXPECT_EQ(SceneWrite(SCENE), Traffic());
    }
}

TEST_F(ScenePageTest, TypedTempoStaysInTheControlAsStored)
{
    TramvelMain& f = ShowSceneFive();
    EnterText(f.m_sceneTempo, "");
    EXPECT_EQ(10.0, f.m_sceneTempo->GetValue());
    EnterText(f.m_sceneTempo, "250.5");
    EXPECT_EQ(250.5, f.m_sceneTempo->GetValue());
    EXPECT_EQ(250.5f, f.m_scene.GetTempo());
}

TEST_F(ScenePageTest, ChoosingASceneShowsItAndSendsItsSelect)
{
    TramvelMain& f = Frame();
    Model().ClearRequests();
    EXPECT_TRUE(SelectComboItem(f.m_sceneSelect, SCENE));

    EXPECT_EQ(SCENE, f.m_currentScene);
    EXPECT_EQ("5", f.m_sceneIdLabel->GetLabel());
    EXPECT_EQ(7, f.m_sceneExpCc->GetValue());
    EXPECT_EQ(90.0, f.m_sceneTempo->GetValue());
    // Scene mode and the scene in memory only: the global options are not written.
    EXPECT_EQ(EDITOR_MODE_SCENE, f.m_globalOptions.GetMode());
    EXPECT_EQ(SCENE, f.m_globalOptions.GetLastScene());
    EXPECT_EQ(Blocks(CMD_READ_MEMORY, SceneAddress(SCENE), SCENE_RECORD_SIZE) +
                  std::vector<std::string>{"B2 5 1"},
              Traffic());
}

TEST_F(ScenePageTest, ASelectionOfNoItemChangesNothing)
{
    TramvelMain& f = ShowSceneFive();
    f.m_globalOptions.SetMode(EDITOR_MODE_LIST);
    EXPECT_TRUE(SelectComboItem(f.m_sceneSelect, wxNOT_FOUND));
    EXPECT_EQ(SCENE, f.m_currentScene);
    EXPECT_EQ(EDITOR_MODE_LIST, f.m_globalOptions.GetMode());
    EXPECT_TRUE(Traffic().empty());
}

TEST_F(ScenePageTest, AFailedLoadKeepsTheSceneOnShowCurrent)
{
    TramvelMain& f = ShowSceneFive();
    Model().FailCommand(CMD_READ_MEMORY, Fault::NoReply());
    SelectComboItem(f.m_sceneSelect, 9);

    EXPECT_EQ(SCENE, f.m_currentScene);
    EXPECT_EQ(SCENE, f.m_sceneSelect->GetSelection());
    EXPECT_EQ("5", f.m_sceneIdLabel->GetLabel());
    EXPECT_EQ(SCENE, f.m_globalOptions.GetLastScene());
    EXPECT_EQ(std::vector<std::string>({"B0 0240", "B0 0260", "B2 5 1"}), Traffic());

    // The next edit goes to the scene that the page shows, not to scene 9.
    Model().ClearRequests();
    SetSpin(f.m_sceneExpCc, 100);
    EXPECT_EQ(SceneFiveWith(35, {100}), Memory(SceneAddress(SCENE), SCENE_RECORD_SIZE));
    EXPECT_EQ(SceneWrite(SCENE), Traffic());
    const SceneRecord chorus = Named<SceneRecord>("Chorus");
    EXPECT_EQ(BytesOf(chorus), Memory(SceneAddress(9), SCENE_RECORD_SIZE));
}

TEST_F(ScenePageTest, WithoutAControllerAnEditStaysInTheEditor)
{
    TramvelMain& f = ShowSceneFive();
    Unplug();
    Model().ClearRequests();
    SetSpin(f.m_sceneExpMax, 64);
    EXPECT_EQ(64, f.m_scene.GetExpMax());
    EXPECT_EQ(64, f.m_sceneExpMax->GetValue());
    EXPECT_TRUE(Traffic().empty());
}

} // namespace
