#include "ui/Platform.h"

#include <clocale>
#include <initializer_list>
#include <strings.h>

#include <langinfo.h>

namespace {

// A process here is in the foreground as soon as its window shows.
class NoForegroundCalls : public ForegroundProcessCalls {
public:
    ProcessSerialNumber GetCurrentProcess() override { return {}; }
    void EnableForegroundOperation(const ProcessSerialNumber&) override {}
    void SetFrontProcess(const ProcessSerialNumber&) override {}
};


bool CharacterLocaleIsUtf8()
{
    const char* codeset = nl_langinfo(CODESET);
    return codeset && (strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "utf8") == 0);
}

} // namespace

ForegroundProcessCalls& PlatformForegroundCalls()
{
    static NoForegroundCalls calls;
    return calls;
}

void BringProcessToFront(ForegroundProcessCalls& calls)
{
    const ProcessSerialNumber process = calls.GetCurrentProcess();
    calls.EnableForegroundOperation(process);
    calls.SetFrontProcess(process);
}

bool UseUtf8CharacterLocale()
{
    if (CharacterLocaleIsUtf8())
        return true;
    // The environment's own first, so that character classes follow the user.
    for (const char* name : {"", "C.UTF-8", "C.utf8", "en_US.UTF-8"}) {
        if (std::setlocale(LC_CTYPE, name) && CharacterLocaleIsUtf8())
            return true;
    }
    std::setlocale(LC_CTYPE, "C");
    return false;
}
