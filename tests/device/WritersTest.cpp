// The writers: which blocks go to which address with which command behind
// them, and what the controller's memory holds afterwards.
#include "support/ControlEvents.h"
#include "support/MainFrameFixture.h"

#include <wx/listbox.h>
#include <wx/spinctrl.h>

#include <functional>

namespace {

using tramvel_sim::Bytes;
using tramvel_sim::Fault;
using tramvel_sim::LoggedRequest;

// Distinct bytes for a whole record, so a byte from the wrong place shows.
Bytes Pattern(int size, int seed)
{
    Bytes bytes(size);
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(seed + 5 * i);
    return bytes;
}

class WritersTest : public tramvel_test::MainFrameTest {
protected:
    // The write blocks of the log, each as its address and its 32 bytes.
    static std::vector<std::pair<int, Bytes>> WrittenBlocks()
    {
        std::vector<std::pair<int, Bytes>> blocks;
        for (const LoggedRequest& r : Model().RequestsWithCode(CMD_WRITE_MEMORY)) {
            const Bytes report = r.Report();
            EXPECT_EQ(MEMORY_BLOCK_SIZE, report[3]) << "every block carries the length 32";
            blocks.push_back({report[1] << 8 | report[2], Bytes(report.begin() + 4, report.begin() + 36)});
        }
        return blocks;
    }
};

// For every writer: its blocks in order from the item's address, then its
// command; the bytes come from the held copy, and the rest of the last block
// is what the slot held there, so the whole record reads back as held.
TEST_F(WritersTest, EachWriterSendsItsBlocksAndItsCommand)
{
    struct Case {
        const char* kind;
        ItemKind item;
        int slot;
        int address;
        int recordSize;
        int blocks;
        std::function<void(TramvelMain&)> edit; // changes one held byte, then writes
        std::function<Bytes(TramvelMain&)> held;
        Bytes command; // the first report bytes of the command after the write, or none
    };
    const Case cases[] = {
        {"scene", ItemKind::Scene, 127, SceneAddress(127), 64, 2,
         [](TramvelMain& f) { f.m_scene.SetExpMax(99); f.WriteScene(); },
         [](TramvelMain& f) { return tramvel_test::BytesOf(f.m_scene); }, {CMD_SELECT_SCENE, 127, 1}},
        {"list", ItemKind::List, 63, ListAddress(63), 128, 4,
         [](TramvelMain& f) { f.m_list.SetName("Tour"); f.WriteList(); },
         [](TramvelMain& f) { return tramvel_test::BytesOf(f.m_list); }, {CMD_SELECT_LIST, 63, 1}},
        {"macro", ItemKind::Macro, 126, MacroAddress(126), 64, 2,
         [](TramvelMain& f) { f.m_macro.SetName("Last"); f.WriteMacro(); },
         [](TramvelMain& f) { return tramvel_test::BytesOf(f.m_macro); }, {}},
        {"panel", ItemKind::Panel, 63, PanelAddress(63), 128, 4,
         [](TramvelMain& f) { f.m_panel.SetMidiChannel(5); f.WritePanel(); },
         [](TramvelMain& f) { return tramvel_test::BytesOf(f.m_panel); }, {CMD_SELECT_PANEL, 63, 1, 0}},
    };
    TramvelMain& f = CreateFrame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Bytes record = Pattern(c.recordSize, c.slot);
        record[2] = 0;                         // the index the controller holds is wrong
        record[c.recordSize - 1] = 0;          // a list's tail byte, a macro's count
        if (c.item == ItemKind::List)
            record[ListOffset::COUNT] = 2;
        Model().SetMemory(c.address, record);
        ASSERT_TRUE(f.ShowItem(c.item, c.slot));
        Model().ClearRequests();
        c.edit(f);

        const auto blocks = WrittenBlocks();
        ASSERT_EQ(static_cast<std::size_t>(c.blocks), blocks.size());
        for (int k = 0; k < c.blocks; ++k)
            EXPECT_EQ(c.address + 32 * k, blocks[k].first) << "block " << k;
        const Bytes inMemory = Memory(c.address, c.recordSize);
        EXPECT_EQ(c.held(f), inMemory);
        EXPECT_EQ(c.slot, inMemory[2]);

        // Nothing but the blocks and the command.
        const auto& log = Model().Requests();
        ASSERT_EQ(static_cast<std::size_t>(c.blocks + (c.command.empty() ? 0 : 1)), log.size());
        if (!c.command.empty()) {
            const Bytes last = log.back().Report();
            EXPECT_EQ(c.command, Bytes(last.begin(), last.begin() + c.command.size()));
        }
    }
}

