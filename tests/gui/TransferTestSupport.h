// What the tests of the backup, the restore and the firmware update share:
// memory and firmware images, the files made of them, and a look at the
// window while the transfer runs.
#pragma once

#include "support/ControllerModel.h"
#include "support/DialogExpectations.h"
#include "support/MainFrameFixture.h"
#include "support/ScratchDirectory.h"
#include "support/TransferImages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tramvel_test {

using tramvel_sim::Bytes;

// The question that "Load Backup" asks before it overwrites the controller.
const char* const RESTORE_QUESTION =
    "Loading a Tramvel Backup File will overwrite all current settings.\r\nWould you like to proceed?";

inline std::string FirmwareText(const std::vector<std::string>& dataLines, const std::string& version = "1.10",
                                const std::string& productLine = "product_id=165")
{
    std::string text = productLine + "\r\nversion=" + version + "\r\n";
    for (const std::string& line : dataLines)
        text += line + "\r\n";
    return text;
}

inline std::string FirmwareText(const Bytes& image, const std::string& version = "1.10")
{
    return FirmwareText(DataRecords(image), version);
}

// A file dialog answered as `dialog` says, then `afterChoice` run before the
// program gets the path: to take the file away, or put a folder in its
// place, between the choice and the program's use of it.
class ExpectFileDialogThen : public ExpectFileDialog {
public:
    ExpectFileDialogThen(const ExpectFileDialog& dialog, std::function<void()> afterChoice)
        : ExpectFileDialog(dialog), m_afterChoice(std::move(afterChoice))
    {
    }

protected:
    int OnInvoked(wxFileDialog* dialog) const override
    {
        const int answer = ExpectFileDialog::OnInvoked(dialog);
        m_afterChoice();
        return answer;
    }

private:
    std::function<void()> m_afterChoice;
};

// The requests of the log with command `code`, in order.
inline std::vector<Bytes> ReportsWithCode(std::uint8_t code)
{
    std::vector<Bytes> reports;
    for (const tramvel_sim::LoggedRequest& r : tramvel_sim::ControllerModel::Instance().Requests())
        if (r.code == code)
            reports.push_back(r.Report());
    return reports;
}

// The command codes of the log, in order.
inline std::vector<std::uint8_t> RequestCodes()
{
    std::vector<std::uint8_t> codes;
    for (const tramvel_sim::LoggedRequest& r : tramvel_sim::ControllerModel::Instance().Requests())
        codes.push_back(r.code);
    return codes;
}

// Counts, from now on, the requests with command `code` that the
// controller got while the main window took input: a transfer's progress
// dialog keeps it disabled until the transfer's end.
class InputWhileTransferring {
public:
    InputWhileTransferring(const wxWindow& frame, std::uint8_t code)
    {
        tramvel_sim::ControllerModel::Instance().SetRequestObserver(
            [this, &frame, code](const tramvel_sim::LoggedRequest& request) {
                if (request.code != code)
                    return;
                ++m_requests;
                if (frame.IsEnabled())
                    ++m_withInput;
            });
    }
    ~InputWhileTransferring() { tramvel_sim::ControllerModel::Instance().SetRequestObserver(nullptr); }
    InputWhileTransferring(const InputWhileTransferring&) = delete;
    InputWhileTransferring& operator=(const InputWhileTransferring&) = delete;

    int Requests() const { return m_requests; }
    int RequestsWithInput() const { return m_withInput; }

private:
    int m_requests = 0;
    int m_withInput = 0;
};

} // namespace tramvel_test
