// The 44 footswitch handlers: the bytes each stores in its footswitch's
// record of the panel on show, the panel write and the select command that
// follow, and the names as they are stored.
#include "PanelEditing.h"

#include <functional>
#include <map>

namespace {

using tramvel_test::PanelOnShowTest;
using tramvel_test::PanelWriteTraffic;
using tramvel_test::Traffic;
using Controls = TramvelMain::FootswitchControls;

class FootswitchPageTest : public PanelOnShowTest {
protected:
    // Footswitch `number`'s record as the controller holds it.
    static tramvel_sim::Bytes FootswitchMemory(int number)
    {
        return Memory(PanelAddress(PANEL) + FootswitchOffset(number), FOOTSWITCH_RECORD_SIZE);
    }
};

struct HandlerCase {
    const char* control;
    // Sets the control as the user would and sends its event; returns
    // whether the handler passed the event on.
    std::function<bool(const Controls&)> edit;
    std::map<int, std::uint8_t> bytes; // footswitch record offset -> value
};

// One change per control of a column. MarkedPanel gives every footswitch
// other values than these, and a Momentary action with the state ON.
std::vector<HandlerCase> HandlerCases()
{
    using namespace tramvel_test;
    return {
        {"name", [](const Controls& c) { return EnterText(c.name, "Ab"); }, {{1, 'A'}, {2, 'b'}, {3, ' '}}},
        {"action Radio", [](const Controls& c) { return SelectChoice(c.action, 3); }, {{10, 3}, {11, 1}}},
        {"default state OFF", [](const Controls& c) { return SelectChoice(c.state, 0); }, {{11, 0}}},
        {"message Song Position", [](const Controls& c) { return SelectChoice(c.message, 7); }, {{4, 7}}},
        {"channel 16", [](const Controls& c) { return SetSpin(c.channel, 16); }, {{5, 15}}},
        {"channel 1", [](const Controls& c) { return SetSpin(c.channel, 1); }, {{5, 0}}},
        {"on data 0", [](const Controls& c) { return SetSpin(c.onData0, 127); }, {{6, 127}}},
        {"on data 1", [](const Controls& c) { return SetSpin(c.onData1, 0); }, {{7, 0}}},
        {"off data 0", [](const Controls& c) { return SetSpin(c.offData0, 64); }, {{8, 64}}},
        {"off data 1", [](const Controls& c) { return SetSpin(c.offData1, 99); }, {{9, 99}}},
        {"macro on", [](const Controls& c) { return SelectChoice(c.macroOn, 126); }, {{12, 126}}},
        {"macro off", [](const Controls& c) { return SelectChoice(c.macroOff, 0); }, {{13, 0}}},
    };
}

TEST_F(FootswitchPageTest, EveryHandlerStoresItsByteWritesThePanelAndSelectsIt)
{
    TramvelMain& f = Frame();
    for (int number = 1; number <= FOOTSWITCH_COUNT; ++number) {
        for (const HandlerCase& test : HandlerCases()) {
            SCOPED_TRACE(wxString::Format("footswitch %d, %s", number, test.control).ToStdString());
            tramvel_sim::Bytes expected = ShownPanelMemory();
            for (const auto& [offset, value] : test.bytes)
                expected[FootswitchOffset(number) + offset] = value;
            Model().ClearRequests();

            EXPECT_TRUE(test.edit(f.GetFootswitchControls(number))) << "the event goes on";

            EXPECT_EQ(PanelWriteTraffic(PANEL), Traffic());
            EXPECT_EQ(expected, ShownPanelMemory());
        }
    }
}

// Each control reaches its own handler by its id: fs1_off_d1 has one of its
// own, and the channel and data spins of footswitch 4 come before those of
// footswitches 1 to 3.
TEST_F(FootswitchPageTest, EachControlCarriesItsOwnId)
{
    const std::vector<std::vector<int>> ids = {
        // name, action, state, message, channel, on 0, on 1, off 0, off 1, macro on, macro off
        {10045, 10049, 10053, 10057, 10061, 10066, 10070, 10073, 10099, 10081, 10085},
        {10046, 10050, 10054, 10058, 10063, 10067, 10071, 10074, 10078, 10082, 10086},
        {10047, 10051, 10055, 10059, 10064, 10068, 10072, 10075, 10079, 10083, 10087},
        {10048, 10052, 10056, 10060, 10062, 10065, 10069, 10076, 10080, 10084, 10088},
    };
    for (int number = 1; number <= FOOTSWITCH_COUNT; ++number) {
        const Controls c = Frame().GetFootswitchControls(number);
        const std::vector<int> actual = {c.name->GetId(),     c.action->GetId(),   c.state->GetId(),
                                         c.message->GetId(),  c.channel->GetId(),  c.onData0->GetId(),
                                         c.onData1->GetId(),  c.offData0->GetId(), c.offData1->GetId(),
                                         c.macroOn->GetId(),  c.macroOff->GetId()};
        EXPECT_EQ(ids[number - 1], actual) << "footswitch " << number;
    }
}

TEST_F(FootswitchPageTest, OneShotStoresNoDefaultStateAndAnotherActionBringsItBack)
{
    const Controls c = Frame().GetFootswitchControls(2);
    ASSERT_EQ(1, c.state->GetSelection()) << "MarkedPanel's footswitches start ON";

    tramvel_test::SelectChoice(c.action, FOOTSWITCH_ACTION_ONE_SHOT);
    EXPECT_EQ(2, FootswitchMemory(2)[10]);
    EXPECT_EQ(0, FootswitchMemory(2)[11]);
    EXPECT_EQ(1, c.state->GetSelection()) << "the choice keeps showing ON";

    tramvel_test::SelectChoice(c.action, FOOTSWITCH_ACTION_LATCHING);
    EXPECT_EQ(0, FootswitchMemory(2)[10]);
    EXPECT_EQ(1, FootswitchMemory(2)[11]);
}

TEST_F(FootswitchPageTest, MessageTypeLeavesChannelAndDataAsTheyWere)
{
    const Controls c = Frame().GetFootswitchControls(3);
    const tramvel_sim::Bytes before = FootswitchMemory(3);

    tramvel_test::SelectChoice(c.message, FOOTSWITCH_MESSAGE_MACRO);
    tramvel_sim::Bytes expected = before;
    expected[4] = FOOTSWITCH_MESSAGE_MACRO;
    EXPECT_EQ(expected, FootswitchMemory(3));

    tramvel_test::SelectChoice(c.message, FOOTSWITCH_MESSAGE_CC);
    EXPECT_EQ(before, FootswitchMemory(3));
    EXPECT_EQ(3 + 1, c.channel->GetValue());
    EXPECT_EQ(13, c.onData0->GetValue());
    EXPECT_EQ(23, c.onData1->GetValue());
    EXPECT_EQ(33, c.offData0->GetValue());
    EXPECT_EQ(43, c.offData1->GetValue());
}

// Names fill the three bytes with blanks and are cut at the last whole
// UTF-8 character that fits, never inside one.
TEST_F(FootswitchPageTest, NamesAreStoredAsThreeBytesOfWholeCharacters)
{
    struct NameCase {
        wxString text;
        tramvel_sim::Bytes bytes;
    };
    const std::vector<NameCase> cases = {
        {"", {0x20, 0x20, 0x20}},
        {"A", {'A', 0x20, 0x20}},
        {"ABC", {'A', 'B', 'C'}},
        {"ABCD", {'A', 'B', 'C'}},
        {wxString::FromUTF8("\xC3\xA9"), {0xC3, 0xA9, 0x20}},                  // é
        {wxString::FromUTF8("\xC3\xA9\xC3\xA9"), {0xC3, 0xA9, 0x20}},          // éé
        {wxString::FromUTF8("ab\xC3\xA9"), {'a', 'b', 0x20}},                  // abé
        {wxString::FromUTF8("\xE2\x82\xAC"), {0xE2, 0x82, 0xAC}},              // €
        {wxString::FromUTF8("x\xE2\x82\xAC"), {'x', 0x20, 0x20}},              // x€
        {wxString::FromUTF8("\xF0\x9F\x8E\xB8"), {0x20, 0x20, 0x20}},          // a guitar
    };
    TramvelMain& f = Frame();
    // GTK refuses a text longer than the field's limit outright; a paste on
    // other toolkits may bring one.
    f.m_fs4Name->SetMaxLength(0);
    for (const NameCase& test : cases) {
        SCOPED_TRACE(test.text.utf8_string());
        tramvel_test::EnterText(f.m_fs4Name, test.text);
        const tramvel_sim::Bytes record = FootswitchMemory(4);
        EXPECT_EQ(test.bytes, tramvel_sim::Bytes(record.begin() + 1, record.begin() + 4));
        EXPECT_EQ(0x80 + FootswitchOffset(4), record[0]) << "byte 0 is carried through";
    }
}

TEST_F(FootswitchPageTest, EveryEnterWritesTheNameAgain)
{
    TramvelMain& f = Frame();
    tramvel_test::EnterText(f.m_fs1Name, "F1");
    tramvel_test::EnterText(f.m_fs1Name, "F1");

    std::vector<std::string> twice = PanelWriteTraffic(PANEL);
    const std::vector<std::string> once = twice;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(twice, Traffic());
}

TEST_F(FootswitchPageTest, WithoutControllerAnEditStaysInThePanelOnShow)
{
    TramvelMain& f = Frame();
    Unplug();
    Model().ClearRequests();

    tramvel_test::SetSpin(f.m_fs2OnD1, 77);

    EXPECT_TRUE(Model().Requests().empty());
    EXPECT_EQ(77, f.m_panel.GetFootswitch(2).GetOnData1());
    EXPECT_EQ(77, f.m_fs2OnD1->GetValue());
}

} // namespace
