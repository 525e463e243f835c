// The start-up's foreground step: the three process calls, in the order the
// process manager needs them, all on the current process.
#include "ui/Platform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Logs each call's name and the low word of each process number it is handed. A test can then
// check both the call order and which process the calls were given.
class RecordingCalls : public ForegroundProcessCalls {
public:
    std::vector<std::string> calls;
    std::vector<unsigned long> processes;

    ProcessSerialNumber GetCurrentProcess() override
    {
        calls.push_back("GetCurrentProcess");
        // The test looks for this low word in the two later calls, to tell that they were given
        // the process this call returned.
        return ProcessSerialNumber{0, 4711};
    }
    void EnableForegroundOperation(const ProcessSerialNumber& process) override
    {
        calls.push_back("EnableForegroundOperation");
        processes.push_back(process.lowLongOfPSN);
    }
    void SetFrontProcess(const ProcessSerialNumber& process) override
    {
        calls.push_back("SetFrontProcess");
        processes.push_back(process.lowLongOfPSN);
    }
};

TEST(Foreground, CallsInOrderOnTheCurrentProcess)
{
    RecordingCalls calls;
    // Runs the foreground step on the recording fake instead of the platform's calls.
    BringProcessToFront(calls);
    EXPECT_EQ((std::vector<std::string>{"GetCurrentProcess", "EnableForegroundOperation", "SetFrontProcess"}),
              calls.calls);
    EXPECT_EQ((std::vector<unsigned long>{4711, 4711}), calls.processes);
}

TEST(Foreground, PlatformStepRuns)
{
    // With no fake, the test passes whenever the platform step returns.
    BringProcessToFront();
}

} // namespace
