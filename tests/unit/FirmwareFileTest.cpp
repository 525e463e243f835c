/*
 * Checks how a firmware text file is read: a product id line, a version line, then data lines in
 * hex record form. Each data line gives 16 image bytes from the digits after its first nine
 * characters. Read fills productId, version and dataLineCount, and fills image only when the data
 * count is exactly 3,584, as tested against one line fewer and one more. IsTramvelFirmware,
 * HasCompatibleImage, Checksum and Block are read from those fields. Files are built both from the
 * shared helpers and by hand, which pins down tolerance of line ends, blank lines, short lines and
 * loose header text.
 */
#include "config/FirmwareFile.h"

#include "config/Utility.h"

#include "support/TransferImages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using tramvel_test::DataRecords;
using tramvel_test::ImagePattern;
using tramvel_test::Join;

// The default header names product 165 and version 1.05; callers swap end and header to try other
// line ends.
std::string FirmwareText(const std::vector<std::string>& dataLines, const std::string& end = "\r\n",
                         const std::string& header = "product_id=165\r\nversion=1.05\r\n")
{
    return header + Join(dataLines, end);
}

TEST(FirmwareFile, AValidFileGivesItsImage)
{
    const Bytes image = ImagePattern(0);
    const FirmwareFile file = FirmwareFile::Read(FirmwareText(DataRecords(image)));
    EXPECT_EQ(file.productId, 165);
    EXPECT_TRUE(file.IsTramvelFirmware());
    EXPECT_DOUBLE_EQ(file.version, 1.05);
    // 3,584 lines x 16 bytes = 57,344 image bytes, which make 1,792 blocks of 32.
    EXPECT_EQ(file.dataLineCount, 3584u);
    ASSERT_TRUE(file.HasCompatibleImage());
    EXPECT_EQ(file.image, image);
    EXPECT_EQ(file.Checksum(), Checksum16(image, 57344));
    EXPECT_EQ(file.Block(0), Bytes(image.begin(), image.begin() + 32));
    EXPECT_EQ(file.Block(FIRMWARE_BLOCK_COUNT - 1), Bytes(image.end() - 32, image.end()));
    EXPECT_EQ(FIRMWARE_BLOCK_COUNT, 1792u);
}

TEST(FirmwareFile, ChecksumIsThePlainSumOfTheImage)
{
    // All 32 digits of every line are F, so every image byte is 0xFF; the trailing 00 lies beyond
    // the 16 bytes taken from a line.
    const std::vector<std::string> lines(3584, ":10000000" + std::string(32, 'F') + "00");
    const FirmwareFile file = FirmwareFile::Read(FirmwareText(lines));
    ASSERT_TRUE(file.HasCompatibleImage());
    EXPECT_EQ(file.Checksum(), 0x2000); // 57,344 x 0xFF modulo 65,536
}

TEST(FirmwareFile, TheImageMustHoldExactlyThe3584DataLines)
{
    const std::vector<std::string> lines = DataRecords(ImagePattern(0));
    std::vector<std::string> fewer(lines.begin(), lines.end() - 1);
    std::vector<std::string> more = lines;
    more.push_back(lines[0]);
    // The end-of-file record takes the place of the dropped line, so the count is 3,584 again.
    std::vector<std::string> withEndRecord = fewer;
    withEndRecord.push_back(":00000001FF");

    const FirmwareFile shortFile = FirmwareFile::Read(FirmwareText(fewer));
    EXPECT_EQ(shortFile.dataLineCount, 3583u);
    EXPECT_FALSE(shortFile.HasCompatibleImage());
    EXPECT_TRUE(shortFile.image.empty());
    // A wrong data count spoils only the image; the header is still read.
    EXPECT_TRUE(shortFile.IsTramvelFirmware());

    const FirmwareFile longFile = FirmwareFile::Read(FirmwareText(more));
    EXPECT_EQ(longFile.dataLineCount, 3585u);
    EXPECT_FALSE(longFile.HasCompatibleImage());
    EXPECT_TRUE(longFile.image.empty());

    // The end-of-file record is one more data line: FF from its checksum
    // digits, then fifteen zeros.
    const FirmwareFile ended = FirmwareFile::Read(FirmwareText(withEndRecord));
    ASSERT_TRUE(ended.HasCompatibleImage());
    Bytes last(16, 0);
    last[0] = 0xFF;
    EXPECT_EQ(Bytes(ended.image.end() - 16, ended.image.end()), last);
}

