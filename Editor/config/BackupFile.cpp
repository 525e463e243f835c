/*
 * Converts between device memory and backup text. FormatLine writes one block as hex digits and CR
 * LF, and Format joins those lines. Parse fills a DEVICE_MEMORY_SIZE buffer line by line, and Read
 * feeds it decoded file bytes. Block then hands out one line's bytes for a device write.
 */
#include "config/BackupFile.h"

#include "config/TextFile.h"

#include <wx/debug.h>

std::vector<std::uint8_t> BackupFile::Block(std::size_t line) const
{
    const std::size_t start = line * MEMORY_BLOCK_SIZE;
    // An out-of-range line, or a file whose memory was cleared as incomplete, gives an empty
    // vector.
    wxCHECK_MSG(start + MEMORY_BLOCK_SIZE <= memory.size(), {}, "no such block in the backup");
    return std::vector<std::uint8_t>(memory.begin() + start, memory.begin() + start + MEMORY_BLOCK_SIZE);
}

std::string BackupFile::FormatLine(const std::uint8_t* block)
{
    static const char DIGITS[] = "0123456789ABCDEF";
    std::string line;
    line.reserve(BACKUP_LINE_LENGTH);
    for (std::size_t k = 0; k < MEMORY_BLOCK_SIZE; ++k) {
        // High nibble first, so byte 0x3C becomes "3C".
        line += DIGITS[block[k] >> 4];
        line += DIGITS[block[k] & 0x0F];
    }
    line += "\r\n";
    return line;
}

std::string BackupFile::Format(const std::vector<std::uint8_t>& memory)
{
    wxASSERT_MSG(memory.size() % MEMORY_BLOCK_SIZE == 0, "memory ends inside a block");
    std::string text;
    text.reserve(memory.size() / MEMORY_BLOCK_SIZE * BACKUP_LINE_LENGTH);
    for (std::size_t start = 0; start + MEMORY_BLOCK_SIZE <= memory.size(); start += MEMORY_BLOCK_SIZE)
        text += FormatLine(memory.data() + start);
    return text;
}

BackupFile BackupFile::Parse(const wxString& text)
{
    BackupFile file;
    file.memory.assign(DEVICE_MEMORY_SIZE, 0);
    TextLineCursor lines(text);
    std::wstring_view line;
    while (lines.Next(line)) {
        // Lines past BACKUP_LINE_COUNT are still counted, so a too-long file fails IsComplete, but
        // they store no bytes and so stay inside the buffer.
        if (file.lineCount < BACKUP_LINE_COUNT) {
            std::uint8_t* block = file.memory.data() + file.lineCount * MEMORY_BLOCK_SIZE;
            for (std::size_t k = 0; k < MEMORY_BLOCK_SIZE; ++k)
                block[k] = ReadHexPair(line, 2 * k);
        }
        ++file.lineCount;
    }
    if (!file.IsComplete())
        file.memory.clear();
    return file;
}

BackupFile BackupFile::Read(const std::string& fileBytes)
{
    return Parse(DecodeWholeTextFile(fileBytes));
}
