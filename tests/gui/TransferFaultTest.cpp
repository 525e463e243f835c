// The backup, the restore and the firmware update against a controller that
// stops answering, answers wrongly or is pulled out at the first, a middle
// and the last block, and against files that cannot be written or read. In
// every case: no crash, the box that tells what went wrong, the commands
// that must still follow, and nothing lost or reloaded.
#include "gui/TransferTestSupport.h"

#include "config/BackupFile.h"
#include "support/FileSizeLimit.h"
#include "ui/wxvyStatusLabel.h"

#include <filesystem>

namespace {

using namespace tramvel_test;
using tramvel_sim::Bytes;
using tramvel_sim::Fault;

struct DeviceFault {
    const char* what;
    Fault fault;
    bool controllerGone; // nothing can be sent after it
};

const DeviceFault READ_FAULTS[] = {
    {"no reply", Fault::NoReply(), false},
    {"another reply code", Fault::WrongReplyCode(CMD_WRITE_MEMORY), false},
    {"a short reply", Fault::ShortReply(10), false},
    {"unplugged", Fault::Unplugged(), true},
};
const DeviceFault WRITE_FAULTS[] = {
    {"no reply", Fault::NoReply(), false},
    {"another reply code", Fault::WrongReplyCode(CMD_READ_MEMORY), false},
    {"unplugged", Fault::Unplugged(), true},
};

const int MEMORY_BLOCKS[] = {0, 1024, 2047};
const int FIRMWARE_BLOCKS[] = {0, 896, 1791};

class TransferFaultTest : public MainFrameTest {
protected:
    // The window on a controller whose memory is `memory`, without faults,
    // showing scene 5. One window serves every case: a controller pulled out
    // by the last case is plugged in again and read as on any reconnect.
    TramvelMain& FreshFrame(const Bytes& memory)
    {
        if (!m_frame)
            m_frame = &CreateFrame();
        Model().ClearFaults();
        Model().GetController().mode = tramvel_sim::Mode::Application;
        Model().GetController().memory = memory;
        if (!Model().IsPlugged()) {
            Model().Plug();
            RunLinkTick(*m_frame->m_usb); // its handle is dead: disconnected
            RunLinkTick(*m_frame->m_usb); // opened again, and read
        }
        EXPECT_TRUE(m_frame->m_usb->m_connected);
        m_frame->ShowItem(ItemKind::Scene, 5);
        Model().ClearRequests();
        return *m_frame;
    }

    // The failed request's place in the traffic: `index` requests with
    // `code` come before it, each transfer sending `before` other requests
    // ahead of its first such request.
    static void FailAt(int before, int index, const Fault& fault) { Model().FailRequest(before + index, fault); }

    static bool WasSentLast(std::uint8_t code)
    {
        const auto& log = Model().Requests();
        return !log.empty() && log.back().code == code && log.back().delivered;
    }