// The bytes the scene, list, panel and global options writers send behind
// the held bytes of their last block are those the slot holds.
TEST_F(WritersTest, LastBlockCarriesTheSlotsOwnBytes)
{
    PutScene(2, SceneRecord());
    Model().SetMemory(SceneAddress(2) + 48, Pattern(16, 0xA0));
    Model().SetMemory(ListAddress(2) + 126, Pattern(2, 0xB0));
    Model().SetMemory(PanelAddress(2) + 108, Pattern(20, 0xC0));
    Model().SetMemory(GLOBAL_OPTIONS_ADDRESS + 22, Pattern(10, 0xD0));
    TramvelMain& f = CreateFrame();
    ASSERT_TRUE(f.ShowItem(ItemKind::Scene, 2));
    ASSERT_TRUE(f.ShowItem(ItemKind::List, 2));
    ASSERT_TRUE(f.ShowItem(ItemKind::Panel, 2));
    // The controller's copy of those bytes would be lost by zeros.
    f.WriteScene();
    f.WriteList();
    f.WritePanel();
    f.WriteGlobalOptions();
    EXPECT_EQ(Pattern(16, 0xA0), Memory(SceneAddress(2) + 48, 16));
    EXPECT_EQ(Pattern(2, 0xB0), Memory(ListAddress(2) + 126, 2));
    EXPECT_EQ(Pattern(20, 0xC0), Memory(PanelAddress(2) + 108, 20));
    EXPECT_EQ(Pattern(10, 0xD0), Memory(GLOBAL_OPTIONS_ADDRESS + 22, 10));
}

// A held copy written to a slot it was not read from (an import into
// another slot) never carries the other slot's bytes there: the slot is read
// first, and only where that read fails do zeros go out.
TEST_F(WritersTest, WriteToAnotherSlotReadsThatSlotFirst)
{
    Model().SetMemory(SceneAddress(5), Pattern(64, 0x10));
    Model().SetMemory(SceneAddress(9), Pattern(64, 0x80));
    Model().SetMemory(SceneAddress(10), Pattern(64, 0x30));
    TramvelMain& f = CreateFrame();
    ASSERT_TRUE(f.ShowItem(ItemKind::Scene, 5));

    f.m_currentScene = 9;
    f.m_scene.SetExpCc(1);
    Model().ClearRequests();
    f.WriteScene();
    EXPECT_EQ(2, Model().CountRequests(CMD_READ_MEMORY));
    // Only the field set since the load goes over slot 9's own bytes.
    Bytes expected = Pattern(64, 0x80);
    expected[RECORD_INDEX_OFFSET] = 9;
    expected[SceneOffset::EXP_CC] = 1;
    EXPECT_EQ(expected, Memory(SceneAddress(9), 64));
    // Having read slot 9, the next edit writes at once.
    Model().ClearRequests();
    f.WriteScene();
    EXPECT_EQ(0, Model().CountRequests(CMD_READ_MEMORY));

    f.m_currentScene = 10;
    Model().FailCommand(CMD_READ_MEMORY, Fault::NoReply(), 1);
    f.WriteScene();
    EXPECT_EQ(Bytes(16, 0), Memory(SceneAddress(10) + 48, 16));
}

