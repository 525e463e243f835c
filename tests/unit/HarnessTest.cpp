// The harness itself: a dialog that no test expects must not block the run.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <wx/msgdlg.h>
#include <wx/testing.h>

TEST(Harness, ExpectedMessageBoxIsAnswered)
{
    int answer = 0;
    wxTEST_DIALOG(answer = wxMessageBox("text", "caption", wxOK | wxCANCEL),
                  wxExpectModal<wxMessageDialog>(wxID_OK));
    EXPECT_EQ(answer, wxOK);
}

TEST(Harness, UnexpectedMessageBoxFailsAndIsCancelled)
{
    int answer = 0;
    EXPECT_NONFATAL_FAILURE(answer = wxMessageBox("nobody expects this"), "Unexpected modal dialog");
    EXPECT_EQ(answer, wxCANCEL);
}
