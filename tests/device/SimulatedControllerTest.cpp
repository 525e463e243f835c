// The simulated controller itself, through the hid_* functions that the
// editor calls: later tests rely on it behaving like the controller.
#include "support/ControllerModel.h"

#include <gtest/gtest.h>

#include <hidapi/hidapi.h>

#include <array>
#include <cctype>

using tramvel_sim::Bytes;
using tramvel_sim::ControllerModel;
using tramvel_sim::Fault;

namespace {

class SimulatedController : public testing::Test {
protected:
    void SetUp() override
    {
        model().Reset();
        // Each test talks to controller 0 of a freshly reset model through a real hid_device
        // handle.
        device = hid_open(0x7E51, 0x0120, nullptr);
        ASSERT_NE(device, nullptr);
    }
    void TearDown() override { hid_close(device); }

    static ControllerModel& model() { return ControllerModel::Instance(); }

    int Send(std::initializer_list<uint8_t> report)
    {
        std::array<unsigned char, 65> buffer{};
        // The report bytes go after a leading report number of 0, and the rest of the 65-byte
        // buffer stays zero.
        std::copy(report.begin(), report.end(), buffer.begin() + 1);
        return hid_write(device, buffer.data(), buffer.size());
    }

    // The reply's bytes, or as many as arrived; empty on a time-out.
    Bytes Receive(int timeoutMs = 1000)
    {
        std::array<unsigned char, 65> buffer{};
        const int got = hid_read_timeout(device, buffer.data(), buffer.size(), timeoutMs);
        // Both a time-out (0) and an error (negative) come back as an empty reply.
        return got > 0 ? Bytes(buffer.begin(), buffer.begin() + got) : Bytes{};
    }

    hid_device* device = nullptr;
};

} // namespace

TEST_F(SimulatedController, EnumeratesEveryPluggedControllerWithItsPath)
{
    model().AddController();
    hid_device_info* list = hid_enumerate(0x7E51, 0x0120);
    ASSERT_NE(list, nullptr);
    // Paths are numbered in the order the controllers were added.
    EXPECT_STREQ(list->path, "/dev/hidraw0");
    ASSERT_NE(list->next, nullptr);
    EXPECT_STREQ(list->next->path, "/dev/hidraw1");
    EXPECT_EQ(list->next->next, nullptr);
    hid_free_enumeration(list);

    // A different vendor id matches nothing, and with every controller unplugged neither
    // enumeration nor open finds one.
    EXPECT_EQ(hid_enumerate(0x1234, 0x0120), nullptr);
    model().Unplug(0);
    model().Unplug(1);
    EXPECT_EQ(hid_enumerate(0x7E51, 0x0120), nullptr);
    EXPECT_EQ(hid_open(0x7E51, 0x0120, nullptr), nullptr);
}

TEST_F(SimulatedController, AnswersMemoryCommandsFromItsMemory)
{
    model().SetMemory(0x0120, Bytes{1, 2, 3});
    ASSERT_EQ(Send({0xB0, 0x01, 0x20, 0x20}), 65);
    Bytes reply = Receive();
    ASSERT_EQ(reply.size(), 64u);
    // The reply repeats the command code in byte 0, followed by the requested memory bytes.
    EXPECT_EQ(Bytes(reply.begin(), reply.begin() + 4), (Bytes{0xB0, 1, 2, 3}));

    // Only three data bytes are given; the simulator still writes all 32, zero-filling the rest.
    Send({0xB1, 0x00, 0x40, 0x20, 9, 8, 7});
    EXPECT_EQ(Receive().at(0), 0xB1);
    Bytes expected = {9, 8, 7};
    expected.resize(32, 0);
    EXPECT_EQ(model().GetMemory(0x0040, 32), expected) << "always a whole block";

    // Commands without a reply get none, so nothing waits in the queue.
    for (uint8_t code : {0xB4, 0xB6, 0xB7, 0xB8})
        Send({code});
    EXPECT_EQ(model().PendingReplyCount(), 0);
    // Commands without a reply are still recorded as requests.
    EXPECT_EQ(model().CountRequests(0xB6), 1);
}

TEST_F(SimulatedController, TimeOutsCostVirtualTimeOnly)
{
    // A read that times out advances the virtual clock by its whole timeout, without any real
    // waiting.
    EXPECT_TRUE(Receive(3000).empty());
    EXPECT_EQ(model().NowMs(), 3000);

    model().SetLatencyMs(40);
    Send({0x45});
    // With 40 ms of latency, a read that does not wait finds nothing and costs no time; a waiting
    // read gets the reply at 3000 + 40.
    EXPECT_TRUE(Receive(0).empty()) << "not there yet";
    EXPECT_EQ(Receive().at(0), 0x32);
    EXPECT_EQ(model().NowMs(), 3040);
}

