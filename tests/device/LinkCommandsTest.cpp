// Framing, replies, time-outs and failures of every device command.
#include "device/LinkFixture.h"

#include <functional>
#include <numeric>
#include <set>
#include <string>

using tramvel_sim::Bytes;
using tramvel_sim::Fault;
using tramvel_sim::Mode;

namespace {

// Fills `count` bytes with a run that rises by one from `from`; iota steps a uint8_t, so the run
// wraps after 0xFF, and Counting(32, 1) gives 1 through 32.
Bytes Counting(int count, int from = 0)
{
    Bytes bytes(count);
    std::iota(bytes.begin(), bytes.end(), static_cast<uint8_t>(from));
    return bytes;
}

// `head` followed by zeros up to 64 bytes.
Bytes ReportStarting(Bytes head)
{
    // Pads with zeros up to 64 bytes, which is the size the sent report is compared at; a head
    // longer than 64 would be cut.
    head.resize(64, 0);
    return head;
}

// `a` is taken by value, so the caller's vector is left as it was and the joined copy is returned.
Bytes Concat(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Device memory where every byte tells its address apart from its neighbours'.
void FillMemoryWithPattern()
{
    Bytes& memory = tramvel_sim::ControllerModel::Instance().GetController().memory;
    // Byte i is the low eight bits of i*7 + i/256. For example, i=1 gives 7 and i=256 gives 1793,
    // whose low byte is 1, so within each 256-byte page neighbours differ by 7.
    for (size_t i = 0; i < memory.size(); ++i)
        memory[i] = static_cast<uint8_t>(i * 7 + (i >> 8));
}

// One row per link command. The same table drives the byte check, the time-out check and the
// unplugged check, so one row added here is covered by all three.
struct Command {
    const char* name;
    Mode mode;                                // the firmware that knows it
    std::function<bool(Tramvel_USB&)> call;   // true when it succeeded (always, for those without a result)
    Bytes report;                             // every request it sends, one after another
    int waitMs;                               // how long it waits when nothing answers
};

// Every command once, with the bytes it must send.
std::vector<Command> EveryCommand()
{
    const Mode app = Mode::Application;
    const Mode boot = Mode::Bootloader;
    // Each report starts with the command code, which the time-out test passes to FailCommand.
    // ReadMemory(0x1234, 32) shows the rest of the layout: address high byte, low byte, then the
    // length 0x20.
    return {
        {"GetDeviceInfo", app, [](Tramvel_USB& u) { return !u.GetDeviceInfo().empty(); }, {0x45}, 1000},
        {"ReadMemory", app, [](Tramvel_USB& u) { return u.ReadMemory(0x1234, 32).size() == 32; },
         {0xB0, 0x12, 0x34, 0x20}, 1000},
        {"WriteMemory", app, [](Tramvel_USB& u) { return u.WriteMemory(0x0040, Counting(32, 1)); },
         Concat({0xB1, 0x00, 0x40, 0x20}, Counting(32, 1)), 1000},
        {"SelectScene", app, [](Tramvel_USB& u) { return u.SelectScene(5, 1); }, {0xB2, 5, 1}, 1000},
        {"SelectList", app, [](Tramvel_USB& u) { return u.SelectList(63, 1); }, {0xB3, 63, 1}, 1000},
        {"SelectPanel", app, [](Tramvel_USB& u) { return u.SelectPanel(7, 1, 9); }, {0xB5, 7, 1, 9}, 1000},
        {"NotifyGlobals", app, [](Tramvel_USB& u) { return u.NotifyGlobals(1); }, {0xB6, 0, 1}, 0},
        {"BeginTransfer", app, [](Tramvel_USB& u) { return u.BeginTransfer(); }, {0xB7}, 0},
        {"EndTransfer", app, [](Tramvel_USB& u) { return u.EndTransfer(); }, {0xB8}, 0},
        {"SendCommandB4", app, [](Tramvel_USB& u) { return u.SendCommandB4(); }, {0xB4}, 0},
        {"EnterBootMode", app, [](Tramvel_USB& u) { return u.EnterBootMode(); }, {0xA0, BOOT_MODE_GUARD},
         1000},
        {"PrepareFirmwareUpdate", boot, [](Tramvel_USB& u) { return u.PrepareFirmwareUpdate(); }, {0xA1},
         3000},
        {"BeginFirmwareUpload", boot, [](Tramvel_USB& u) { u.BeginFirmwareUpload(); return true; }, {0xAA},
         0},
        {"WriteFirmwareBlock", boot, [](Tramvel_USB& u) { u.WriteFirmwareBlock(Counting(32)); return true; },
         Concat({0xAC, 0, 0, 0, 0, 0}, Counting(32)), 0},
        {"GetFirmwareChecksum", boot, [](Tramvel_USB& u) { return u.RequestFirmwareChecksum().has_value(); },
         {0xA7}, 1000},
        {"ExitBootloader", boot, [](Tramvel_USB& u) { u.ExitBootloader(); return true; }, {0xA4}, 0},
        {"SendCommandA5", boot, [](Tramvel_USB& u) { u.SendCommandA5(); return true; }, {0xA5}, 0},
    };
}

} // namespace

TEST_F(LinkTest, EveryCommandSendsItsBytesInOneZeroFilledBuffer)
{
    Tramvel_USB& usb = CreateLink();
    for (const Command& command : EveryCommand()) {
        SCOPED_TRACE(command.name);
        // Each command is called under the firmware its row names; every call is expected to
        // succeed against the model's default replies.
        model().GetController().mode = command.mode;
        model().ClearRequests();
        EXPECT_TRUE(command.call(usb));

        // Exactly one request per command. Even the largest, WriteMemory's 4 header bytes plus 32
        // data bytes, fits in one report.
        ASSERT_EQ(model().Requests().size(), 1u);
        const tramvel_sim::LoggedRequest& sent = model().Requests()[0];
        ASSERT_EQ(sent.buffer.size(), 65u);
        EXPECT_EQ(sent.buffer[0], 0) << "report id";
        EXPECT_EQ(sent.Report(), ReportStarting(command.report));
    }
}

TEST_F(LinkTest, CommandsWaitForTheirReplyOnlyAsLongAsTheyMay)
{
    Tramvel_USB& usb = CreateLink();
    bool replyOverdue = false; // the command before waited in vain
    for (const Command& command : EveryCommand()) {
        SCOPED_TRACE(command.name);
        model().GetController().mode = command.mode;
        // Only this command's code is kept from answering, and the fault is cleared at the end of
        // the loop so the next row starts with its replies restored.
        model().FailCommand(command.report[0], Fault::NoReply());
        // NowMs is the model's clock, so the elapsed wait can be checked to the millisecond with
        // EXPECT_EQ.
        const int64_t before = model().NowMs();
        const int readsBefore = model().Calls().read;

        const bool succeeded = command.call(usb);

        // A command that waits for a reply first gives the one overdue a
        // short while to come.
        const int overdueWaitMs = command.waitMs > 0 && replyOverdue ? OVERDUE_REPLY_WAIT_MS : 0;
        // For example, GetDeviceInfo comes first and must take exactly 1000 ms. ReadMemory then
        // takes 1000 plus OVERDUE_REPLY_WAIT_MS, while NotifyGlobals, with waitMs 0, takes no time
        // at all.
        EXPECT_EQ(model().NowMs() - before, command.waitMs + overdueWaitMs);
        // The flag never resets. Because no reply ever arrives in this test, every waiting command
        // after the first one is expected to pay the extra wait.
        replyOverdue = replyOverdue || command.waitMs > 0;
        if (command.waitMs == 0) {
            EXPECT_TRUE(succeeded) << "a command without a reply succeeds once written";
            EXPECT_EQ(model().Calls().read, readsBefore) << "it reads nothing";
        } else {
            EXPECT_FALSE(succeeded);
        }
        model().ClearFaults();
    }
}

TEST_F(LinkTest, EveryCommandFailsAtOnceWhenNotConnected)
{
    model().Unplug();
    Tramvel_USB& usb = CreateLink();
    const int callsBefore = model().Calls().Total();
    // These four rows' lambdas return true whatever happens, so their result says nothing about
    // the connection.
    const std::set<std::string> withoutResult = {"BeginFirmwareUpload", "WriteFirmwareBlock",
                                                 "ExitBootloader", "SendCommandA5"};
    for (const Command& command : EveryCommand()) {
        SCOPED_TRACE(command.name);
        const bool succeeded = command.call(usb);
        if (!withoutResult.count(command.name)) {
            EXPECT_FALSE(succeeded);
        }
    }
    // While connected, an empty write succeeds with no request sent. Unplugged, even that fails.
    EXPECT_FALSE(usb.WriteMemory(0, {})) << "not even an empty write succeeds";
    EXPECT_EQ(usb.GetFirmwareChecksum(), 0);
    // The model counts every HID call. An unchanged total shows that each command gave up before
    // touching the device.
    EXPECT_EQ(model().Calls().Total(), callsBefore) << "no HID call was made";
}

// Only the low byte of each argument reaches the report. 0x1FF becomes 0xFF, -1 becomes 0xFF, 256
// becomes 0x00 and 0x1234 becomes 0x34. NotifyGlobals keeps its second byte at 0, as in
// EveryCommand.
TEST_F(LinkTest, ArgumentsTravelAsTheirLowEightBits)
{
    Tramvel_USB& usb = CreateLink();
    usb.SelectScene(0x1FF, 0x101);
    usb.SelectPanel(-1, 256, 0x1234);
    usb.NotifyGlobals(0x180);
    ASSERT_EQ(model().Requests().size(), 3u);
    EXPECT_EQ(model().Requests()[0].Report(), ReportStarting({0xB2, 0xFF, 0x01}));
    EXPECT_EQ(model().Requests()[1].Report(), ReportStarting({0xB5, 0xFF, 0x00, 0x34}));
    EXPECT_EQ(model().Requests()[2].Report(), ReportStarting({0xB6, 0x00, 0x80}));
}

TEST_F(LinkTest, EachCommandAcceptsOnlyItsOwnReplyCode)
{
    const struct {
        const char* name;
        Mode mode;
        std::function<bool(Tramvel_USB&)> call;
        uint8_t replyCode;
        bool accepted;
    } cases[] = {
        {"identify, application", Mode::Application, [](Tramvel_USB& u) { return !u.GetDeviceInfo().empty(); }, 0x32, true},
        {"identify, bootloader", Mode::Application, [](Tramvel_USB& u) { return !u.GetDeviceInfo().empty(); }, 0x22, true},
        {"identify, echo", Mode::Application, [](Tramvel_USB& u) { return !u.GetDeviceInfo().empty(); }, 0x45, false},
        {"read, echo", Mode::Application, [](Tramvel_USB& u) { return !u.ReadMemory(0, 32).empty(); }, 0xB0, true},
        {"read, write echo", Mode::Application, [](Tramvel_USB& u) { return !u.ReadMemory(0, 32).empty(); }, 0xB1, false},
        {"write, echo", Mode::Application, [](Tramvel_USB& u) { return u.WriteMemory(0, Bytes(32)); }, 0xB1, true},
        {"write, read echo", Mode::Application, [](Tramvel_USB& u) { return u.WriteMemory(0, Bytes(32)); }, 0xB0, false},
        {"scene, B2", Mode::Application, [](Tramvel_USB& u) { return u.SelectScene(1, 1); }, 0xB2, true},
        {"scene, 00", Mode::Application, [](Tramvel_USB& u) { return u.SelectScene(1, 1); }, 0x00, false},
        {"list, B2", Mode::Application, [](Tramvel_USB& u) { return u.SelectList(1, 1); }, 0xB2, true},
        {"list, own code", Mode::Application, [](Tramvel_USB& u) { return u.SelectList(1, 1); }, 0xB3, false},
        {"panel, B2", Mode::Application, [](Tramvel_USB& u) { return u.SelectPanel(1, 1, 0); }, 0xB2, true},
        {"panel, own code", Mode::Application, [](Tramvel_USB& u) { return u.SelectPanel(1, 1, 0); }, 0xB5, false},
        {"boot mode, 33", Mode::Application, [](Tramvel_USB& u) { return u.EnterBootMode(); }, 0x33, true},
        {"boot mode, 32", Mode::Application, [](Tramvel_USB& u) { return u.EnterBootMode(); }, 0x32, false},
        {"prepare, 37", Mode::Bootloader, [](Tramvel_USB& u) { return u.PrepareFirmwareUpdate(); }, 0x37, true},
        {"prepare, 33", Mode::Bootloader, [](Tramvel_USB& u) { return u.PrepareFirmwareUpdate(); }, 0x33, false},
        {"checksum, 35", Mode::Bootloader, [](Tramvel_USB& u) { return u.RequestFirmwareChecksum().has_value(); }, 0x35, true},
        {"checksum, A7", Mode::Bootloader, [](Tramvel_USB& u) { return u.RequestFirmwareChecksum().has_value(); }, 0xA7, false},
    };
    Tramvel_USB& usb = CreateLink();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        model().GetController().mode = c.mode;
        // Fault indices count from the next request, so 0 spoils only the reply to this call.
        model().FailRequest(0, Fault::WrongReplyCode(c.replyCode));
        EXPECT_EQ(c.call(usb), c.accepted);
    }
}