TEST(FirmwareFile, LineEndsAndBlankLines)
{
    const Bytes image = ImagePattern(0);
    const std::vector<std::string> lines = DataRecords(image);
    const std::string cases[] = {
        FirmwareText(lines, "\n", "product_id=165\nversion=1.05\n"),
        FirmwareText(lines, "\r\n\r\n", "\r\n\nproduct_id=165\r\n\r\nversion=1.05\n\n"),
        FirmwareText(lines, "\r", "product_id=165\rversion=1.05\r"),
    };
    for (const std::string& text : cases) {
        const FirmwareFile file = FirmwareFile::Read(text);
        EXPECT_TRUE(file.IsTramvelFirmware());
        EXPECT_DOUBLE_EQ(file.version, 1.05);
        EXPECT_EQ(file.image, image);
    }
}

TEST(FirmwareFile, ShortDataLines)
{
    std::vector<std::string> lines(3584, ":10000000" + std::string(32, '1') + "00");
    // 39 characters leave 30 digits after the nine-character prefix: 15 full bytes, with a zero
    // last byte.
    lines[0] = lines[0].substr(0, 39); // its last byte is 0
    lines[1] = lines[1].substr(0, 40); // its last byte is read from one digit
    lines[2] = ":";                    // sixteen zeros
    const FirmwareFile file = FirmwareFile::Read(FirmwareText(lines));
    ASSERT_TRUE(file.HasCompatibleImage());
    EXPECT_EQ(file.image[14], 0x11);
    EXPECT_EQ(file.image[15], 0x00);
    EXPECT_EQ(file.image[31], 0x01);
    // The bare colon line fills image bytes 32 to 47 with zeros.
    EXPECT_EQ(Bytes(file.image.begin() + 32, file.image.begin() + 48), Bytes(16, 0));
}

TEST(FirmwareFile, ProductIdLine)
{
    struct Case {
        std::string line;
        long productId;
    };
    // Every product_id= found in one pass is removed, and the rest is read as a number. Leading
    // zeros, blanks and a sign are allowed and trailing text is ignored; with no number the id is
    // 0.
    const Case cases[] = {
        {"product_id=165", 165},
        {"product_id=0165", 165},
        {"product_id=165 ", 165},
        {"product_id=165abc", 165},
        {"product_id= +165", 165},
        {"165", 165},
        {"product_id=166", 166},
        {"id=165", 0},
        {"product_id=", 0},
        {"product_id=product_id=165", 165},
        // Removing the text once leaves "product_id=165" behind, which holds no number.
        {"product_product_id=id=165", 0},
    };
    for (const Case& c : cases) {
        const FirmwareFile file = FirmwareFile::Read(c.line + "\r\nversion=1.0\r\n");
        EXPECT_EQ(file.productId, c.productId) << c.line;
        EXPECT_EQ(file.IsTramvelFirmware(), c.productId == 165) << c.line;
    }
    // An empty file is not taken as firmware.
    EXPECT_FALSE(FirmwareFile::Read("").IsTramvelFirmware());
}

TEST(FirmwareFile, VersionLine)
{
    struct Case {
        std::string line;
        double version;
    };
    // The version is read as a decimal number from the start of the remaining text, so a trailing
    // word is ignored and text with no digits gives 0.0.
    const Case cases[] = {
        {"version=1.05", 1.05},
        {"version=1.1", 1.1},
        {"version=1.04", 1.04},
        {"version=2.03 beta", 2.03},
        {"version= 1.5", 1.5},
        {"1.04", 1.04},
        {"version=", 0.0},
        {"version=abc", 0.0},
        {"version=version=3", 3.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(FirmwareFile::Read("product_id=165\n" + c.line + "\n").version, c.version) << c.line;
    // Without a version line, the version is 0.0.
    EXPECT_EQ(FirmwareFile::Read("product_id=165\n").version, 0.0);
}

// The controller's version text goes through the same reading.
TEST(FirmwareFile, VersionNumbers)
{
    struct Case {
        const char* text;
        double version;
    };
    // Versions are read as decimals, not as a minor number: 1.10 and 1.100 both equal 1.1, which
    // is below 1.12, and empty text gives 0.0.
    const Case cases[] = {
        {"1.00", 1.0}, {"1.05", 1.05}, {"1.09", 1.09}, {"1.10", 1.1},
        {"1.12", 1.12}, {"1.100", 1.1}, {"2.03", 2.03}, {"", 0.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ReadVersionNumber(c.text), c.version) << c.text;
}

} // namespace
