// Memory and firmware images for the backup, restore and firmware tests,
// unit and gui alike, and the lines of the files made of them.
#pragma once

#include "config/BackupFile.h"
#include "support/ControllerModel.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace tramvel_test {

using tramvel_sim::Bytes;

// 64 KB in which no two neighbouring blocks are alike; `seed` tells two
// such memories apart.
inline Bytes MemoryPattern(unsigned seed)
{
    Bytes memory(tramvel_sim::MEMORY_SIZE);
    for (std::size_t i = 0; i < memory.size(); ++i)
        memory[i] = static_cast<std::uint8_t>((i * 131 + seed * 29) ^ (i >> 8) ^ (seed << 3));
    return memory;
}

// A firmware image of 57,344 bytes.
inline Bytes ImagePattern(unsigned seed = 1)
{
    Bytes image(0xE000);
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<std::uint8_t>(i * 37 + (i >> 9) + seed);
    return image;
}

// One 16-byte Intel HEX data record per 16 bytes of `image`, checksums included.
inline std::vector<std::string> DataRecords(const Bytes& image)
{
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < image.size(); start += 16) {
        char text[64];
        unsigned sum = 0x10 + ((start >> 8) & 0xFF) + (start & 0xFF);
        int length = std::snprintf(text, sizeof text, ":10%04X00", static_cast<unsigned>(start & 0xFFFF));
        for (std::size_t k = 0; k < 16 && start + k < image.size(); ++k) {
            length += std::snprintf(text + length, sizeof text - length, "%02X", image[start + k]);
            sum += image[start + k];
        }
        std::snprintf(text + length, sizeof text - length, "%02X", (0x100 - (sum & 0xFF)) & 0xFF);
        lines.push_back(text);
    }
    return lines;
}

// The lines of `text`, each without its CR LF.
inline std::vector<std::string> SplitCrLf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "text after the last CR LF";
    return lines;
}

// The lines of a backup of `memory`, each without its line end.
inline std::vector<std::string> BackupLines(const Bytes& memory)
{
    return SplitCrLf(BackupFile::Format(memory));
}

// The lines, each followed by `end`.
inline std::string Join(const std::vector<std::string>& lines, const std::string& end)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + end;
    return text;
}

} // namespace tramvel_test
