// The backup file (".kvbf"): the whole device memory as 2048 lines of 64
// upper-case hexadecimal digits, line i holding the block at 32 * i, every
// line ending in CR LF. Reading is lenient, as older backups may need: any
// line end, empty lines skipped, each byte read from its two characters by
// strtol's rules.
#pragma once

#include "config/DeviceMemoryMap.h"

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr std::size_t BACKUP_LINE_COUNT = 2048;
constexpr std::size_t BACKUP_LINE_LENGTH = 2 * MEMORY_BLOCK_SIZE + 2;
constexpr std::size_t BACKUP_FILE_SIZE = BACKUP_LINE_COUNT * BACKUP_LINE_LENGTH;
static_assert(BACKUP_LINE_COUNT * MEMORY_BLOCK_SIZE == DEVICE_MEMORY_SIZE);

struct BackupFile {
    // The non-empty lines the text held; only a file of BACKUP_LINE_COUNT
    // lines may be restored.
    std::size_t lineCount = 0;
    // DEVICE_MEMORY_SIZE bytes when the file is complete, else empty.
    std::vector<std::uint8_t> memory;

    bool IsComplete() const { return lineCount == BACKUP_LINE_COUNT; }
    // The MEMORY_BLOCK_SIZE bytes of line `line`, for the device address
    // MEMORY_BLOCK_SIZE * line.
    std::vector<std::uint8_t> Block(std::size_t line) const;

    // One line with its CR LF, from the MEMORY_BLOCK_SIZE bytes at `block`.
    static std::string FormatLine(const std::uint8_t* block);
    // One line per whole block of `memory`: BACKUP_FILE_SIZE bytes for 64 KB.
    static std::string Format(const std::vector<std::uint8_t>& memory);

    static BackupFile Parse(const wxString& text);
    // Decodes a file's bytes as the toolkit reads text, then parses them;
    // nothing is taken from bytes past MAX_WHOLE_TEXT_FILE_SIZE.
    static BackupFile Read(const std::string& fileBytes);
};