TEST_F(LinkTest, DeviceInfoIsTheWholeReply)
{
    model().GetController().firmwareMajor = 1;
    model().GetController().firmwareMinor = 12;
    model().GetController().bootloaderVersion = 4;
    Tramvel_USB& usb = CreateLink();

    // The whole 64-byte reply is returned, code byte included. In application mode byte 2 is
    // firmwareMajor and byte 3 is firmwareMinor.
    std::vector<uint8_t> info = usb.GetDeviceInfo();
    ASSERT_EQ(info.size(), 64u);
    EXPECT_EQ(info[0], 0x32);
    EXPECT_EQ(info[2], 1);
    EXPECT_EQ(info[3], 12);

    // The mode changes on the same link without reconnecting. The bootloader reply puts
    // bootloaderVersion in byte 1.
    model().GetController().mode = Mode::Bootloader;
    info = usb.GetDeviceInfo();
    ASSERT_EQ(info.size(), 64u);
    EXPECT_EQ(info[0], 0x22);
    EXPECT_EQ(info[1], 4);
}

// A reply with fewer bytes than the command reads is no answer, not zeros.
TEST_F(LinkTest, ShortRepliesAreFailures)
{
    const struct {
        const char* name;
        Mode mode;
        std::function<bool(Tramvel_USB&)> call;
        // For example, a read of 32 bytes needs 33 reply bytes, while select and write need only
        // 1.
        int shortest; // the fewest reply bytes the command accepts
    } cases[] = {
        {"identify", Mode::Application, [](Tramvel_USB& u) { return u.GetDeviceInfo().size() == 64; }, 64},
        {"read", Mode::Application, [](Tramvel_USB& u) { return u.ReadMemory(0, 32).size() == 32; }, 33},
        {"checksum", Mode::Bootloader, [](Tramvel_USB& u) { return u.RequestFirmwareChecksum().has_value(); }, 3},
        {"select", Mode::Application, [](Tramvel_USB& u) { return u.SelectScene(1, 1); }, 1},
        {"write", Mode::Application, [](Tramvel_USB& u) { return u.WriteMemory(0, Bytes(32)); }, 1},
    };
    Tramvel_USB& usb = CreateLink();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        model().GetController().mode = c.mode;
        // Each command is tried twice on the same link: once one byte short of its shortest
        // accepted reply, then at exactly that length.
        model().FailRequest(0, Fault::ShortReply(c.shortest - 1));
        EXPECT_FALSE(c.call(usb)) << "one byte short";
        model().FailRequest(0, Fault::ShortReply(c.shortest));
        EXPECT_TRUE(c.call(usb)) << "just long enough";
    }
}

