// The dialog expectations that later GUI tests answer the editor's dialogs with.
#include "support/DialogExpectations.h"
#include "support/ScratchDirectory.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <wx/choicdlg.h>
#include <wx/ffile.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>

using namespace tramvel_test;

// wxTEST_DIALOG runs its first argument, and each expectation answers the next modal dialog that
// code opens.
TEST(DialogExpectations, MessageBoxIsAnsweredAndItsTextsChecked)
{
    int answer = 0;
    // The expectation checks the message and caption, then answers wxOK, which wxMessageBox
    // returns into answer.
    wxTEST_DIALOG(answer = wxMessageBox("Backup File Created Successfully!", "Backup Status", wxOK | wxCENTRE),
                  ExpectMessageBox(wxOK, "Backup File Created Successfully!", "Backup Status"));
    EXPECT_EQ(answer, wxOK);

    // Given only the answer, the expectation makes wxMessageBox return wxCANCEL.
    wxTEST_DIALOG(answer = wxMessageBox("Proceed?", "Question", wxOK | wxCANCEL),
                  ExpectMessageBox(wxCANCEL));
    EXPECT_EQ(answer, wxCANCEL);

    // A message other than the expected one gives a non-fatal failure whose text contains the
    // message actually shown.
    EXPECT_NONFATAL_FAILURE(wxTEST_DIALOG(wxMessageBox("Something else", "Backup Status"),
                                          ExpectMessageBox(wxOK, "Backup File Created Successfully!")),
                            "Something else");
}

TEST(DialogExpectations, OpenDialogReturnsThePathOfAnExistingFile)
{
    ScratchDirectory dir;
    // The file is written first because the open expectation returns the path of an existing file.
    const wxString path = dir.Write("memory.kvbf", "x");
    wxFileDialog dialog(nullptr, "Import Memory Contents from File", "", "", "Tramvel Backup Files (*.kvbf)|*.kvbf",
                        wxFD_OPEN);
    int answer = 0;
    wxTEST_DIALOG(answer = dialog.ShowModal(),
                  ExpectOpenFile(path).WithMessage("Import Memory Contents from File"));
    EXPECT_EQ(answer, wxID_OK);
    EXPECT_EQ(dialog.GetPath(), path);
}

TEST(DialogExpectations, SaveDialogReturnsThePathOfANewFile)
{
    ScratchDirectory dir;
    // File gives a path in the scratch directory without writing it. The save dialog returns that
    // path unchanged, with no extension added.
    const wxString path = dir.File("backup-without-extension");
    wxFileDialog dialog(nullptr, "Export Memory Contents to File", "", "", "Tramvel Backup Files (*.kvbf)|*.kvbf",
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    int answer = 0;
    wxTEST_DIALOG(answer = dialog.ShowModal(), ExpectSaveFile(path));
    EXPECT_EQ(answer, wxID_OK);
    EXPECT_EQ(dialog.GetPath(), path);
}

TEST(DialogExpectations, FileDialogCanBeCancelledAndItsKindIsChecked)
{
    wxFileDialog open(nullptr, "Select", "", "", "*.hex", wxFD_OPEN);
    int answer = 0;
    wxTEST_DIALOG(answer = open.ShowModal(), ExpectOpenFile("", wxID_CANCEL));
    EXPECT_EQ(answer, wxID_CANCEL);

    // An open dialog met with a save expectation fails with a "wrong kind" message.
    EXPECT_NONFATAL_FAILURE(wxTEST_DIALOG(open.ShowModal(), ExpectSaveFile("", wxID_CANCEL)), "wrong kind");
}

TEST(DialogExpectations, SingleChoiceDialogChoosesTheGivenItem)
{
    const wxString items[] = {"Scene 000", "Scene 001", "Scene 002"};
    // The value starts at -2 so that a dialog that never ran cannot pass for either answer.
    // Cancelling makes wxGetSingleChoiceIndex return -1.
    int chosen = -2;
    wxTEST_DIALOG(chosen = wxGetSingleChoiceIndex("Pick one", "Choice", 3, items), ExpectSingleChoice(2));
    EXPECT_EQ(chosen, 2);

    wxTEST_DIALOG(chosen = wxGetSingleChoiceIndex("Pick one", "Choice", 3, items),
                  ExpectSingleChoice(1, wxID_CANCEL));
    EXPECT_EQ(chosen, -1);
}
