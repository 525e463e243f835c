// The single-instance rule and the start-up's switch to a UTF-8 locale.
#include "ui/MyApp.h"
#include "ui/Platform.h"

#include "support/DialogExpectations.h"
#include "support/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <wx/msgdlg.h>
#include <wx/snglinst.h>
#include <wx/strconv.h>
#include <wx/testing.h>

#include <clocale>
#include <cstdlib>
#include <langinfo.h>
#include <signal.h>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Gives the test a home directory of its own, where the lock goes.
class SingleInstanceTest : public testing::Test {
protected:
    void SetUp() override
    {
        const char* home = std::getenv("HOME");
        m_oldHome = home ? home : "";
        setenv("HOME", m_home.Path().c_str(), 1);
    }
    void TearDown() override { setenv("HOME", m_oldHome.c_str(), 1); }

    // A lock as another running instance leaves it: its file holds the
    // process id of a live process other than this one.
    pid_t HoldLockInOtherProcess(const std::string& name)
    {
        pid_t child = fork();
        if (child == 0) {
            pause();
            _exit(0);
        }
        const std::string path = m_home.File(name);
        FILE* lock = std::fopen(path.c_str(), "w");
        std::fprintf(lock, "%d", static_cast<int>(child));
        std::fclose(lock);
        chmod(path.c_str(), 0600);
        return child;
    }

    ScratchDirectory m_home;
    std::string m_oldHome;
};

TEST_F(SingleInstanceTest, FirstInstanceTakesTheLockSilently)
{
    wxSingleInstanceChecker checker;
    EXPECT_TRUE(ClaimSingleInstance(checker, "tramvel-editor"));
    // The lock is named after the application, in the home directory.
    EXPECT_EQ(std::vector<std::string>{"tramvel-editor"}, m_home.Entries());
}

TEST_F(SingleInstanceTest, SecondInstanceIsToldAndStops)
{
    const pid_t other = HoldLockInOtherProcess("tramvel-editor");
    wxSingleInstanceChecker checker;
    bool claimed = true;
    wxTEST_DIALOG(claimed = ClaimSingleInstance(checker, "tramvel-editor"),
                  tramvel_test::ExpectMessageBox(wxOK, "Another instance of Tramvel Editor is already running.",
                                                 "Tramvel Editor Info"));
    EXPECT_FALSE(claimed);
    kill(other, SIGKILL);
    waitpid(other, nullptr, 0);
}

// A copy under another executable name takes another lock.
TEST_F(SingleInstanceTest, OtherNameIsNotStopped)
{
    const pid_t other = HoldLockInOtherProcess("tramvel-editor");
    wxSingleInstanceChecker checker;
    EXPECT_TRUE(ClaimSingleInstance(checker, "tramvel-editor-copy"));
    kill(other, SIGKILL);
    waitpid(other, nullptr, 0);
}

// A lock left by an instance that has ended does not stop the next one.
TEST_F(SingleInstanceTest, StaleLockIsTakenOver)
{
    const pid_t other = HoldLockInOtherProcess("tramvel-editor");
    kill(other, SIGKILL);
    waitpid(other, nullptr, 0);
    wxSingleInstanceChecker checker;
    EXPECT_TRUE(ClaimSingleInstance(checker, "tramvel-editor"));
}

std::string Codeset()
{
    return nl_langinfo(CODESET);
}

TEST(Utf8Locale, SwitchesFromTheCLocale)
{
    std::setlocale(LC_CTYPE, "C");
    const std::string numeric = std::setlocale(LC_NUMERIC, nullptr);
    ASSERT_NE("UTF-8", Codeset());
    EXPECT_TRUE(UseUtf8CharacterLocale());
    EXPECT_EQ("UTF-8", Codeset());
    // Only the character type changes: numbers keep their point.
    EXPECT_EQ(numeric, std::setlocale(LC_NUMERIC, nullptr));
    // Names now convert as UTF-8 through the C library.
    EXPECT_EQ(wxString::FromUTF8("Caf\xC3\xA9"), wxString("Caf\xC3\xA9", wxConvLibc));
}

TEST(Utf8Locale, FollowsANonUtf8Environment)
{
    const char* old = std::getenv("LC_ALL");
    const std::string saved = old ? old : "";
    setenv("LC_ALL", "C", 1);
    std::setlocale(LC_CTYPE, "C");
    EXPECT_TRUE(UseUtf8CharacterLocale());
    EXPECT_EQ("UTF-8", Codeset());
    if (old)
        setenv("LC_ALL", saved.c_str(), 1);
    else
        unsetenv("LC_ALL");
}

TEST(Utf8Locale, KeepsAUtf8Locale)
{
    ASSERT_TRUE(std::setlocale(LC_CTYPE, "C.UTF-8"));
    EXPECT_TRUE(UseUtf8CharacterLocale());
    EXPECT_EQ("C.UTF-8", std::string(std::setlocale(LC_CTYPE, nullptr)));
}

} // namespace
