/*
 * Checks a writer that stages new content and puts it in place of the target only on a successful
 * commit. It is driven either in steps (Open, Write, Commit, Discard) or in one call through
 * WriteFileSafely. Each test compares the target's bytes and the folder's entries afterwards, so a
 * leftover temporary file or a half-written target fails it. Failures are exercised at each step:
 * refused opens for a directory, a missing folder or a read-only file, a folder that takes no new
 * entry, and a write cut off by a size limit.
 */
#include "config/SafeFileWriter.h"

#include "support/FileSizeLimit.h"
#include "support/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using Names = std::vector<std::string>;

TEST(SafeFileWriter, CreatesAndReplacesFiles)
{
    ScratchDirectory dir;
    const std::string path = dir.File("backup.kvbf");
    EXPECT_TRUE(WriteFileSafely(path, "first"));
    EXPECT_EQ(ScratchDirectory::Read(path), "first");
    EXPECT_EQ(dir.Entries(), Names{"backup.kvbf"});

    // The mode is set to 0640 before the writer opens, so the check after the commit can tell a
    // kept mode from whatever mode a new file would get.
    chmod(path.c_str(), 0640);
    SafeFileWriter writer(path);
    ASSERT_TRUE(writer.Open());
    EXPECT_TRUE(writer.Write("second "));
    // The 100000 bytes make the staged content far larger than the old five, and the target must
    // still read "first" until the commit.
    EXPECT_TRUE(writer.Write(std::string(100000, 'x')));
    EXPECT_EQ(ScratchDirectory::Read(path), "first"); // nothing changes before the commit
    EXPECT_TRUE(writer.Commit());
    EXPECT_EQ(ScratchDirectory::Read(path), "second " + std::string(100000, 'x'));
    EXPECT_EQ(dir.Entries(), Names{"backup.kvbf"});
    struct stat info;
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u); // a replaced file keeps its permissions

    // An empty payload is valid: the call succeeds and creates a zero-length file.
    EXPECT_TRUE(WriteFileSafely(dir.File("empty"), ""));
    EXPECT_EQ(ScratchDirectory::Read(dir.File("empty")), "");
}

TEST(SafeFileWriter, AFileWithoutCommitLeavesTheOldOne)
{
    ScratchDirectory dir;
    const std::string path = dir.Write("item.kvsc", "old content");
    {
        // The writer is destroyed without a commit, which must drop the staged "partial" together
        // with its temporary file.
        SafeFileWriter writer(path);
        ASSERT_TRUE(writer.Open());
        writer.Write("partial");
    }
    EXPECT_EQ(ScratchDirectory::Read(path), "old content");
    EXPECT_EQ(dir.Entries(), Names{"item.kvsc"});

    SafeFileWriter writer(path);
    ASSERT_TRUE(writer.Open());
    writer.Write("partial");
    // After Discard a Commit has nothing to put in place and reports failure.
    writer.Discard();
    EXPECT_FALSE(writer.Commit());
    EXPECT_EQ(ScratchDirectory::Read(path), "old content");
    EXPECT_EQ(dir.Entries(), Names{"item.kvsc"});
}

TEST(SafeFileWriter, ATargetThatIsADirectoryStaysAndNothingIsLeft)
{
    ScratchDirectory dir;
    const std::string folder = dir.File("folder.kvbf");
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    dir.Write("folder.kvbf/inside", "kept");
    // Refused before anything is written, as an open in place would be.
    SafeFileWriter writer(folder);
    // Opening fails for a directory target, and the one-call form fails the same way without
    // touching the directory's contents.
    EXPECT_FALSE(writer.Open());
    EXPECT_FALSE(WriteFileSafely(folder, "data"));
    EXPECT_EQ(ScratchDirectory::Read(folder + "/inside"), "kept");
    EXPECT_EQ(dir.Entries(), Names{"folder.kvbf"});
}

TEST(SafeFileWriter, AMissingFolderFailsAtOnce)
{
    ScratchDirectory dir;
    // Two folders of the path do not exist, so Open fails and the later Write and Commit fail as
    // well rather than create anything.
    SafeFileWriter writer(dir.File("no/such/file"));
    EXPECT_FALSE(writer.Open());
    EXPECT_FALSE(writer.Write("x"));
    EXPECT_FALSE(writer.Commit());
    EXPECT_TRUE(dir.Entries().empty());
    // An empty path is refused.
    EXPECT_FALSE(WriteFileSafely("", "x"));
}