// Reads go in 32-byte blocks. A length of 0 or below sends nothing. A length of 33 fetches and
// returns two whole blocks, 64 bytes. 0xFFE0 with 64 wraps to block 0x0000, so addresses stay
// within sixteen bits.
TEST_F(LinkTest, ReadsAreSplitIntoBlocksAtSixteenBitAddresses)
{
    const struct {
        int address;
        int length;
        std::vector<int> blocks;
    } cases[] = {
        {0x0100, 0, {}},
        {0x0100, -5, {}},
        {0x0100, 32, {0x0100}},
        {0x0100, 33, {0x0100, 0x0120}}, // the whole last block, not cut to 33
        {0x2000, 128, {0x2000, 0x2020, 0x2040, 0x2060}},
        {0xFFE0, 32, {0xFFE0}},
        {0xFFE0, 64, {0xFFE0, 0x0000}},
    };
    FillMemoryWithPattern();
    Tramvel_USB& usb = CreateLink();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.address << " " << std::dec << c.length);
        model().ClearRequests();
        const std::vector<uint8_t> data = usb.ReadMemory(c.address, c.length);

        Bytes expected;
        ASSERT_EQ(model().Requests().size(), c.blocks.size());
        for (size_t i = 0; i < c.blocks.size(); ++i) {
            const int block = c.blocks[i];
            EXPECT_EQ(model().Requests()[i].Report(),
                      ReportStarting({0xB0, static_cast<uint8_t>(block >> 8), static_cast<uint8_t>(block), 0x20}));
            // The expected data is the model's memory for each whole block in order, which also
            // shows that the returned bytes are not cut to the asked length.
            expected = Concat(expected, model().GetMemory(block, 32));
        }
        EXPECT_EQ(data, expected);
    }
}

