// A fresh directory for one test's files, removed with everything in it when
// the test ends.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Creates a uniquely named directory under GoogleTest's temporary directory for one test, and
// deletes it with everything inside when the object is destroyed, ignoring errors from the
// removal. mkdtemp fills in the trailing XXXXXX of a writable, null-terminated copy of the pattern
// in place, so the buffer holds the created name afterwards; a failure is recorded on the test.
// File and Write build paths inside the directory, Read loads any file whole in binary, and
// copying is disabled so that only one object removes the directory.
class ScratchDirectory {
public:
    ScratchDirectory()
    {
        std::string pattern = testing::TempDir() + "tramvel-XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (mkdtemp(buffer.data()) == nullptr)
            ADD_FAILURE() << "cannot create a scratch directory under " << testing::TempDir();
        m_path = buffer.data();
    }
    ~ScratchDirectory()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::string& Path() const { return m_path; }
    std::string File(const std::string& name) const { return m_path + "/" + name; }

    // The names of everything in the directory.
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_path))
            names.push_back(entry.path().filename().string());
        return names;
    }

    std::string Write(const std::string& name, const std::string& bytes) const
    {
        const std::string path = File(name);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::string m_path;
};
