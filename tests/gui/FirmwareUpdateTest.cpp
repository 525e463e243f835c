// "Select File and Update Firmware": the file's tests and questions first,
// then boot mode, the upload, the controller's check and the status update.
#include "gui/TransferTestSupport.h"

#include "config/TextFile.h"
#include "ui/wxvyStatusLabel.h"

#include <chrono>

namespace {

using namespace tramvel_test;
using tramvel_sim::Bytes;
using tramvel_sim::Fault;

// These are the exact texts the update shows. The double spaces inside NOT_COMPATIBLE and the
// questions are part of the compared strings.
const char* const NOT_FIRMWARE = "This is not a Tramvel Firmware File! Please try again.";
const char* const NOT_COMPATIBLE = "This file is not compatible with the Tramvel.  Please select another.";
const char* const NEWER_QUESTION =
    "Your Tramvel Firmware is newer than the file you have Selected.  Would you like to proceed anyway?";
const char* const MATCH_QUESTION =
    "Your Tramvel Firmware matches the file you have Selected.  Would you like to proceed anyway?";

class FirmwareUpdateTest : public MainFrameTest {
protected:
    wxButton* Button() { return Frame().m_updateFirmwareButton; }

    // This expectation also checks the dialog's prompt, so a file dialog with another message
    // fails the test.
    ExpectFileDialog OpenFirmware(const std::string& path)
    {
        return ExpectOpenFile(path).WithMessage("Select a Tramvel Firmware file (.hex)");
    }

