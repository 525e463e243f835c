#include "config/SafeFileWriter.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string DirectoryOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A link to a file is followed, so the file it names is replaced and the
// link goes on naming it.
std::string ResolveTarget(const std::string& path)
{
    struct stat info;
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return path;
    char resolved[PATH_MAX];
    if (realpath(path.c_str(), resolved) == nullptr)
        return path;
    return resolved;
}

void SyncDirectory(const std::string& directory)
{
    const int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    fsync(fd); // some file systems cannot; the rename has been made either way
    close(fd);
}

std::string FileSystemPath(const wxString& path)
{
    const wxCharBuffer converted = path.fn_str();
    return converted.data() != nullptr ? std::string(converted.data()) : std::string();
}

} // namespace

SafeFileWriter::SafeFileWriter(const wxString& path)
    : m_target(ResolveTarget(FileSystemPath(path)))
{
}

SafeFileWriter::~SafeFileWriter()
{
    Discard();
}

bool SafeFileWriter::Open()
{
    Discard();
    m_failed = false;
    if (m_target.empty() || m_target.back() == '/')
        return false;
    // What could not be opened for writing in place is not replaced either:
    // a folder of that name, or a file the user may not write.
    struct stat target;
    const bool replacing = stat(m_target.c_str(), &target) == 0;
    if (replacing && (!S_ISREG(target.st_mode) || access(m_target.c_str(), W_OK) != 0))
        return false;
    // A shortened name keeps the temporary file's name within the folder's limit.
    const std::string stem = DirectoryOf(m_target) + "/." + NameOf(m_target).substr(0, 200) + ".";
    // The mode 0666 lets the umask decide a new file's permissions, as for any
    // file created in place.
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        std::string candidate = stem + std::to_string(getpid()) + "-" + std::to_string(attempt) + ".tmp";
        m_fd = open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd >= 0) {
            m_temporary = std::move(candidate);
            break;
        }
        if (errno != EEXIST)
            return false;
    }
    if (m_fd < 0)
        return false;
    // Replacing a file keeps its permissions.
    if (replacing)
        fchmod(m_fd, target.st_mode & 07777);
    return true;
}

bool SafeFileWriter::Write(const void* data, std::size_t size)
{
    if (m_fd < 0 || m_failed)
        return false;
    const char* next = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = write(m_fd, next, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            m_failed = true;
            return false;
        }
        next += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool SafeFileWriter::Commit()
{
    if (m_fd < 0)
        return false;
    bool ok = !m_failed && fsync(m_fd) == 0;
    ok = close(m_fd) == 0 && ok;
    m_fd = -1;
    if (ok)
        ok = rename(m_temporary.c_str(), m_target.c_str()) == 0;
    if (!ok) {
        Discard();
        return false;
    }
    m_temporary.clear();
    SyncDirectory(DirectoryOf(m_target));
    return true;
}

void SafeFileWriter::Discard()
{
    if (m_fd >= 0) {
        close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.empty()) {
        unlink(m_temporary.c_str());
        m_temporary.clear();
    }
}

bool WriteFileSafely(const wxString& path, const std::string& bytes)
{
    SafeFileWriter writer(path);
    return writer.Open() && writer.Write(bytes) && writer.Commit();
}