    ScratchDirectory m_dir;

private:
    TramvelMain* m_frame = nullptr;
};

TEST_F(TransferFaultTest, BackupStopsAtABlockThatIsNotReadAndKeepsTheOlderFile)
{
    const std::string path = m_dir.Write("memory.kvbf", "an older backup");
    for (const DeviceFault& c : READ_FAULTS) {
        for (int block : MEMORY_BLOCKS) {
            SCOPED_TRACE(testing::Message() << c.what << " at block " << block);
            TramvelMain& f = FreshFrame(MemoryPattern(1));
            FailAt(1, block, c.fault); // after BeginTransfer
            bool endedBeforeBox = true;
            wxTEST_DIALOG(ClickButton(f.m_createBackupButton), ExpectSaveFile(path),
                          ExpectMessageBox(wxOK, "Unable to Read Data from Device.", "Backup Error").WhenShown([&] {
                              endedBeforeBox = Model().CountRequests(CMD_END_TRANSFER) > 0;
                          }));
            EXPECT_EQ(Model().CountRequests(CMD_READ_MEMORY), block + 1) << "no retry, no later block";
            EXPECT_FALSE(endedBeforeBox);
            EXPECT_EQ(WasSentLast(CMD_END_TRANSFER), !c.controllerGone);
            EXPECT_EQ(ScratchDirectory::Read(path), "an older backup");
            EXPECT_EQ(m_dir.Entries(), std::vector<std::string>{"memory.kvbf"});
            EXPECT_TRUE(f.IsEnabled());
        }
    }
}

TEST_F(TransferFaultTest, RestoreStopsAtABlockThatIsNotWrittenAndReloadsNothing)
{
    const Bytes before = MemoryPattern(1);
    const Bytes file = MemoryPattern(2);
    const std::string path = m_dir.Write("memory.kvbf", BackupFile::Format(file));
    for (const DeviceFault& c : WRITE_FAULTS) {
        for (int block : MEMORY_BLOCKS) {
            SCOPED_TRACE(testing::Message() << c.what << " at block " << block);
            TramvelMain& f = FreshFrame(before);
            const wxString sceneName = f.m_sceneSelect->GetString(5);
            const auto heldScene = f.m_scene.Bytes();
            FailAt(1, block, c.fault); // after BeginTransfer
            bool endedBeforeBox = false;
            wxTEST_DIALOG(ClickButton(f.m_loadBackupButton), ExpectMessageBox(wxOK, RESTORE_QUESTION), ExpectOpenFile(path),
                          ExpectMessageBox(wxOK, "Unable to Write Data to Device.", "Load Backup Error").WhenShown([&] {
                              endedBeforeBox = WasSentLast(CMD_END_TRANSFER);
                          }));
            EXPECT_EQ(Model().CountRequests(CMD_WRITE_MEMORY), block + 1) << "no retry, no later block";
            EXPECT_EQ(endedBeforeBox, !c.controllerGone);
            EXPECT_EQ(Model().CountRequests(CMD_READ_MEMORY), 0) << "nothing reloaded";
            EXPECT_EQ(Model().CountRequests(CMD_NOTIFY_GLOBALS) + Model().CountRequests(CMD_SELECT_SCENE), 0);

            // The blocks before it from the file, those after it as they were.
            const Bytes memory = Model().GetController().memory;
            const std::size_t failed = 32 * static_cast<std::size_t>(block);
            EXPECT_TRUE(std::equal(file.begin(), file.begin() + failed, memory.begin()));
            EXPECT_TRUE(std::equal(before.begin() + failed + 32, before.end(), memory.begin() + failed + 32));

            // The window shows what it showed, and edits go where they went.
            EXPECT_EQ(f.m_currentScene, 5);
            EXPECT_EQ(f.m_sceneSelect->GetString(5), sceneName);
            EXPECT_EQ(f.m_scene.Bytes(), heldScene);
            EXPECT_TRUE(f.IsEnabled());
        }
    }
}

TEST_F(TransferFaultTest, FirmwareUpdateLeavesTheBootloaderOnlyAfterAVerifiedUpload)
{
    // A sum of 0, which a failed sum request must not pass for.
    const Bytes zeroSum(0xE000, 0);
    const Bytes image = ImagePattern();
    const struct {
        const char* what;
        std::uint8_t code;
        int index; // of the requests with that code
        Fault fault;
        const Bytes& image;
        const char* box; // nullptr: the update ends without one
        const char* caption;
    } cases[] = {
        {"boot mode unanswered", CMD_ENTER_BOOT_MODE, 0, Fault::NoReply(), image,
         "Could not put Tramvel into Boot Mode.", "Error"},
        {"boot mode answered as application", CMD_ENTER_BOOT_MODE, 0, Fault::WrongReplyCode(REPLY_APPLICATION), image,
         "Could not put Tramvel into Boot Mode.", "Error"},
        {"boot mode, unplugged", CMD_ENTER_BOOT_MODE, 0, Fault::Unplugged(), image,
         "Could not put Tramvel into Boot Mode.", "Error"},
        {"never ready", CMD_PREPARE_FIRMWARE_UPDATE, 0, Fault::NoReply(), image, nullptr, nullptr},
        {"ready too late", CMD_PREPARE_FIRMWARE_UPDATE, 0, Fault::DelayedReply(3500), image, nullptr, nullptr},
        {"first block lost", CMD_WRITE_FIRMWARE_BLOCK, 0, Fault::WriteFails(0), image,
         "Firmware Verification Failed. Please Try Again.", "Update Status"},
        {"middle block lost", CMD_WRITE_FIRMWARE_BLOCK, 896, Fault::WriteFails(0), image,
         "Firmware Verification Failed. Please Try Again.", "Update Status"},
        {"last block lost", CMD_WRITE_FIRMWARE_BLOCK, 1791, Fault::WriteFails(0), image,
         "Firmware Verification Failed. Please Try Again.", "Update Status"},
        {"unplugged at the first block", CMD_WRITE_FIRMWARE_BLOCK, 0, Fault::Unplugged(), image,
         "Firmware Verification Failed. Please Try Again.", "Update Status"},
        {"unplugged at a middle block", CMD_WRITE_FIRMWARE_BLOCK, 896, Fault::Unplugged(), image,
         "Firmware Verification Failed. Please Try Again.", "Update Status"},
        {"unplugged at the last block", CMD_WRITE_FIRMWARE_BLOCK, 1791, Fault::Unplugged(), zeroSum,
         "Firmware Verification Failed. Please Try Again.", "Update Status"},
        {"sum unanswered", CMD_GET_FIRMWARE_CHECKSUM, 0, Fault::NoReply(), zeroSum,
         "Firmware Verification Failed. Please Try Again.", "Update Status"},
        {"sum with another reply code", CMD_GET_FIRMWARE_CHECKSUM, 0, Fault::WrongReplyCode(REPLY_UPDATE_READY),
         zeroSum, "Firmware Verification Failed. Please Try Again.", "Update Status"},
        {"sum reply cut short", CMD_GET_FIRMWARE_CHECKSUM, 0, Fault::ShortReply(1), zeroSum,
         "Firmware Verification Failed. Please Try Again.", "Update Status"},
    };
    // Ahead of the n-th request with each code.
    auto before = [](std::uint8_t code) {
        switch (code) {
        case CMD_ENTER_BOOT_MODE:
            return 0;
        case CMD_PREPARE_FIRMWARE_UPDATE:
            return 1;
        case CMD_WRITE_FIRMWARE_BLOCK:
            return 3;
        default:
            return 3 + 1792;
        }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TramvelMain& f = FreshFrame(Bytes(tramvel_sim::MEMORY_SIZE, 0));
        const wxString label = f.m_statusLabel->GetLabelText();
        const std::string path = m_dir.Write("update.hex", FirmwareText(c.image, "9.0"));
        FailAt(before(c.code), c.index, c.fault);
        if (c.box) {
            wxTEST_DIALOG(ClickButton(f.m_updateFirmwareButton), ExpectOpenFile(path),
                          ExpectMessageBox(wxOK, c.box, c.caption));
        } else {
            wxTEST_DIALOG(ClickButton(f.m_updateFirmwareButton), ExpectOpenFile(path));
        }
        EXPECT_EQ(Model().CountRequests(CMD_EXIT_BOOTLOADER), 0);
        EXPECT_EQ(Model().CountRequests(CMD_GET_DEVICE_INFO), 0) << "no status update of its own";
        EXPECT_EQ(f.m_statusLabel->GetLabelText(), label);
        // Once boot mode failed nothing follows; once ready, the sum is
        // still asked for when the controller is there to answer.
        const bool uploaded = c.code == CMD_WRITE_FIRMWARE_BLOCK || c.code == CMD_GET_FIRMWARE_CHECKSUM;
        EXPECT_EQ(Model().CountRequests(CMD_PREPARE_FIRMWARE_UPDATE), c.code == CMD_ENTER_BOOT_MODE ? 0 : 1);
        EXPECT_EQ(Model().CountRequests(CMD_BEGIN_FIRMWARE_UPLOAD), uploaded ? 1 : 0);
        if (uploaded && c.fault.kind != Fault::Kind::Unplugged) {
            EXPECT_EQ(Model().CountRequests(CMD_GET_FIRMWARE_CHECKSUM), 1);
        }
        EXPECT_TRUE(f.IsEnabled());
    }
}

// A target that cannot be created stops the backup before any command; a
// write that fails halfway (a file size limit, as a full disk would) stops it
// with the older file intact and no partial one beside it.
TEST_F(TransferFaultTest, BackupFileThatCannotBeWritten)
{
    const struct {
        const char* what;
        std::function<void(const std::string& path)> afterChoice;
    } uncreatable[] = {
        {"a folder of that name", [](const std::string& path) { std::filesystem::create_directory(path); }},
        {"its folder gone", [this](const std::string&) { std::filesystem::remove_all(m_dir.File("sub")); }},
    };
    for (const auto& c : uncreatable) {
        SCOPED_TRACE(c.what);
        TramvelMain& f = FreshFrame(MemoryPattern(1));
        std::filesystem::create_directory(m_dir.File("sub"));
        const std::string path = m_dir.File("sub/memory.kvbf");
        wxTEST_DIALOG(ClickButton(f.m_createBackupButton),
                      ExpectFileDialogThen(ExpectSaveFile(path), [&] { c.afterChoice(path); }),
                      ExpectMessageBox(wxOK, "Unable to Create Backup File.", "Backup Error"));
        EXPECT_TRUE(Model().Requests().empty());
        std::filesystem::remove_all(m_dir.File("sub"));
    }

    TramvelMain& f = FreshFrame(MemoryPattern(1));
    const std::string older(100000, 'o');
    const std::string path = m_dir.Write("memory.kvbf", older);
    bool endedBeforeBox = true;
    {
        FileSizeLimit limit(66 * 1000 + 30); // line 1001 does not fit
        wxTEST_DIALOG(ClickButton(f.m_createBackupButton), ExpectSaveFile(path),
                      ExpectMessageBox(wxOK, "Unable to Create Backup File.", "Backup Error").WhenShown([&] {
                          endedBeforeBox = Model().CountRequests(CMD_END_TRANSFER) > 0;
                      }));
    }

    EXPECT_EQ(Model().CountRequests(CMD_READ_MEMORY), 1001) << "the reads stop with the file";
    EXPECT_FALSE(endedBeforeBox);
    EXPECT_TRUE(WasSentLast(CMD_END_TRANSFER));
    EXPECT_EQ(ScratchDirectory::Read(path), older);
    EXPECT_EQ(m_dir.Entries(), std::vector<std::string>{"memory.kvbf"});
}

// A chosen file that is gone, or a folder, by the time it is read.
TEST_F(TransferFaultTest, FilesThatCannotBeRead)
{
    const struct {
        const char* what;
        std::function<void(const std::string& path)> afterChoice;
    } unreadable[] = {
        {"gone", [](const std::string& path) { std::filesystem::remove(path); }},
        {"a folder",
         [](const std::string& path) {
             std::filesystem::remove(path);
             std::filesystem::create_directory(path);
         }},
    };
    for (const auto& c : unreadable) {
        SCOPED_TRACE(c.what);
        TramvelMain& f = FreshFrame(MemoryPattern(1));
        const std::string backup = m_dir.Write("memory.kvbf", BackupFile::Format(MemoryPattern(2)));
        wxTEST_DIALOG(ClickButton(f.m_loadBackupButton), ExpectMessageBox(wxOK, RESTORE_QUESTION),
                      ExpectFileDialogThen(ExpectOpenFile(backup), [&] { c.afterChoice(backup); }));
        EXPECT_TRUE(Model().Requests().empty()) << "the restore ends silently";
        EXPECT_EQ(Model().GetController().memory, MemoryPattern(1));
        EXPECT_EQ(f.m_currentScene, 5);

        const std::string firmware = m_dir.Write("update.hex", FirmwareText(ImagePattern(), "9.0"));
        wxTEST_DIALOG(ClickButton(f.m_updateFirmwareButton),
                      ExpectFileDialogThen(ExpectOpenFile(firmware), [&] { c.afterChoice(firmware); }),
                      ExpectMessageBox(wxOK, "Could not open selected file.", "File Error"));
        EXPECT_TRUE(Model().Requests().empty());
        std::filesystem::remove_all(backup);
        std::filesystem::remove_all(firmware);
    }
}

} // namespace