TEST_F(SimulatedController, FaultsHitTheRequestsTheyAreMeantFor)
{
    // The command fault covers two 0xB2 requests. Request 0 uses the first one (no reply), request
    // 1 takes the request fault instead, request 2 uses the second command fault, and request 3 is
    // answered normally.
    model().FailCommand(0xB2, Fault::NoReply(), 2);
    model().FailRequest(1, Fault::WrongReplyCode(0x99));
    Send({0xB2});
    EXPECT_TRUE(Receive().empty());
    Send({0xB2}); // the request fault comes first and uses up this turn
    EXPECT_EQ(Receive().at(0), 0x99);
    Send({0xB2});
    EXPECT_TRUE(Receive().empty());
    Send({0xB2});
    EXPECT_EQ(Receive().at(0), 0xB2);

    // The index counts from the next request, so 0 hits the very next one even after earlier
    // requests.
    model().FailRequest(0, Fault::ShortReply(3));
    Send({0x45});
    EXPECT_EQ(Receive().size(), 3u);

    model().FailRequest(0, Fault::ReadFails(-1));
    Send({0x45});
    std::array<unsigned char, 65> buffer{};
    EXPECT_EQ(hid_read_timeout(device, buffer.data(), buffer.size(), 1000), -1);

    model().FailRequest(0, Fault::LateReply());
    Send({0x45});
    // A late reply arrives only after a waiting read has timed out; after that a read that does
    // not wait picks it up.
    EXPECT_TRUE(Receive(0).empty()) << "a read that does not wait gives up nothing";
    EXPECT_TRUE(Receive().empty());
    EXPECT_EQ(Receive(0).at(0), 0x32) << "queued once the waiting read gave up";
}

TEST_F(SimulatedController, HandlesDieWithTheirController)
{
    model().Replug();
    // After a replug the old handle fails both writes and reads with -1, and its request is
    // recorded as not delivered.
    EXPECT_EQ(Send({0x45}), -1);
    std::array<unsigned char, 65> buffer{};
    EXPECT_EQ(hid_read_timeout(device, buffer.data(), buffer.size(), 0), -1);
    EXPECT_FALSE(model().Requests().back().delivered);

    hid_device* again = hid_open(0x7E51, 0x0120, nullptr);
    ASSERT_NE(again, nullptr);
    hid_close(again);
    EXPECT_EQ(model().Calls().open, 2);
    // The single close is the one for the second handle; the fixture closes the first handle only
    // in TearDown.
    EXPECT_EQ(model().Calls().close, 1);
}

TEST(MemoryImage, IsTheBackupFileFormat)
{
    // 64 KiB becomes 2048 lines, each of 32 bytes as 64 hex digits plus CR LF, which is 66
    // characters; 2048 × 66 = 135168.
    Bytes memory(0x10000);
    // For the first 256 bytes i >> 8 is 0, so the first line reads 00 to 1F.
    for (size_t i = 0; i < memory.size(); ++i)
        memory[i] = static_cast<uint8_t>(i ^ (i >> 8));
    const std::string text = tramvel_sim::FormatMemoryImage(memory);
    EXPECT_EQ(text.size(), 135168u);
    EXPECT_EQ(text.substr(0, 66), "000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F\r\n");

    Bytes back;
    std::string error;
    ASSERT_TRUE(tramvel_sim::ParseMemoryImage(text, back, error)) << error;
    EXPECT_EQ(back, memory);

    // Line ends, blank lines and the case of the digits do not matter.
    std::string loose;
    // The loose copy drops every CR, lowercases the digits and doubles every LF, which adds a
    // blank line after each line.
    for (char c : text) {
        if (c != '\r')
            loose += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (c == '\n')
            loose += '\n';
    }
    // This removes the last line's LF and its doubled LF.
    loose.resize(loose.size() - 2); // no line end after the last line
    ASSERT_TRUE(tramvel_sim::ParseMemoryImage(loose, back, error)) << error;
    EXPECT_EQ(back, memory);

    const Bytes untouched = back;
    // Dropping the first 66 characters removes one whole line, which leaves 2047.
    EXPECT_FALSE(tramvel_sim::ParseMemoryImage(text.substr(66), back, error));
    EXPECT_EQ(error, "2047 lines instead of 2048");
    std::string bad = text;
    // The sixth digit of the second line becomes a non-hex character. The error gives line numbers
    // counting from 1.
    bad[66 + 5] = 'G';
    EXPECT_FALSE(tramvel_sim::ParseMemoryImage(bad, back, error));
    EXPECT_EQ(error, "line 2 is not 64 hexadecimal digits");
    // The failed parses left the output exactly as it was.
    EXPECT_EQ(back, untouched);
}
