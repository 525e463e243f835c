/*
 * Checks the byte and number helpers: a 16-bit additive checksum, conversions between doubles and
 * 28-bit fixed-point and integer words, and packing integers into buffers and streams in either
 * byte order. It also covers fixed-width text and raw byte streams, file and string conversions,
 * splitting delimited text, and three readers of hex files. Tables of input and expected output
 * make up most tests, with sentinel bytes around buffers to catch writes past the requested count.
 */
#include "config/Utility.h"

#include "support/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

namespace {

using Bytes = std::vector<std::uint8_t>;

// These powers of two frame the 28-bit words: P23 is the fixed-point value 1.0, P27 the sign bit
// and P28 one past the largest word.
constexpr std::uint32_t P23 = 1u << 23;
constexpr std::uint32_t P27 = 1u << 27;
constexpr std::uint32_t P28 = 1u << 28;

TEST(Utility, Checksum16)
{
    const Bytes abc = {0x61, 0x62, 0x63};
    struct Case {
        Bytes bytes;
        std::int32_t count;
        std::uint16_t sum;
    };
    // The sum covers the first count bytes, kept modulo 65536: 0x61+0x62+0x63 = 0x126, and 258 *
    // 0xFF = 0x100FE leaves 0xFE. A count below zero or past the end takes the whole vector.
    const Case cases[] = {
        {abc, 3, 0x0126},
        {abc, 2, 0x00C3},
        {abc, 0, 0},
        {abc, -1, 0x0126},
        {abc, 4, 0x0126},
        {{}, 0, 0},
        {{}, -1, 0},
        {Bytes(257, 0xFF), 257, 0xFFFF},
        {Bytes(258, 0xFF), 258, 0x00FE},
        {Bytes(57344, 0xFF), 57344, 0x2000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Checksum16(c.bytes, c.count), c.sum) << c.bytes.size() << " bytes, count " << c.count;
}

TEST(Utility, Fixed28Conversions)
{
    struct ToWord {
        double value;
        std::uint32_t word;
    };
    // A word holds a two's complement value with 23 fraction bits, so -1.0 is P28 - P23. Values
    // outside [-16, 16 - 2^-23] clamp to P27 - 1 or P27, and NaN gives 0.
    const ToWord toWord[] = {
        {1.0, P23},
        {-1.0, P28 - P23},
        {0.5, P23 / 2},
        {-0.5, P28 - P23 / 2},
        {0.0, 0},
        {-0.0, 0},
        {16.0, P27 - 1},
        {100.0, P27 - 1},
        {16.0 - 1.0 / P23, P27 - 1},
        {-20.0, P27},
        {-16.0, P27}, // the most negative value, not 0
        {-16.0 + 1.0 / P23, P27 + 1},
        {1.0 / P23 / 2, 0}, // below the resolution
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const ToWord& c : toWord)
        EXPECT_EQ(DoubleToFixed28(c.value), c.word) << c.value;

    struct ToValue {
        std::uint32_t word;
        double value;
    };
    // Only the low 28 bits count, so 0xFFFFFFFF reads like P28 - 1, the value -2^-23.
    const ToValue toValue[] = {
        {P23, 1.0},
        {P28 - P23, -1.0},
        {0, 0.0},
        {P27 - 1, 16.0 - 1.0 / P23},
        {P27, -16.0},
        {P28 - 1, -1.0 / P23},
        {0xFFFFFFFFu, -1.0 / P23},
    };
    for (const ToValue& c : toValue)
        EXPECT_EQ(Fixed28ToDouble(c.word), c.value) << std::hex << c.word;

    for (double value : {-16.0, -15.5, -1.0, -1.0 / P23, 0.0, 1.0 / P23, 3.25, 15.75, 16.0 - 1.0 / P23})
        EXPECT_EQ(Fixed28ToDouble(DoubleToFixed28(value)), value) << value;
}

TEST(Utility, Int28Conversions)
{
    struct ToWord {
        double value;
        std::uint32_t word;
    };
    // Fractions are cut toward zero, -1.9 to -1 and 1.9 to 1, and the range -2^27 to 2^27 - 1
    // clamps at both ends.
    const ToWord toWord[] = {
        {-1.0, P28 - 1},
        {-1.9, P28 - 1},
        {1.9, 1},
        {0.0, 0},
        {1e12, P27 - 1},
        {-1e12, P27},
        {134217727.0, P27 - 1},
        {-134217728.0, P27},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const ToWord& c : toWord)
        EXPECT_EQ(DoubleToInt28(c.value), c.word) << c.value;

    EXPECT_EQ(Int28ToDouble(P28 - 1), -1.0);
    EXPECT_EQ(Int28ToDouble(P27 - 1), 134217727.0);
    EXPECT_EQ(Int28ToDouble(P27), -134217728.0); // the most negative value, not 0
    EXPECT_EQ(Int28ToDouble(0), 0.0);
    for (double value : {-134217728.0, -134217727.0, -1.0, 0.0, 1.0, 134217727.0})
        EXPECT_EQ(Int28ToDouble(DoubleToInt28(value)), value) << value;
}

TEST(Utility, PackAndUnpack)
{
    struct Case {
        int count;
        std::uint64_t value;
        bool littleEndian;
        Bytes bytes;
    };
    // Count bytes of the value are written, lowest first when littleEndian. Past 8 bytes the rest
    // are zeros, and a count of zero or below writes nothing yet still returns true.
    const Case cases[] = {
        {2, 0x1234, true, {0x34, 0x12}},
        {2, 0x1234, false, {0x12, 0x34}},
        {1, 0x1234, true, {0x34}},
        {4, 0xA1B2C3D4, true, {0xD4, 0xC3, 0xB2, 0xA1}},
        {4, 0xA1B2C3D4, false, {0xA1, 0xB2, 0xC3, 0xD4}},
        {8, 0x0102030405060708, false, {1, 2, 3, 4, 5, 6, 7, 8}},
        {10, 0x0102, true, {2, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {0, 0x1234, true, {}},
        {-3, 0x1234, true, {}},
    };
    for (const Case& c : cases) {
        // Two extra 0xEE bytes after the expected ones must survive, which shows nothing is
        // written beyond count.
        Bytes buffer(c.bytes.size() + 2, 0xEE);
        EXPECT_TRUE(PackUInt(buffer.data(), c.count, c.value, c.littleEndian));
        Bytes expected = c.bytes;
        expected.resize(buffer.size(), 0xEE);
        EXPECT_EQ(buffer, expected) << std::hex << c.value << " in " << c.count;
    }

    const Bytes bytes = {0x34, 0x12, 0xAA, 0xBB, 0xCC};
    EXPECT_EQ(UnpackUInt(bytes.data(), 2, true), 0x1234u);
    EXPECT_EQ(UnpackUInt(bytes.data(), 2, false), 0x3412u);
    // The bytes 34 12 AA BB, taken lowest first, make 0xBBAA1234.
    EXPECT_EQ(UnpackUInt(bytes.data(), 4, true), 0xBBAA1234u);
    EXPECT_EQ(UnpackUInt(bytes.data(), 5, true), 0xBBAA1234u); // bits above 32 are lost
    // Read highest first, the five bytes make 0x3412AABBCC, of which the low 32 bits remain.
    EXPECT_EQ(UnpackUInt(bytes.data(), 5, false), 0x12AABBCCu);
    EXPECT_EQ(UnpackUInt(bytes.data(), 0, true), 0u);
    EXPECT_EQ(UnpackUInt(bytes.data(), -1, false), 0u);
}

TEST(Utility, StreamsOfIntegers)
{
    std::stringstream stream;
    EXPECT_TRUE(WriteUInt(stream, 2, 0x1234, true));
    EXPECT_TRUE(WriteUInt(stream, 3, 0x0A0B0C, false));
    // This writes four bytes highest first and returns nothing to check.
    WriteUInt32BE(stream, 0x01020304);
    EXPECT_EQ(stream.str(), std::string("\x34\x12\x0A\x0B\x0C\x01\x02\x03\x04", 9));

    // Reads start at the beginning of the same stringstream, after the writes above.
    EXPECT_EQ(ReadUInt(stream, 2, true), 0x1234u);
    EXPECT_EQ(ReadUInt(stream, 3, false), 0x0A0B0Cu);
    EXPECT_EQ(ReadUInt(stream, 4, false), 0x01020304u);
    std::istringstream shortStream(std::string("\x01\x02", 2));
    EXPECT_EQ(ReadUInt(shortStream, 4, true), 0x0201u); // missing bytes count as 0
}

TEST(Utility, StreamsOfTextAndBytes)
{
    std::ostringstream out;
    WriteBlanks(out, 3);
    WriteBlanks(out, 0);
    WriteBlanks(out, -2);
    EXPECT_TRUE(WriteFixedText(out, "abc", 5));
    EXPECT_TRUE(WriteFixedText(out, "abc", 2));
    // WriteFixedText pads with NUL bytes up to the width and cuts longer text, and WriteBlanks
    // writes nothing for zero or a negative count.
    EXPECT_EQ(out.str(), std::string("   abc\0\0ab", 10));

    std::istringstream in("hello");
    std::string text = ">";
    // Read characters are appended to what the string already holds.
    EXPECT_TRUE(ReadChars(in, text, 3));
    EXPECT_EQ(text, ">hel");
    EXPECT_TRUE(ReadChars(in, text, 5));
    EXPECT_EQ(text, ">hello");

    // More than one pass through the 32 KB buffer.
    Bytes big(UTILITY_BUFFER_SIZE * 2 + 100);
    // Byte i is i * 7 modulo 256, so a chunk written or read at the wrong offset changes the
    // comparison.
    for (std::size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<std::uint8_t>(i * 7);
    std::stringstream bytes;
    // A count past the vector's size is cut to it, and the result is the number of bytes written.
    EXPECT_EQ(WriteBytes(bytes, big, static_cast<int>(big.size()) + 5), static_cast<int>(big.size()));
    EXPECT_EQ(WriteBytes(bytes, big, 0), 0);
    EXPECT_EQ(WriteBytes(bytes, big, -1), 0);
    Bytes back(big.size(), 0);
    // A count far beyond the vector reads no more than the vector holds, and the refilled vector
    // must match what was written.
    EXPECT_EQ(ReadBytes(bytes, back, 1 << 30), 0);
    EXPECT_EQ(back, big);

    Bytes partial(4, 0xEE);
    std::istringstream three(std::string("\x01\x02\x03", 3));
    ReadBytes(three, partial, 2);
    EXPECT_EQ(partial, (Bytes{1, 2, 0xEE, 0xEE})); // the vector keeps its size
    std::istringstream shortIn(std::string("\x05", 1));
    // The stream holds one byte, so only the first element changes and the rest keep the bytes
    // from the read before.
    ReadBytes(shortIn, partial, 4);
    EXPECT_EQ(partial, (Bytes{5, 2, 0xEE, 0xEE}));

    std::istringstream all(std::string("\x00\xFF\x41", 3));
    Bytes read = {9, 9};
    // The vector's old contents are replaced by every byte up to the end of the stream.
    ReadStreamBytes(all, read);
    EXPECT_EQ(read, (Bytes{0x00, 0xFF, 0x41})); // nothing appended at the end
}

TEST(Utility, FilesAndConversions)
{
    ScratchDirectory dir;
    Bytes bytes = {7};
    ReadFileBytes(dir.Write("data.bin", std::string("\x00\x01\xFF", 3)), bytes);
    EXPECT_EQ(bytes, (Bytes{0x00, 0x01, 0xFF}));
    // A missing file leaves the vector empty rather than holding the earlier bytes.
    ReadFileBytes(dir.File("missing.bin"), bytes);
    EXPECT_TRUE(bytes.empty());

    // Embedded NUL bytes are carried over in both directions.
    StringToBytes(std::string("a\0b", 3), bytes);
    EXPECT_EQ(bytes, (Bytes{'a', 0, 'b'}));
    std::string text = "old";
    BytesToString({0x41, 0x00, 0x42}, text);
    EXPECT_EQ(text, std::string("A\0B", 3));

    // Each byte becomes lowercase hex without a leading zero, followed by one space.
    BytesToHexText({0x00, 0x0A, 0xFF}, text);
    EXPECT_EQ(text, "0 a ff ");
    BytesToHexText({}, text);
    EXPECT_EQ(text, "");

    // Only the low byte of each wide character is kept, so U+0141 becomes 0x41.
    EXPECT_EQ(WideToNarrow(L"A\u0141z"), std::string("A\x41z"));

    double target = 0;
    EXPECT_TRUE(StoreDouble(&target, 2.5));
    EXPECT_EQ(LoadDouble(&target), 2.5);

    // The folder comes back as a fixed absolute path ending in a slash.
    EXPECT_EQ(GetApplicationFolder(), "/Applications/Velloway Tramvel/");
}

TEST(Utility, SplitText)
{
    struct Case {
        std::string text;
        char stop;
        unsigned maxFields;
        std::vector<std::string> fields;
    };
    // Runs of separators count as one and a leading one is skipped, but a trailing run gives one
    // empty last field. A nonzero maxFields cuts or pads the result to that many fields, and the
    // stop character or a NUL ends the text.
    const Case cases[] = {
        {"a,,b", '\0', 0, {"a", "b"}},
        {"a,b,", '\0', 0, {"a", "b", ""}},
        {",a", '\0', 0, {"a"}},
        {"", '\0', 0, {""}},
        {"a,b,c", '\0', 2, {"a", "b"}},
        {"a", '\0', 3, {"a", "", ""}},
        {"a,b;c,d", ';', 0, {"a", "b"}},
        {std::string("a,b\0,c", 6), '\0', 0, {"a", "b"}},
        {"a,,,", '\0', 0, {"a", ""}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> fields;
        SplitText(c.text, fields, ',', c.stop, c.maxFields);
        EXPECT_EQ(fields, c.fields) << c.text << " max " << c.maxFields;
    }

    // Entries already there keep their text, so the split continues them.
    std::vector<std::string> fields = {"x", "y", "z"};
    // With maxFields 2 the vector is cut to two entries, so "z" is gone while "x" and "y" get the
    // new text appended.
    SplitText("a,b", fields, ',', '\0', 2);
    EXPECT_EQ(fields, (std::vector<std::string>{"xa", "yb"}));
}

TEST(Utility, HexFileReaders)
{
    ScratchDirectory dir;
    Bytes bytes;

    // Three digits give two bytes, 0x0A and 0xBC, and the next case shows that spaces and line
    // breaks between digits are skipped.
    ReadHexDigitFile(dir.Write("a.txt", "ABC"), bytes);
    EXPECT_EQ(bytes, (Bytes{0x0A, 0xBC}));
    ReadHexDigitFile(dir.Write("b.txt", "a b\nc"), bytes);
    EXPECT_EQ(bytes, (Bytes{0x0A, 0xBC}));
    // The 150 + 2 digits make 152, which is 76 bytes.
    ReadHexDigitFile(dir.Write("c.txt", std::string(150, 'f') + "\r\n12"), bytes);
    EXPECT_EQ(bytes.size(), 76u); // a line longer than 99 characters loses nothing
    EXPECT_EQ(bytes.back(), 0x12);
    ReadHexDigitFile(dir.File("missing.txt"), bytes);
    EXPECT_TRUE(bytes.empty());

    const std::string record = ":10000000000102030405060708090A0B0C0D0E0F78";
    const std::string shortRecord = record.substr(0, 40); // 40 characters and an LF: too short
    const std::string justLongEnough = record.substr(0, 41);
    // The test expects 0 to 15 twice, from the full record and the 41-character one. The product
    // line, the 40-character line and the line without a leading colon add nothing.
    ReadHexRecordFile(dir.Write("r.hex", "product\n" + record + "\r\n" + shortRecord + "\n" + justLongEnough + "\n" +
                                             "10000000000102030405060708090A0B0C0D0E0F78\n"),
                      bytes);
    Bytes expected;
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 16; ++i)
            expected.push_back(static_cast<std::uint8_t>(i));
    EXPECT_EQ(bytes, expected);

    // One byte per field; a field that is empty or holds no number repeats the
    // value before it, and every line, the empty rest included, starts at 0.
    ReadHexListFile(dir.Write("l1.txt", "1,2,ff\n"), 0, bytes);
    EXPECT_EQ(bytes, (Bytes{0x01, 0x02, 0xFF, 0x00}));
    // With four fields per line each line is padded to four: "1,2" gives 1 2 2 2, "zz,7" gives 0 7
    // 7 7, and the empty rest after the last break gives four zeros.
    ReadHexListFile(dir.Write("l2.txt", "1,2\nzz,7\r\n"), 4, bytes);
    EXPECT_EQ(bytes, (Bytes{1, 2, 2, 2, 0, 7, 7, 7, 0, 0, 0, 0}));
    // Only the low byte of each value stays: 0x100 gives 0x00 and 0xABC gives 0xBC.
    ReadHexListFile(dir.Write("l3.txt", "100,abc"), 0, bytes);
    EXPECT_EQ(bytes, (Bytes{0x00, 0xBC}));
    ReadHexListFile(dir.File("missing.txt"), 2, bytes);
    EXPECT_TRUE(bytes.empty());
}

} // namespace