    // Holds the .hex files the tests write, one directory per test object.
    ScratchDirectory m_dir;
};

TEST_F(FirmwareUpdateTest, AVerifiedUpdateSendsTheImageInOrderThenRefreshesTheStatus)
{
    TramvelMain& f = CreateFrame(); // firmware 1.05
    const Bytes image = ImagePattern();
    const std::string path = m_dir.Write("update.hex", FirmwareText(image, "1.10"));
    Model().ClearRequests();

    using Clock = std::chrono::steady_clock;
    // The model's observer stamps the time at which the exit request was logged.
    Clock::time_point exitSent;
    Model().SetRequestObserver([&](const tramvel_sim::LoggedRequest& r) {
        if (r.code == CMD_EXIT_BOOTLOADER)
            exitSent = Clock::now();
    });
    std::vector<std::uint8_t> atBox;
    wxString labelAtBox;
    Clock::duration pause{};
    bool skipped = false;
    // While the success box is up, the test samples the time since exit, the requests so far and
    // the label text. It then sets the minor version to 10, so the status update that follows the
    // box finds 1.10.
    wxTEST_DIALOG(skipped = ClickButton(Button()), OpenFirmware(path),
                  ExpectMessageBox(wxOK, "Firmware Update Successful!", "Update Status").WhenShown([&] {
                      pause = Clock::now() - exitSent;
                      atBox = RequestCodes();
                      labelAtBox = f.m_statusLabel->GetLabelText();
                      Model().GetController().firmwareMinor = 10; // what the new firmware reports
                  }));
    EXPECT_TRUE(skipped);

    // Boot mode with its guard, prepare, begin, 1792 blocks, the sum, exit;
    // the identify of the status update only once the box was closed.
    std::vector<std::uint8_t> expected = {CMD_ENTER_BOOT_MODE, CMD_PREPARE_FIRMWARE_UPDATE,
                                          CMD_BEGIN_FIRMWARE_UPLOAD};
    // 1792 block writes carry the image, 32 bytes each.
    expected.insert(expected.end(), 1792, CMD_WRITE_FIRMWARE_BLOCK);
    expected.push_back(CMD_GET_FIRMWARE_CHECKSUM);
    expected.push_back(CMD_EXIT_BOOTLOADER);
    EXPECT_EQ(atBox, expected);
    // The identify follows only after the box was closed.
    expected.push_back(CMD_GET_DEVICE_INFO);
    EXPECT_EQ(RequestCodes(), expected);
    // Byte 1 of the boot mode request carries the guard value.
    EXPECT_EQ(ReportsWithCode(CMD_ENTER_BOOT_MODE)[0][1], BOOT_MODE_GUARD);

    const std::vector<Bytes> blocks = ReportsWithCode(CMD_WRITE_FIRMWARE_BLOCK);
    // Each block's payload sits at bytes 6 to 37 of its report and holds image bytes 32*b to
    // 32*b+31. Block 2, for example, carries image bytes 64 to 95.
    for (std::size_t b = 0; b < blocks.size(); ++b)
        ASSERT_EQ(Bytes(blocks[b].begin() + 6, blocks[b].begin() + 38),
                  Bytes(image.begin() + 32 * b, image.begin() + 32 * b + 32))
            << "block " << b;
    EXPECT_EQ(Model().GetController().upload, image);

    // At least two seconds pass between the exit request and the success box.
    EXPECT_GE(pause, std::chrono::milliseconds(2000));
    // The label still shows the old version while the box is up; it changes only afterwards.
    EXPECT_EQ(labelAtBox, "Device Connected\r\nTramvel FW Version 1.05");
    EXPECT_EQ(f.m_statusLabel->GetLabelText(), "Device Connected\r\nTramvel FW Version 1.10");
    EXPECT_DOUBLE_EQ(f.m_firmwareVersion, 1.1);
    // The window takes input again once the update is over.
    EXPECT_TRUE(f.IsEnabled());
}

TEST_F(FirmwareUpdateTest, TheWindowTakesNoInputDuringTheUpload)
{
    TramvelMain& f = CreateFrame();
    const std::string path = m_dir.Write("update.hex", FirmwareText(ImagePattern(), "2.00"));
    // The checksum answer carries another code, so the run sends every block and then ends with
    // the verification message.
    Model().FailCommand(CMD_GET_FIRMWARE_CHECKSUM, Fault::WrongReplyCode(0x36));
    InputWhileTransferring watch(f, CMD_WRITE_FIRMWARE_BLOCK);
    wxTEST_DIALOG(ClickButton(Button()), OpenFirmware(path),
                  ExpectMessageBox(wxOK, "Firmware Verification Failed. Please Try Again.", "Update Status"));
    // The watch counts all 1792 block requests, and none of them counted as having input.
    EXPECT_EQ(watch.Requests(), 1792);
    EXPECT_EQ(watch.RequestsWithInput(), 0);
}

// Nothing reaches the controller before every test of the file has passed.
TEST_F(FirmwareUpdateTest, TheFirstLineMustNameTheProduct)
{
    // The product line is taken when its number is 165, even with leading zeros or a trailing
    // space. Another number, another key or an empty line makes the file not firmware. A taken
    // line still fails, on the compatibility test of the empty image.
    const struct {
        const char* productLine;
        bool taken;
    } cases[] = {
        {"product_id=165", true},  {"product_id=0165", true}, {"product_id=165 ", true},
        {"product_id=166", false}, {"id=165", false},         {"", false},
    };
    TramvelMain& f = CreateFrame();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.productLine);
        Model().ClearRequests();
        // No data lines: a file that passes the first test fails the image's.
        const std::string path = m_dir.Write("header.hex", FirmwareText({}, "9.0", c.productLine));
        wxTEST_DIALOG(ClickButton(f.m_updateFirmwareButton), OpenFirmware(path),
                      ExpectMessageBox(wxOK, c.taken ? NOT_COMPATIBLE : NOT_FIRMWARE, "File Error"));
        EXPECT_TRUE(Model().Requests().empty());
    }
    // Empty, and a good update but for 16 MiB of line ends behind it:
    // nothing past that size is read.
    const std::string huge = FirmwareText(ImagePattern(), "2.00") + std::string(MAX_WHOLE_TEXT_FILE_SIZE, '\n');
    for (const std::string& path : {m_dir.Write("empty.hex", ""), m_dir.Write("huge.hex", huge)}) {
        SCOPED_TRACE(path);
        Model().ClearRequests();
        wxTEST_DIALOG(ClickButton(f.m_updateFirmwareButton), OpenFirmware(path),
                      ExpectMessageBox(wxOK, NOT_FIRMWARE, "File Error"));
        EXPECT_TRUE(Model().Requests().empty());
    }
}

