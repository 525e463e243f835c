// The bootloader commands as the firmware update uses them.
#include "device/LinkFixture.h"

#include <numeric>

using tramvel_sim::Bytes;
using tramvel_sim::Fault;
using tramvel_sim::Mode;

TEST_F(LinkTest, AFirmwareBlockIsSentOnlyWhole)
{
    const struct {
        size_t length;
        bool sent;
    } cases[] = {{0, false}, {31, false}, {32, true}, {40, true}};
    // Bootloader mode is set before the link is created, so the link opens a controller that is
    // already running its bootloader.
    model().GetController().mode = Mode::Bootloader;
    Tramvel_USB& usb = CreateLink();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        model().ClearRequests();
        Bytes block(c.length);
        // Filling the block with 0, 1, 2, … makes a truncated, shifted or overlong payload show up
        // in the comparison below.
        std::iota(block.begin(), block.end(), 0);
        usb.WriteFirmwareBlock(block);

        if (!c.sent) {
            EXPECT_TRUE(model().Requests().empty());
            continue;
        }
        ASSERT_EQ(model().Requests().size(), 1u);
        // A block is sent as code 0xAC and five zero bytes, then the first 32 block bytes, padded
        // with zeros to 64. For the 40-byte case, block bytes 32 to 39 must not appear.
        Bytes expected = {0xAC, 0, 0, 0, 0, 0};
        expected.insert(expected.end(), block.begin(), block.begin() + 32); // never more than 32
        expected.resize(64, 0);
        EXPECT_EQ(model().Requests()[0].Report(), expected);
    }
}

TEST_F(LinkTest, ChecksumIsBigEndianAndAFailureIsNotASumOfZero)
{
    model().GetController().mode = Mode::Bootloader;
    Tramvel_USB& usb = CreateLink();

    // 0x1234 = 18 * 0xFF + 0x46: the bootloader answers 0x35, 0x12, 0x34.
    model().GetController().upload = Bytes(18, 0xFF);
    model().GetController().upload.push_back(0x46);
    EXPECT_EQ(usb.GetFirmwareChecksum(), 0x1234);
    EXPECT_EQ(usb.RequestFirmwareChecksum(), std::optional<uint16_t>(0x1234));

    // An empty upload sums to zero, and that must come back as an engaged optional holding 0.
    model().GetController().upload.clear();
    EXPECT_EQ(usb.RequestFirmwareChecksum(), std::optional<uint16_t>(0));

    // With no reply, RequestFirmwareChecksum gives nullopt, but GetFirmwareChecksum reports a
    // wrong reply code as 0. Only the optional form tells a failed request from a sum of zero.
    model().FailRequest(0, Fault::NoReply());
    EXPECT_EQ(usb.RequestFirmwareChecksum(), std::nullopt);
    model().FailRequest(0, Fault::WrongReplyCode(0x37));
    EXPECT_EQ(usb.GetFirmwareChecksum(), 0);
}

TEST_F(LinkTest, EnterBootModeCarriesTheGuardTheControllerExpects)
{
    Tramvel_USB& usb = CreateLink();
    EXPECT_TRUE(usb.EnterBootMode());
    EXPECT_EQ(model().GetController().mode, Mode::Bootloader);
    EXPECT_EQ(model().Requests().back().buffer[2], BOOT_MODE_GUARD);
}

TEST_F(LinkTest, AWholeFirmwareUploadReachesTheBootloader)
{
    // 0xE000 bytes is 57344, which is exactly 1792 blocks of 32 bytes; that is the 1792 in the
    // request count below.
    Bytes image(0xE000);
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<uint8_t>(i * 13 + 5);
    // The sum is built in unsigned int and then cut to 16 bits, so it is the byte sum modulo
    // 65536, like the bootloader's checksum.
    const uint16_t sum = static_cast<uint16_t>(std::accumulate(image.begin(), image.end(), 0u));
    Tramvel_USB& usb = CreateLink();

    ASSERT_TRUE(usb.EnterBootMode());
    ASSERT_TRUE(usb.PrepareFirmwareUpdate());
    usb.BeginFirmwareUpload();
    for (size_t b = 0; b < image.size() / 32; ++b)
        usb.WriteFirmwareBlock(Bytes(image.begin() + 32 * b, image.begin() + 32 * (b + 1)));
    EXPECT_EQ(usb.RequestFirmwareChecksum(), std::optional<uint16_t>(sum));
    usb.ExitBootloader();

    EXPECT_EQ(model().GetController().upload, image);
    EXPECT_EQ(model().GetController().mode, Mode::Application);
    // One request each for entering boot mode, preparing and beginning the upload, then the 1792
    // blocks, the checksum request and the exit.
    EXPECT_EQ(model().Requests().size(), 1u + 1 + 1 + 1792 + 1 + 1);
    EXPECT_EQ(model().NowMs(), 0) << "nothing had to wait";
}
