// The dialogs of the item export and import, answered the way a user would,
// for the tests of both.
#pragma once

#include "support/DialogExpectations.h"

#include <gtest/gtest.h>

#include <wx/choicdlg.h>
#include <wx/listbox.h>
#include <wx/stattext.h>

#include <vector>

namespace tramvel_test {

// The texts a kind shows in its dialogs and boxes.
struct ItemDialogTexts {
    // The file dialogs' titles, the wildcard both dialogs must offer, the text of the error box,
    // and the text and caption of the import's location question.
    const char* exportMessage;
    const char* importMessage;
    const char* wildcard;
    const char* fileError;
    const char* question;
    const char* caption;
};

// One set per kind. Being inline, each constant is a single object shared by every test file that
// includes this header, and it lives for the whole run. That lets ExpectLocationQuestion keep a
// reference to it.
inline const ItemDialogTexts SCENE_TEXTS{"Export Scene to File...",
                                         "Import Scene from File...",
                                         "Tramvel Scene Configurations (*.kvsc)|*.kvsc",
                                         "Please Select a valid Scene file!",
                                         "Please select a location for this imported Scene...",
                                         "Scene Import"};
inline const ItemDialogTexts LIST_TEXTS{"Export List to File...",
                                        "Import List from File...",
                                        "Tramvel List Configurations (*.kvlc)|*.kvlc",
                                        "Please Select a valid List file!",
                                        "Please select a location for this imported List...",
                                        "List Import"};
inline const ItemDialogTexts MACRO_TEXTS{"Export Macro to File...",
                                         "Import Macro from File...",
                                         "Tramvel Macro Configurations (*.kvmc)|*.kvmc",
                                         "Please Select a valid Macro file!",
                                         "Please select a location for this imported Macro...",
                                         "Macro Import"};
inline const ItemDialogTexts PANEL_TEXTS{"Export Panel to File...",
                                         "Import Panel from File...",
                                         "Tramvel Panel Configurations (*.kvpc)|*.kvpc",
                                         "Please Select a valid Panel file!",
                                         "Please select a location for this imported Panel...",
                                         "Panel Import"};

// Checks the save dialog's message and wildcard, then answers it with `answer` and, on OK, `path`.
inline ExpectFileDialog ExpectExportDialog(const ItemDialogTexts& texts, const wxString& path,
                                           int answer = wxID_OK)
{
    return ExpectSaveFile(path, answer).WithMessage(texts.exportMessage).WithWildcard(texts.wildcard);
}

// The same checks for the open dialog, using the kind's import title.
inline ExpectFileDialog ExpectImportDialog(const ItemDialogTexts& texts, const wxString& path,
                                           int answer = wxID_OK)
{
    return ExpectOpenFile(path, answer).WithMessage(texts.importMessage).WithWildcard(texts.wildcard);
}

// The error box is always answered with OK and must carry the caption "File Error".
inline ExpectMessageBox ExpectFileError(const ItemDialogTexts& texts)
{
    return ExpectMessageBox(wxOK, texts.fileError, "File Error");
}

// The location question of an import: checks its texts and that it offers
// `choices` with the first one preselected, then picks `slot` (or answers
// Cancel).
class ExpectLocationQuestion : public wxExpectModalBase<wxSingleChoiceDialog, ExpectLocationQuestion> {
public:
    // `texts` is held by reference and must outlive the expectation; the choices are moved in.
    ExpectLocationQuestion(const ItemDialogTexts& texts, std::vector<wxString> choices, int slot,
                           int answer = wxID_OK)
        : m_texts(texts), m_choices(std::move(choices)), m_slot(slot), m_answer(answer)
    {
    }

protected:
    // Scans only the dialog's direct children: a static text whose label equals the question, and
    // a list box whose strings are collected in order. A question or list nested deeper would not
    // be found.
    int OnInvoked(wxSingleChoiceDialog* dialog) const override
    {
        EXPECT_EQ(std::string(m_texts.caption), dialog->GetTitle().utf8_string());
        bool questionShown = false;
        std::vector<wxString> offered;
        for (wxWindow* child : dialog->GetChildren()) {
            if (auto* text = dynamic_cast<wxStaticText*>(child))
                questionShown = questionShown || text->GetLabel() == m_texts.question;
            if (auto* list = dynamic_cast<wxListBox*>(child))
                for (unsigned i = 0; i < list->GetCount(); ++i)
                    offered.push_back(list->GetString(i));
        }
        EXPECT_TRUE(questionShown) << "the question \"" << m_texts.question << "\" is not shown";
        EXPECT_EQ(m_choices, offered);
        // The first choice must be preselected when the dialog opens.
        EXPECT_EQ(0, dialog->GetSelection());
        // The slot is picked only for OK; a Cancel answer leaves the selection as it was.
        if (m_answer == wxID_OK)
            dialog->SetSelection(m_slot);
        // Becomes the dialog's modal result, as a user's click would.
        return m_answer;
    }
    // Names this expectation in failure messages, for example when the question never appears.
    wxString GetDefaultDescription() const override
    {
        return wxString::Format("location question \"%s\" (slot %d)", m_texts.question, m_slot);
    }

private:
    // A reference, so it points to one of the static *_TEXTS constants.
    const ItemDialogTexts& m_texts;
    std::vector<wxString> m_choices;
    int m_slot;
    int m_answer;
};

} // namespace tramvel_test