// A failed block is left out; the blocks behind it close up.
TEST_F(LinkTest, AFailedReadBlockIsLeftOut)
{
    const struct {
        const char* name;
        Fault fault;
        std::vector<int> blocksReturned;
    } cases[] = {
        {"no reply", Fault::NoReply(), {0, 2, 3}},
        {"wrong code", Fault::WrongReplyCode(0xB1), {0, 2, 3}},
        {"short reply", Fault::ShortReply(20), {0, 2, 3}},
        {"write refused", Fault::WriteFails(0), {0, 2, 3}},
        // An I/O error means the device is gone: nothing more is asked.
        {"I/O error", Fault::WriteFails(-1), {0}},
    };
    FillMemoryWithPattern();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new link and cleared faults, so one case's failure cannot shape
        // the next.
        delete link;
        model().ClearFaults();
        Tramvel_USB& usb = CreateLink();
        // Index 1 spoils the second block at 0x4000 + 32. The other blocks' data close up, so 96
        // of the 128 bytes come back. After an I/O error only block 0's data comes back.
        model().FailRequest(1, c.fault);

        Bytes expected;
        for (int block : c.blocksReturned)
            expected = Concat(expected, model().GetMemory(0x4000 + 32 * block, 32));
        EXPECT_EQ(usb.ReadMemory(0x4000, 128), expected);
    }
}