// Before the first good load of the global options a write still reads
// their slot first, and changes only the field edited: the rest of the
// held copy is the zeros it started with, not the controller's settings.
// The page then shows what the controller holds.
TEST_F(WritersTest, GlobalOptionsWriteAfterAFailedLoad)
{
    Bytes memory = Pattern(32, 0x20);
    memory[GlobalOptionsOffset::MIDI_OUT_CHANNEL] = 4;
    Model().SetMemory(GLOBAL_OPTIONS_ADDRESS, memory);
    Model().FailRequest(2 + 1022, Fault::NoReply()); // the global options' read
    TramvelMain& f = CreateFrame();
    ASSERT_EQ(0, f.m_globalOptions.GetTapCc());
    ASSERT_EQ(1, f.m_globalMidiOutChannel->GetValue());
    f.m_globalOptions.SetTapCc(7);
    Model().ClearRequests();
    f.WriteGlobalOptions();

    ASSERT_EQ(3u, Model().Requests().size());
    EXPECT_EQ(CMD_READ_MEMORY, Model().Requests()[0].code);
    const Bytes write = Model().Requests()[1].Report();
    EXPECT_EQ((Bytes{CMD_WRITE_MEMORY, 0x7F, 0xC0, 32}), Bytes(write.begin(), write.begin() + 4));
    const Bytes notify = Model().Requests()[2].Report();
    EXPECT_EQ((Bytes{CMD_NOTIFY_GLOBALS, 0, 1}), Bytes(notify.begin(), notify.begin() + 3));
    Bytes expected = memory;
    expected[GlobalOptionsOffset::TAP_CC] = 7;
    EXPECT_EQ(expected, Memory(GLOBAL_OPTIONS_ADDRESS, 32));
    EXPECT_EQ(5, f.m_globalMidiOutChannel->GetValue());
    EXPECT_EQ(7, f.m_globalTapCc->GetValue());

    // The held copy is the slot's now: the next edit writes at once.
    Model().ClearRequests();
    f.m_globalOptions.SetTapCc(8);
    f.WriteGlobalOptions();
    EXPECT_EQ(0, Model().CountRequests(CMD_READ_MEMORY));
    expected[GlobalOptionsOffset::TAP_CC] = 8;
    EXPECT_EQ(expected, Memory(GLOBAL_OPTIONS_ADDRESS, 32));
}

TEST_F(WritersTest, GlobalOptionsGoOutAsOneBlockWithNotify)
{
    TramvelMain& f = CreateFrame();
    f.m_globalOptions.SetExpCalMax(1023);
    f.m_globalOptions.SetLastScene(5);
    Model().ClearRequests();
    f.WriteGlobalOptions();

    const auto blocks = WrittenBlocks();
    ASSERT_EQ(1u, blocks.size());
    EXPECT_EQ(GLOBAL_OPTIONS_ADDRESS, blocks[0].first);
    EXPECT_EQ(tramvel_test::BytesOf(f.m_globalOptions), blocks[0].second);
    ASSERT_EQ(2u, Model().Requests().size());
    EXPECT_EQ(CMD_NOTIFY_GLOBALS, Model().Requests()[1].code);
    EXPECT_EQ(0, Model().CountRequests(CMD_SELECT_SCENE));
    const Bytes memory = Memory(GLOBAL_OPTIONS_ADDRESS, 32);
    EXPECT_EQ(0xFF, memory[12]);
    EXPECT_EQ(0x03, memory[13]);
    EXPECT_EQ(5, memory[3]);
}

