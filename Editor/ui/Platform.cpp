#include "ui/Platform.h"

#include <clocale>
#include <cstring>
#include <initializer_list>
#include <strings.h>

#ifdef __APPLE__
#include <ApplicationServices/ApplicationServices.h>
// Makes a process started from outside an application bundle a foreground
// application; CoreGraphics exports it without declaring it.
extern "C" OSErr CPSEnableForegroundOperation(ProcessSerialNumber* psn);
#else
#include <langinfo.h>
#endif

void BringProcessToFront()
{
#ifdef __APPLE__
    ProcessSerialNumber psn;
    GetCurrentProcess(&psn);
    CPSEnableForegroundOperation(&psn);
    SetFrontProcess(&psn);
#endif
}

namespace {

bool CharacterLocaleIsUtf8()
{
#ifdef __APPLE__
    const char* name = std::setlocale(LC_CTYPE, nullptr);
    return name && (std::strstr(name, "UTF-8") || std::strstr(name, "utf8"));
#else
    const char* codeset = nl_langinfo(CODESET);
    return codeset && (strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "utf8") == 0);
#endif
}

} // namespace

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