// The decided fault: a reply that arrives after its command gave up must not
// answer the next command.
TEST_F(LinkTest, ALateReplyIsNotTakenForTheNextOne)
{
    FillMemoryWithPattern();
    Tramvel_USB& usb = CreateLink();

    model().FailRequest(0, Fault::LateReply());
    // A late reply counts as none, so the read gives nothing and its answer waits in the model's
    // queue.
    EXPECT_TRUE(usb.ReadMemory(0x0100, 32).empty());
    EXPECT_EQ(model().PendingReplyCount(), 1) << "the late reply is queued";
    // The second read must return its own memory, not the queued answer to 0x0100.
    EXPECT_EQ(usb.ReadMemory(0x0200, 32), model().GetMemory(0x0200, 32));

    model().FailRequest(0, Fault::LateReply());
    EXPECT_FALSE(usb.SelectScene(3, 1));
    model().GetController().mode = Mode::Bootloader;
    // Identify in bootloader mode must be answered with 0x22. The queued 0xB2 from the failed
    // select must be used up without being taken for this answer, leaving the queue empty.
    const std::vector<uint8_t> info = usb.GetDeviceInfo();
    ASSERT_EQ(info.size(), 64u) << "the select's 0xB2 was taken for the answer";
    EXPECT_EQ(info[0], 0x22);
    EXPECT_EQ(model().PendingReplyCount(), 0);
}

// A reply a little later than its time-out, while the next command is being
// answered, comes before that command's own reply: the link waits for it
// before it sends again.
TEST_F(LinkTest, AReplyJustPastItsTimeOutIsNotTakenForTheNextOne)
{
    FillMemoryWithPattern();
    Tramvel_USB& usb = CreateLink();
    model().SetLatencyMs(10);

    // With 10 ms latency, this reply arrives 5 ms after the first read gives up, which is inside
    // the second read's 10 ms wait for its own reply.
    model().FailRequest(0, Fault::DelayedReply(REPLY_TIMEOUT_MS + 5));
    EXPECT_TRUE(usb.ReadMemory(0x0100, 32).empty());
    EXPECT_EQ(usb.ReadMemory(0x0200, 32), model().GetMemory(0x0200, 32));
    EXPECT_EQ(model().PendingReplyCount(), 0);

    // A command that got its reply in time leaves nothing to wait for.
    const int64_t before = model().NowMs();
    EXPECT_EQ(usb.ReadMemory(0x0300, 32), model().GetMemory(0x0300, 32));
    // Only the latency passes: with nothing overdue, no extra wait comes before the send.
    EXPECT_EQ(model().NowMs() - before, 10);
}