TEST_F(WritersTest, ListEntriesAndCount)
{
    ListRecord list = Named<ListRecord>("Set");
    list.SetEntries({1, 2, 3});
    PutList(0, list);
    TramvelMain& f = CreateFrame();

    // 2 removed: bytes 3-4 = 1, 3, byte 5 still 3, count 2.
    f.m_listEntries->RemoveAt(1);
    f.WriteList();
    Bytes memory = Memory(ListAddress(0), 128);
    EXPECT_EQ((Bytes{1, 3, 3}), Bytes(memory.begin() + 3, memory.begin() + 6));
    EXPECT_EQ(2, memory[125]);

    // Emptied: count 0, entry bytes as they were.
    f.m_listEntries->Clear();
    f.WriteList();
    memory = Memory(ListAddress(0), 128);
    EXPECT_EQ((Bytes{1, 3, 3}), Bytes(memory.begin() + 3, memory.begin() + 6));
    EXPECT_EQ(0, memory[125]);

    // An entry 200 goes out as the byte 200.
    f.m_listEntries->Add(200);
    f.WriteList();
    EXPECT_EQ(200, Memory(ListAddress(0) + 3, 1)[0]);
    EXPECT_EQ(1, Memory(ListAddress(0) + 125, 1)[0]);

    // More than 90 entries: the first 90, and the name stays.
    f.m_listEntries->Clear();
    for (int i = 0; i < 100; ++i)
        f.m_listEntries->Add(i);
    f.WriteList();
    memory = Memory(ListAddress(0), 128);
    EXPECT_EQ(89, memory[92]);
    EXPECT_EQ(90, memory[125]);
    EXPECT_EQ(Named<ListRecord>("Set").GetName(), f.m_list.GetName());
    EXPECT_EQ(Bytes(list.Bytes().begin() + 93, list.Bytes().begin() + 125),
              Bytes(memory.begin() + 93, memory.begin() + 125));
}

TEST_F(WritersTest, MacroStreamAndCount)
{
    MacroRecord old = Named<MacroRecord>("Old");
    old.SetData(Bytes(50, 0xFA));
    PutMacro(0, old);
    TramvelMain& f = CreateFrame();
    ASSERT_EQ(50u, f.m_macroMessages.size());

    f.m_macroMessages = {MidiMessage(MIDI_CONTINUOUS_CONTROLLER, 0, 7, 64),
                         MidiMessage(MIDI_PROGRAM_CHANGE, 1, 5)};
    f.WriteMacro();
    Bytes memory = Memory(MacroAddress(0), 64);
    Bytes expected(old.Bytes().begin(), old.Bytes().begin() + 13);
    expected.insert(expected.end(), {0xB0, 0x07, 0x40, 0xC1, 0x05});
    expected.resize(63, 0);
    expected.push_back(5);
    EXPECT_EQ(expected, memory);

    // Empty: bytes 13-63 all 0.
    f.m_macroMessages.clear();
    f.WriteMacro();
    memory = Memory(MacroAddress(0), 64);
    EXPECT_EQ(Bytes(51, 0), Bytes(memory.begin() + 13, memory.end()));

    // 49 bytes: count 49, byte 62 still 0.
    f.m_macroMessages.assign(16, MidiMessage(MIDI_NOTE_ON, 0, 60, 100));
    f.m_macroMessages.push_back(MidiMessage(MIDI_START));
    f.WriteMacro();
    memory = Memory(MacroAddress(0), 64);
    EXPECT_EQ(49, memory[63]);
    EXPECT_EQ(0, memory[62]);

    // A longer list than the record holds changes only bytes 13-63, and the
    // count never exceeds 50.
    f.m_macroMessages.assign(30, MidiMessage(MIDI_PROGRAM_CHANGE, 2, 3));
    f.WriteMacro();
    memory = Memory(MacroAddress(0), 64);
    EXPECT_EQ(Bytes(old.Bytes().begin(), old.Bytes().begin() + 13), Bytes(memory.begin(), memory.begin() + 13));
    EXPECT_EQ(50, memory[63]);
}