// The controller runs 1.05. A question answered with Cancel sends nothing;
// with OK the update goes on (here to a bootloader that never gets ready).
TEST_F(FirmwareUpdateTest, VersionQuestions)
{
    // Against controller 1.05: an equal version, even written 1.050, asks the match question. An
    // older or empty version asks the newer question. A greater one, such as 1.1 or 1.06, asks
    // nothing.
    const struct {
        const char* version;
        const char* question; // none when the file is newer
    } cases[] = {
        {"1.05", MATCH_QUESTION}, {"1.050", MATCH_QUESTION}, {"1.04", NEWER_QUESTION},
        {"0.99", NEWER_QUESTION}, {"", NEWER_QUESTION},       {"1.1", nullptr},
        {"1.06", nullptr},
    };
    TramvelMain& f = CreateFrame();
    ASSERT_DOUBLE_EQ(f.m_firmwareVersion, 1.05);
    const std::vector<std::string> records = DataRecords(ImagePattern());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        const std::string path = m_dir.Write("version.hex", FirmwareText(records, c.version));
        // Each round starts from Application mode.
        Model().GetController().mode = tramvel_sim::Mode::Application;
        Model().ClearRequests();
        // Prepare never answers, so every run that gets past the question stops after exactly two
        // requests.
        Model().FailCommand(CMD_PREPARE_FIRMWARE_UPDATE, Fault::NoReply());
        if (c.question) {
            wxTEST_DIALOG(ClickButton(Button()), OpenFirmware(path),
                          ExpectMessageBox(wxCANCEL, c.question, "Firmware Update Not Needed"));
            EXPECT_TRUE(Model().Requests().empty());
            wxTEST_DIALOG(ClickButton(Button()), OpenFirmware(path),
                          ExpectMessageBox(wxOK, c.question, "Firmware Update Not Needed"));
        } else {
            wxTEST_DIALOG(ClickButton(Button()), OpenFirmware(path));
        }
        EXPECT_EQ(RequestCodes(), (std::vector<std::uint8_t>{CMD_ENTER_BOOT_MODE, CMD_PREPARE_FIRMWARE_UPDATE}));
        Model().ClearFaults();
    }
}

// The image must be exactly 3,584 data lines; the size is tested after the
// version question.
TEST_F(FirmwareUpdateTest, TheImageMustHoldExactly3584DataLines)
{
    const std::vector<std::string> records = DataRecords(ImagePattern());
    std::vector<std::string> fewer(records.begin(), records.end() - 1);
    std::vector<std::string> more = records;
    more.push_back(":00000001FF"); // an end-of-file record counts as one more
    std::vector<std::string> withBlankLines;
    for (const std::string& record : records) {
        withBlankLines.push_back(record);
        withBlankLines.push_back("");
    }
    TramvelMain& f = CreateFrame();
    // With one line short or one too many, the match question comes first and then the
    // compatibility error; nothing is sent.
    for (const auto& lines : {fewer, more}) {
        Model().ClearRequests();
        const std::string path = m_dir.Write("size.hex", FirmwareText(lines, "1.05"));
        wxTEST_DIALOG(ClickButton(f.m_updateFirmwareButton), OpenFirmware(path),
                      ExpectMessageBox(wxOK, MATCH_QUESTION), ExpectMessageBox(wxOK, NOT_COMPATIBLE, "File Error"));
        EXPECT_TRUE(Model().Requests().empty());
    }
    // Blank lines do not count.
    Model().ClearRequests();
    // Boot mode fails, so the run stops right after its one request. Reaching that request shows
    // the blank-padded file passed the size test.
    Model().FailCommand(CMD_ENTER_BOOT_MODE, Fault::NoReply());
    wxTEST_DIALOG(ClickButton(f.m_updateFirmwareButton),
                  OpenFirmware(m_dir.Write("blank.hex", FirmwareText(withBlankLines, "2.0"))),
                  ExpectMessageBox(wxOK, "Could not put Tramvel into Boot Mode.", "Error"));
    EXPECT_EQ(RequestCodes(), std::vector<std::uint8_t>{CMD_ENTER_BOOT_MODE});
}

TEST_F(FirmwareUpdateTest, WithoutAControllerOrAChosenFileNothingIsSent)
{
    TramvelMain& f = CreateFrame();
    Model().ClearRequests();
    // Cancelling the file dialog sends nothing.
    wxTEST_DIALOG(ClickButton(f.m_updateFirmwareButton), ExpectOpenFile(m_dir.File("update.hex"), wxID_CANCEL));
    EXPECT_TRUE(Model().Requests().empty());

    // Unplugged, the click shows only the connect message and no file dialog.
    Unplug();
    wxTEST_DIALOG(ClickButton(f.m_updateFirmwareButton),
                  ExpectMessageBox(wxOK, "Please Connect a Tramvel to your computer via USB.", "Device Not Connected"));
    EXPECT_TRUE(Model().Requests().empty());
}

} // namespace
