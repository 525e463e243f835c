/*
 * Checks the text form of a whole device-memory backup: Format writes each 32-byte block as one
 * line of 64 upper-case hex digits ended by CR LF, and Read turns such text back into memory. The
 * result is then inspected through IsComplete, lineCount and Block. Read is fed both exact Format
 * output and hand-built layouts, which pins down the deviations it tolerates and the ones that
 * leave a file incomplete. Memory patterns and the splitting and joining of lines come from the
 * shared transfer-image helpers.
 */
#include "config/BackupFile.h"

#include "support/TransferImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using tramvel_test::BackupLines;
using tramvel_test::Join;
using tramvel_test::MemoryPattern;
using tramvel_test::SplitCrLf;

TEST(BackupFile, WritesTwoThousandFortyEightLinesOfUpperCaseHex)
{
    const Bytes memory = MemoryPattern(0);
    const std::string text = BackupFile::Format(memory);
    // 2048 lines, each of 64 digits plus CR LF: 2048 x 66 = 135,168 characters.
    ASSERT_EQ(text.size(), 135168u);
    EXPECT_EQ(text.size(), BACKUP_FILE_SIZE);
    EXPECT_EQ(text.find_first_not_of("0123456789ABCDEF\r\n"), std::string::npos);

    const std::vector<std::string> lines = SplitCrLf(text);
    ASSERT_EQ(lines.size(), 2048u);
    for (const std::string& line : lines)
        ASSERT_EQ(line.size(), 64u);

    Bytes counting(DEVICE_MEMORY_SIZE, 0);
    for (std::size_t i = 0; i < 32; ++i)
        counting[i] = static_cast<std::uint8_t>(i);
    counting[0x7FE0] = 0xAB;
    counting[0xFFFF] = 0x0C;
    const std::vector<std::string> counted = BackupLines(counting);
    EXPECT_EQ(counted[0], "000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F");
    EXPECT_EQ(counted[1023].substr(0, 2), "AB");
    EXPECT_EQ(counted[2047].substr(62), "0C");
}

TEST(BackupFile, FormatLineIsOneBlock)
{
    Bytes block(32, 0x00);
    block[0] = 0x0F;
    block[31] = 0xF0;
    // One block gives exactly one CR LF-ended line, with the block's first byte first.
    EXPECT_EQ(BackupFile::FormatLine(block.data()), "0F" + std::string(60, '0') + "F0\r\n");
}

TEST(BackupFile, RoundTripOfTheWholeMemory)
{
    const Bytes memory = MemoryPattern(0);
    const BackupFile file = BackupFile::Read(BackupFile::Format(memory));
    EXPECT_EQ(file.lineCount, BACKUP_LINE_COUNT);
    ASSERT_TRUE(file.IsComplete());
    EXPECT_EQ(file.memory, memory);
    EXPECT_EQ(file.Block(0), Bytes(memory.begin(), memory.begin() + 32));
    EXPECT_EQ(file.Block(2047), Bytes(memory.end() - 32, memory.end()));
}

// Older backups may have other line ends, blank lines or lower-case digits.
TEST(BackupFile, LenientLayoutsRestoreTheSameBytes)
{
    const Bytes memory = MemoryPattern(0);
    const std::vector<std::string> lines = BackupLines(memory);
    std::vector<std::string> lower = lines;
    for (std::string& line : lower)
        std::transform(line.begin(), line.end(), line.begin(), ::tolower);
    // Two characters cut off the joined text remove only the final CR LF, so the last line keeps
    // all 64 digits.
    std::string noFinalEnd = Join(lines, "\r\n");
    noFinalEnd.resize(noFinalEnd.size() - 2);

    struct Case {
        const char* layout;
        std::string text;
    };
    const Case cases[] = {
        {"LF", Join(lines, "\n")},
        {"CR", Join(lines, "\r")},
        {"blank lines between", "\r\n\r\n" + Join(lines, "\r\n\n\n\r\n")},
        {"no line end after the last line", noFinalEnd},
        {"lower case", Join(lower, "\r\n")},
        {"UTF-8 signature", "\xEF\xBB\xBF" + Join(lines, "\r\n")},
    };
    // Every layout must restore exactly the bytes that Format was given.
    for (const Case& c : cases) {
        const BackupFile file = BackupFile::Read(c.text);
        EXPECT_TRUE(file.IsComplete()) << c.layout;
        EXPECT_EQ(file.memory, memory) << c.layout;
    }
}

TEST(BackupFile, OnlyExactlyTwoThousandFortyEightLinesAreTaken)
{
    const std::vector<std::string> lines = BackupLines(MemoryPattern(0));
    std::vector<std::string> fewer(lines.begin(), lines.end() - 1);
    std::vector<std::string> more = lines;
    more.push_back(lines[0]);

    struct Case {
        std::string text;
        std::size_t lineCount;
    };
    // Blank lines are not counted, so two bare line ends make no lines, while one line of non-hex
    // text still counts as one.
    const Case cases[] = {
        {Join(fewer, "\r\n"), 2047},
        {Join(more, "\r\n"), 2049},
        {"", 0},
        {"\r\n\r\n", 0},
        {"garbage", 1},
    };
    // Any count other than 2048 leaves the file incomplete, with no memory at all rather than a
    // partial one.
    for (const Case& c : cases) {
        const BackupFile file = BackupFile::Read(c.text);
        EXPECT_EQ(file.lineCount, c.lineCount);
        EXPECT_FALSE(file.IsComplete());
        EXPECT_TRUE(file.memory.empty());
    }
    // Any 2048 lines are taken, whatever they hold.
    const BackupFile junk = BackupFile::Read(Join(std::vector<std::string>(2048, "junk"), "\n"));
    EXPECT_TRUE(junk.IsComplete());
    // Letters that are not hex digits read as zero bytes, so the whole memory comes out zero.
    EXPECT_EQ(junk.memory, Bytes(DEVICE_MEMORY_SIZE, 0));
}

TEST(BackupFile, ShortLongAndDamagedLines)
{
    // Every byte of an untouched line is 0x11, so any other value comes from the damage on its own
    // line.
    std::vector<std::string> lines(2048, std::string(64, '1'));
    lines[0] = std::string(62, '1');                // its last byte is 0
    lines[1] = std::string(63, '1');                // its last byte is read from one digit
    lines[2] = "ZZ" + std::string(62, '1');         // its first byte is 0
    lines[3] = std::string(64, '2') + "FFFFFF";     // only the first 64 characters count
    lines[4] = "-1 A+F" + std::string(58, '1');     // strtol's signs and blanks
    const BackupFile file = BackupFile::Read(Join(lines, "\r\n"));
    ASSERT_TRUE(file.IsComplete());
    EXPECT_EQ(file.Block(0)[30], 0x11);
    EXPECT_EQ(file.Block(0)[31], 0x00);
    EXPECT_EQ(file.Block(1)[31], 0x01);
    EXPECT_EQ(file.Block(2)[0], 0x00);
    EXPECT_EQ(file.Block(2)[1], 0x11);
    EXPECT_EQ(file.Block(3), Bytes(32, 0x22));
    // The digit pair -1 reads as -1 and keeps its low eight bits, 0xFF. A blank followed by A
    // skips the blank to give 0x0A, and +F gives 0x0F.
    EXPECT_EQ(file.Block(4)[0], 0xFF);
    EXPECT_EQ(file.Block(4)[1], 0x0A);
    EXPECT_EQ(file.Block(4)[2], 0x0F);
    EXPECT_EQ(file.Block(5), Bytes(32, 0x11));
}

} // namespace
