// Expectations for wxTEST_DIALOG that answer the editor's modal dialogs:
//
//   wxTEST_DIALOG(frame->OnCreateBackup(event),
//                 tramvel_test::ExpectSaveFile(path),
//                 tramvel_test::ExpectMessageBox(wxOK, "Backup File Created Successfully!",
//                                                "Backup Status"));
//
// Any dialog that no expectation answers is cancelled and fails the test
// (TestMain.cpp).
#pragma once

#include "support/GuiTest.h"

#include <gtest/gtest.h>

#include <wx/choicdlg.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

#include <functional>

namespace tramvel_test {

namespace detail {

// wxMessageBox answers wxOK, ShowModal wxID_OK: accept either.
inline int DialogId(int answer)
{
    switch (answer) {
    case wxOK:
        return wxID_OK;
    case wxCANCEL:
        return wxID_CANCEL;
    case wxYES:
        return wxID_YES;
    case wxNO:
        return wxID_NO;
    default:
        return answer;
    }
}

} // namespace detail

// Answers a message box; checks its text and caption unless they are empty.
class ExpectMessageBox : public wxExpectModalBase<wxMessageDialog, ExpectMessageBox> {
public:
    explicit ExpectMessageBox(int answer, const wxString& message = wxString(),
                              const wxString& caption = wxString())
        : m_answer(detail::DialogId(answer)), m_message(message), m_caption(caption)
    {
    }

    // Also runs `shown` while the box is up, before it is answered: to look
    // at what the program did before it asked.
    ExpectMessageBox WhenShown(std::function<void()> shown) const
    {
        ExpectMessageBox copy(*this);
        copy.m_shown = std::move(shown);
        return copy;
    }

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        if (!m_message.empty()) {
            EXPECT_EQ(dialog->GetMessage().utf8_string(), m_message.utf8_string());
        }
        if (!m_caption.empty()) {
            EXPECT_EQ(dialog->GetTitle().utf8_string(), m_caption.utf8_string());
        }
        if (m_shown)
            m_shown();
        return m_answer;
    }
    wxString GetDefaultDescription() const override
    {
        return "message box \"" + m_message + "\"";
    }

private:
    int m_answer;
    wxString m_message;
    wxString m_caption;
    std::function<void()> m_shown;
};

// Answers a file dialog with a path. On GTK the stock expectation's SetPath
// reaches GetPath() only after GTK has run, so this one pumps events until it
// has. Made by ExpectOpenFile and ExpectSaveFile, which also check the style.
class ExpectFileDialog : public wxExpectModalBase<wxFileDialog, ExpectFileDialog> {
public:
    ExpectFileDialog(const wxString& path, int answer, long requiredStyle)
        : m_path(path), m_answer(detail::DialogId(answer)), m_requiredStyle(requiredStyle)
    {
    }

    // Also checks the dialog's message.
    ExpectFileDialog WithMessage(const wxString& message) const
    {
        ExpectFileDialog copy(*this);
        copy.m_message = message;
        return copy;
    }

    // Also checks the dialog's wildcard.
    ExpectFileDialog WithWildcard(const wxString& wildcard) const
    {
        ExpectFileDialog copy(*this);
        copy.m_wildcard = wildcard;
        return copy;
    }

protected:
    int OnInvoked(wxFileDialog* dialog) const override
    {
        EXPECT_EQ(dialog->GetWindowStyle() & m_requiredStyle, m_requiredStyle)
            << "file dialog of the wrong kind";
        if (!m_message.empty()) {
            EXPECT_EQ(dialog->GetMessage().utf8_string(), m_message.utf8_string());
        }
        if (!m_wildcard.empty()) {
            EXPECT_EQ(dialog->GetWildcard().utf8_string(), m_wildcard.utf8_string());
        }
        if (m_answer != wxID_OK)
            return m_answer;
        dialog->SetPath(m_path);
        EXPECT_TRUE(PumpUntil([&] { return dialog->GetPath() == m_path; }))
            << "the file dialog did not take " << m_path.utf8_string() << ", it holds "
            << dialog->GetPath().utf8_string();
        return m_answer;
    }
    wxString GetDefaultDescription() const override
    {
        return (m_requiredStyle & wxFD_SAVE ? "save dialog for " : "open dialog for ") + m_path;
    }

private:
    wxString m_path;
    int m_answer;
    long m_requiredStyle;
    wxString m_message;
    wxString m_wildcard;
};

// An open dialog answered with `path` (an existing file).
inline ExpectFileDialog ExpectOpenFile(const wxString& path, int answer = wxID_OK)
{
    return ExpectFileDialog(path, answer, wxFD_OPEN);
}

// A save dialog answered with `path`.
inline ExpectFileDialog ExpectSaveFile(const wxString& path, int answer = wxID_OK)
{
    return ExpectFileDialog(path, answer, wxFD_SAVE);
}

// Answers a single-choice dialog, choosing item `selection` when the answer
// is OK.
class ExpectSingleChoice : public wxExpectModalBase<wxSingleChoiceDialog, ExpectSingleChoice> {
public:
    explicit ExpectSingleChoice(int selection, int answer = wxID_OK)
        : m_selection(selection), m_answer(detail::DialogId(answer))
    {
    }

protected:
    int OnInvoked(wxSingleChoiceDialog* dialog) const override
    {
        if (m_answer == wxID_OK)
            dialog->SetSelection(m_selection);
        return m_answer;
    }
    wxString GetDefaultDescription() const override
    {
        return wxString::Format("single-choice dialog (item %d)", m_selection);
    }

private:
    int m_selection;
    int m_answer;
};

} // namespace tramvel_test