TEST(SafeFileWriter, AFileTheUserMayNotWriteIsNotReplaced)
{
    // The super-user can write a 0444 file, so the refusal would not be exercised.
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the super-user";
    ScratchDirectory dir;
    const std::string path = dir.Write("backup.kvbf", "old");
    // The file is read-only for everyone, so Open must refuse rather than replace a file the user
    // could not write in place.
    chmod(path.c_str(), 0444);
    SafeFileWriter writer(path);
    EXPECT_FALSE(writer.Open());
    EXPECT_EQ(ScratchDirectory::Read(path), "old");
    EXPECT_EQ(dir.Entries(), Names{"backup.kvbf"});
}

TEST(SafeFileWriter, AFolderThatTakesNoFileLeavesTheOldOne)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the super-user";
    ScratchDirectory dir;
    const std::string path = dir.Write("item.kvpc", "old");
    // With the folder at 0555 no new entry can be made beside the target, so the call fails and
    // the target keeps its bytes; the folder's write permission comes back before any check.
    chmod(dir.Path().c_str(), 0555);
    EXPECT_FALSE(WriteFileSafely(path, "new"));
    chmod(dir.Path().c_str(), 0755);
    EXPECT_EQ(ScratchDirectory::Read(path), "old");
    EXPECT_EQ(dir.Entries(), Names{"item.kvpc"});
}

// A write that fails halfway (here: a file size limit, as a full disk would)
// leaves the old file byte for byte and no temporary file.
TEST(SafeFileWriter, AFailedWriteLeavesTheOldFileIntact)
{
    ScratchDirectory dir;
    const std::string old(5000, 'o');
    const std::string path = dir.Write("backup.kvbf", old);

    bool opened, firstWrite, secondWrite, committed;
    {
        // The 4096-byte limit lets the first 3000 bytes through, but the second write would bring
        // the staged file to 6000 bytes, so it fails and the commit after it must fail too;
        // results are kept in variables and checked once the block has lifted the limit.
        FileSizeLimit limit(4096);
        SafeFileWriter writer(path);
        opened = writer.Open();
        firstWrite = writer.Write(std::string(3000, 'n'));
        secondWrite = writer.Write(std::string(3000, 'n'));
        committed = writer.Commit();
    }

    EXPECT_TRUE(opened);
    EXPECT_TRUE(firstWrite);
    EXPECT_FALSE(secondWrite);
    EXPECT_FALSE(committed);
    EXPECT_EQ(ScratchDirectory::Read(path), old);
    EXPECT_EQ(dir.Entries(), Names{"backup.kvbf"});
}

TEST(SafeFileWriter, ALinkGoesOnNamingTheReplacedFile)
{
    ScratchDirectory dir;
    const std::string real = dir.Write("real.kvmc", "old");
    const std::string link = dir.File("link.kvmc");
    // The link holds a relative target, resolved against the link's own folder.
    ASSERT_EQ(symlink("real.kvmc", link.c_str()), 0);
    EXPECT_TRUE(WriteFileSafely(link, "new"));
    struct stat info;
    // lstat looks at the link itself, so this checks that the name is still a link and not a plain
    // file, while the new bytes land in the file it points to.
    ASSERT_EQ(lstat(link.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(ScratchDirectory::Read(real), "new");
}

TEST(SafeFileWriter, NamesOutsideAsciiAndAsLongAsTheFolderTakes)
{
    ScratchDirectory dir;
    // The path goes in as a wxString built from UTF-8, and the folder listing must show the same
    // UTF-8 bytes back.
    const wxString path = wxString::FromUTF8(dir.File("Caf\xC3\xA9.kvsc").c_str());
    EXPECT_TRUE(WriteFileSafely(path, "x"));
    EXPECT_EQ(dir.Entries(), Names{"Caf\xC3\xA9.kvsc"});

    // The name is 250 + 5 = 255 bytes, and the write must still succeed.
    const std::string longest = std::string(250, 'a') + ".kvbf";
    EXPECT_TRUE(WriteFileSafely(dir.File(longest), "y"));
    EXPECT_EQ(ScratchDirectory::Read(dir.File(longest)), "y");
}

} // namespace
