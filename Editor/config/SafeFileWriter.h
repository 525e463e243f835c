// Writes a file so that it is either wholly replaced or left as it was: the
// bytes go to a temporary file beside the target, every write, the flush to
// disk and the close are checked, and only then is it renamed over the
// target. On any failure, or without Commit, the temporary file is removed
// and the old file stays byte for byte.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <string>

class SafeFileWriter {
public:
    explicit SafeFileWriter(const wxString& path);
    ~SafeFileWriter();
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    // Creates the temporary file; false when the folder takes no new file,
    // or when the target is there but is no file the user may write.
    bool Open();
    // False once any write has failed; later writes do nothing.
    bool Write(const void* data, std::size_t size);
    bool Write(const std::string& bytes) { return Write(bytes.data(), bytes.size()); }
    // Puts the written bytes in place of the target. False, with the target
    // untouched, when anything failed on the way.
    bool Commit();
    // Drops what was written; the target stays as it was.
    void Discard();

private:
    std::string m_target;
    std::string m_temporary;
    int m_fd = -1;
    bool m_failed = false;
};

// The whole file in one go.
bool WriteFileSafely(const wxString& path, const std::string& bytes);