// A block that gets no answer ends the write; the command still goes out.
// With no controller an edit stays in the held copy and nothing is sent.
TEST_F(WritersTest, FailedWritesAndNoController)
{
    TramvelMain& f = CreateFrame();
    Model().ClearRequests();
    Model().FailRequest(0, Fault::NoReply());
    f.WritePanel();
    EXPECT_EQ(1, Model().CountRequests(CMD_WRITE_MEMORY));
    EXPECT_EQ(1, Model().CountRequests(CMD_SELECT_PANEL));

    // A wrong echo does not stop it.
    Model().ClearRequests();
    Model().FailRequest(0, Fault::WrongReplyCode(0x00));
    f.WritePanel();
    EXPECT_EQ(4, Model().CountRequests(CMD_WRITE_MEMORY));

    Unplug();
    Model().ClearRequests();
    f.m_scene.SetExpCc(42);
    f.WriteScene();
    f.WriteList();
    f.WriteMacro();
    f.WritePanel();
    f.WriteGlobalOptions();
    EXPECT_TRUE(Model().Requests().empty());
    EXPECT_EQ(42, f.m_scene.GetExpCc());
}

} // namespace

// When the first read of item 0 goes unanswered, the page shows what it was
// built with while the held copy is all zeros. An edit there reaches the
// controller as that one field over the item's own record, and the page
// then shows the record.
TEST_F(WritersTest, EditBeforeTheFirstGoodLoadKeepsTheRestOfTheRecord)
{
    SceneRecord scene = Named<SceneRecord>("My Best Scene");
    scene.SetTempo(98.5);
    scene.SetExpMax(100);
    MacroRecord macro = Named<MacroRecord>("Amp");
    macro.SetData({0xC0, 5, 0xB0, 7, 100});
    PanelRecord panel = Named<PanelRecord>("Main Board");
    panel.SetTempo(140);
    FootswitchRecord footswitch = panel.GetFootswitch(2);
    footswitch.SetName("REV");
    footswitch.SetMidiChannel(3);
    panel.SetFootswitch(2, footswitch);

    struct Case {
        const char* name;
        std::uint16_t address;
        int failedRead; // from the first request of the frame
        std::function<bool(TramvelMain&)> edit;
        std::function<Bytes()> expected;
        std::function<void(TramvelMain&)> shows;
    };
    const Case cases[] = {
        {"scene", SceneAddress(0), 2 + 1023, [](TramvelMain& f) { return tramvel_test::SetSpin(f.m_sceneExpCc, 9); },
         [&] {
             SceneRecord r = scene;
             r.SetExpCc(9);
             return tramvel_test::BytesOf(r);
         },
         [](TramvelMain& f) {
             EXPECT_DOUBLE_EQ(98.5, f.m_sceneTempo->GetValue());
             EXPECT_EQ(100, f.m_sceneExpMax->GetValue());
         }},
        {"macro name", MacroAddress(0), 2 + 1023 + 2 + 4, [](TramvelMain& f) { return tramvel_test::EnterText(f.m_macroSelect, "Riff"); },
         [&] {
             MacroRecord r = macro;
             r.SetName("Riff");
             return tramvel_test::BytesOf(r);
         },
         [](TramvelMain& f) {
             ASSERT_EQ(2u, f.m_macroMessagesBox->GetCount());
             EXPECT_EQ(2u, f.m_macroMessages.size());
         }},
        {"panel footswitch", PanelAddress(0), 2 + 1023 + 2 + 4 + 2, [](TramvelMain& f) { return tramvel_test::SetSpin(f.m_fs2OnD0, 12); },
         [&] {
             PanelRecord r = panel;
             FootswitchRecord fs = r.GetFootswitch(2);
             fs.SetOnData0(12);
             r.SetFootswitch(2, fs);
             return tramvel_test::BytesOf(r);
         },
         [](TramvelMain& f) {
             EXPECT_DOUBLE_EQ(140, f.m_panelTempo->GetValue());
             EXPECT_EQ("REV", f.m_fs2Name->GetValue());
             EXPECT_EQ(4, f.m_fs2Channel->GetValue());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DestroyFrame();
        Model().Reset();
        PutScene(0, scene);
        PutMacro(0, macro);
        PutPanel(0, panel);
        Model().FailRequest(c.failedRead, Fault::NoReply());
        TramvelMain& f = CreateFrame();
        c.edit(f);
        const Bytes expected = c.expected();
        EXPECT_EQ(expected, Memory(c.address, static_cast<int>(expected.size())));
        c.shows(f);
    }
}
