// What the start-up needs of the operating system beyond the toolkit.
#pragma once

// The process calls that make the editor a foreground application that comes
// to the front. Only macOS needs them (a program started from outside an
// application bundle stays in the background there); on this platform the
// calls do nothing.
struct ProcessSerialNumber {
    unsigned long highLongOfPSN = 0;
    unsigned long lowLongOfPSN = 0;
};

class ForegroundProcessCalls {
public:
    virtual ~ForegroundProcessCalls() = default;
    virtual ProcessSerialNumber GetCurrentProcess() = 0;
    virtual void EnableForegroundOperation(const ProcessSerialNumber& process) = 0;
    virtual void SetFrontProcess(const ProcessSerialNumber& process) = 0;
};

// This platform's calls.
ForegroundProcessCalls& PlatformForegroundCalls();

// Makes the current process a foreground application and brings it to the
// front, in the order the process manager needs: current process, foreground
// operation, front process.
void BringProcessToFront(ForegroundProcessCalls& calls = PlatformForegroundCalls());

// Names and files are converted through the C library as UTF-8, whatever the
// environment's locale says: when the character-type locale is not UTF-8
// (the toolkit leaves it at "C"), this switches it to a UTF-8 one, the
// environment's own where that is UTF-8. Returns whether it is UTF-8 now.
bool UseUtf8CharacterLocale();
