// "Create Backup": the controller's whole memory into a file, block by block
// between the transfer brackets.
#include "gui/TransferTestSupport.h"

#include "config/BackupFile.h"

namespace {

using namespace tramvel_test;
using tramvel_sim::Bytes;

class BackupTest : public MainFrameTest {
protected:
    // Clicks "Create Backup" and answers the save dialog with `path` and the
    // final box with OK; true when the click was passed on.
    bool CreateBackup(const std::string& path, const wxString& box, const wxString& caption,
                      std::function<void()> whenBoxShown = nullptr)
    {
        bool skipped = false;
        wxTEST_DIALOG(skipped = ClickButton(Frame().m_createBackupButton),
                      ExpectSaveFile(path).WithMessage("Export Memory Contents to File"),
                      ExpectMessageBox(wxOK, box, caption).WhenShown(std::move(whenBoxShown)));
        return skipped;
    }

    ScratchDirectory m_dir;
};

TEST_F(BackupTest, TheFileHoldsTheWholeMemoryInAddressOrder)
{
    const Bytes memory = MemoryPattern(1);
    Model().GetController().memory = memory;
    TramvelMain& f = CreateFrame();
    const int sceneBefore = f.m_currentScene;
    Model().ClearRequests();

    const std::string path = m_dir.File("memory.kvbf");
    std::vector<std::uint8_t> atBox;
    EXPECT_TRUE(CreateBackup(path, "Backup File Created Successfully!", "Backup Status",
                             [&] { atBox = RequestCodes(); }));

    const std::string text = ScratchDirectory::Read(path);
    EXPECT_EQ(text.size(), 135168u);
    EXPECT_EQ(text, tramvel_sim::FormatMemoryImage(memory));
    EXPECT_EQ(text.substr(0, 66), BackupFile::FormatLine(memory.data()));

    // BeginTransfer, 2048 reads in address order, EndTransfer once the box
    // has been closed.
    const std::vector<Bytes> reads = ReportsWithCode(CMD_READ_MEMORY);
    ASSERT_EQ(reads.size(), 2048u);
    for (std::size_t i = 0; i < reads.size(); ++i) {
        const int address = reads[i][1] << 8 | reads[i][2];
        ASSERT_EQ(address, static_cast<int>(32 * i));
        ASSERT_EQ(reads[i][3], 32);
    }
    std::vector<std::uint8_t> expected(2050, CMD_READ_MEMORY);
    expected.front() = CMD_BEGIN_TRANSFER;
    expected.back() = CMD_END_TRANSFER;
    EXPECT_EQ(RequestCodes(), expected);
    expected.pop_back();
    EXPECT_EQ(atBox, expected);

    // Nothing of the controller or the window changed.
    EXPECT_EQ(Model().GetController().memory, memory);
    EXPECT_EQ(f.m_currentScene, sceneBefore);
    EXPECT_EQ(m_dir.Entries(), std::vector<std::string>{"memory.kvbf"});
}

// The progress dialog keeps the window from taking input up to the last
// block, so no second transfer can start inside this one.
TEST_F(BackupTest, TheWindowTakesNoInputUntilTheLastBlockIsRead)
{
    TramvelMain& f = CreateFrame();
    InputWhileTransferring watch(f, CMD_READ_MEMORY);
    CreateBackup(m_dir.File("memory.kvbf"), "Backup File Created Successfully!", "Backup Status");
    EXPECT_EQ(watch.Requests(), 2048);
    EXPECT_EQ(watch.RequestsWithInput(), 0);
    EXPECT_TRUE(f.IsEnabled());
}

TEST_F(BackupTest, AnOlderFileIsReplacedAndANameIsTakenAsTyped)
{
    const Bytes memory = MemoryPattern(2);
    Model().GetController().memory = memory;
    CreateFrame();
    const std::string old = m_dir.Write("setup", std::string(200000, 'x'));

    CreateBackup(old, "Backup File Created Successfully!", "Backup Status");
    EXPECT_EQ(ScratchDirectory::Read(old), tramvel_sim::FormatMemoryImage(memory));
    // No ".kvbf" added, no temporary file left beside it.
    EXPECT_EQ(m_dir.Entries(), std::vector<std::string>{"setup"});
}

TEST_F(BackupTest, WithoutAControllerOnlyABoxIsShown)
{
    Model().Unplug();
    TramvelMain& f = CreateFrame();
    bool skipped = false;
    wxTEST_DIALOG(skipped = ClickButton(f.m_createBackupButton),
                  ExpectMessageBox(wxOK, "Please Connect a Tramvel via USB!", "No Device Found"));
    EXPECT_TRUE(skipped);
    EXPECT_TRUE(Model().Requests().empty());
}

TEST_F(BackupTest, ACancelledSaveDialogDoesNothing)
{
    TramvelMain& f = CreateFrame();
    Model().ClearRequests();
    wxTEST_DIALOG(ClickButton(f.m_createBackupButton), ExpectSaveFile(m_dir.File("memory.kvbf"), wxID_CANCEL));
    EXPECT_TRUE(Model().Requests().empty());
    EXPECT_TRUE(m_dir.Entries().empty());
}

} // namespace
