// Any bytes chosen as a backup file: the reader must not fail, and what it
// takes must write back as the same memory.
#include "config/BackupFile.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const BackupFile file = BackupFile::Read(std::string(reinterpret_cast<const char*>(data), size));
    if (file.IsComplete() != (file.memory.size() == DEVICE_MEMORY_SIZE))
        std::abort();
    if (!file.IsComplete() && !file.memory.empty())
        std::abort();
    if (file.IsComplete()) {
        const std::string text = BackupFile::Format(file.memory);
        if (text.size() != BACKUP_FILE_SIZE || BackupFile::Read(text).memory != file.memory)
            std::abort();
    }
    return 0;
}