TEST_F(LinkTest, RepliesCountOnlyWithinTheirTimeOut)
{
    const struct {
        const char* name;
        Mode mode;
        std::function<bool(Tramvel_USB&)> call;
        int limitMs;
    } cases[] = {
        {"read", Mode::Application, [](Tramvel_USB& u) { return !u.ReadMemory(0, 32).empty(); }, 1000},
        {"boot mode", Mode::Application, [](Tramvel_USB& u) { return u.EnterBootMode(); }, 1000},
        {"prepare", Mode::Bootloader, [](Tramvel_USB& u) { return u.PrepareFirmwareUpdate(); }, 3000},
    };
    Tramvel_USB& usb = CreateLink();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        model().GetController().mode = c.mode;
        // A delay of one ms inside the limit is accepted, and one ms past it is refused. This
        // holds for both the 1000 ms and the 3000 ms limits.
        model().FailRequest(0, Fault::DelayedReply(c.limitMs - 1));
        EXPECT_TRUE(c.call(usb));
        // Set again in case the accepted call changed the model's mode.
        model().GetController().mode = c.mode;
        model().FailRequest(0, Fault::DelayedReply(c.limitMs + 1));
        EXPECT_FALSE(c.call(usb));
        // Let the reply that came too late arrive before the next command.
        model().AdvanceMs(10);
    }

    // The bootloader's own preparation time, as the update meets it.
    model().GetController().mode = Mode::Bootloader;
    // A 2500 ms preparation fits PrepareFirmwareUpdate's 3000 ms limit. The same delay is past
    // EnterBootMode's 1000 ms limit, so that call fails.
    model().GetController().prepareDelayMs = 2500;
    EXPECT_TRUE(usb.PrepareFirmwareUpdate());
    model().GetController().mode = Mode::Application;
    model().FailRequest(0, Fault::DelayedReply(2500));
    EXPECT_FALSE(usb.EnterBootMode());
}

TEST_F(LinkTest, WritesAreSplitIntoWholeBlocksPaddedWithZeros)
{
    const struct {
        int address;
        int length;
        std::vector<int> blocks;
    } cases[] = {
        {0x0040, 48, {0x0040, 0x0060}},
        {0x0100, 22, {0x0100}},
        {0x0200, 64, {0x0200, 0x0220}},
        {0xFFE0, 40, {0xFFE0, 0x0000}},
    };
    Tramvel_USB& usb = CreateLink();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.address << " " << std::dec << c.length);
        model().ClearRequests();
        // Memory is set to 0xEE first, so the zero padding written into each last block shows in
        // the memory check below.
        std::fill(model().GetController().memory.begin(), model().GetController().memory.end(), 0xEE);
        const Bytes data = Counting(c.length, 1);
        EXPECT_TRUE(usb.WriteMemory(c.address, data));

        Bytes padded = data;
        // For example, 0x0100 with 22 bytes becomes one block: 22 data bytes and 10 zeros. 0xFFE0
        // with 40 bytes wraps, so its second block goes to 0x0000.
        padded.resize(c.blocks.size() * 32, 0);
        ASSERT_EQ(model().Requests().size(), c.blocks.size());
        for (size_t i = 0; i < c.blocks.size(); ++i) {
            const int block = c.blocks[i];
            const Bytes blockData(padded.begin() + 32 * i, padded.begin() + 32 * (i + 1));
            EXPECT_EQ(model().Requests()[i].Report(),
                      ReportStarting(Concat({0xB1, static_cast<uint8_t>(block >> 8), static_cast<uint8_t>(block), 0x20},
                                            blockData)));
            EXPECT_EQ(model().GetMemory(block, 32), blockData);
        }
    }

    model().ClearRequests();
    // An empty write succeeds and sends nothing.
    EXPECT_TRUE(usb.WriteMemory(0x0000, {}));
    EXPECT_TRUE(model().Requests().empty());
}

TEST_F(LinkTest, AFailedWriteBlockStopsTheWriteOnlyWhenUnanswered)
{
    const struct {
        const char* name;
        Fault fault;
        // A wrong reply code still counts as an answer, so the second block of 64 bytes is sent. A
        // refused write, no reply or a read error stops after the first block. The write returns
        // false in every case.
        size_t requestsSent;
    } cases[] = {
        {"wrong code", Fault::WrongReplyCode(0x00), 2},
        {"not written", Fault::WriteFails(0), 1},
        {"no reply", Fault::NoReply(), 1},
        {"read error", Fault::ReadFails(-1), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        delete link;
        model().ClearRequests();
        Tramvel_USB& usb = CreateLink();
        model().FailRequest(0, c.fault);
        EXPECT_FALSE(usb.WriteMemory(0x0000, Bytes(64, 0x11)));
        EXPECT_EQ(model().Requests().size(), c.requestsSent);
    }
}
