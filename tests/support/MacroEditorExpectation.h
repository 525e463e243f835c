// Answers the message editor (Macro_Editor) inside wxTEST_DIALOG by playing
// its user: the steps work its controls as the toolkit would deliver them,
// and ShowModal() answers what the dialog's own OK or Cancel ended it with.
//
//   wxTEST_DIALOG(ClickButton(frame.m_macroAddButton),
//                 tramvel_test::EnterMessage(MidiMessage(MIDI_PROGRAM_CHANGE, 0, 5)));
//
// A dialog that the steps leave open fails the test and answers Cancel.
#pragma once

#include "midi/Macro_Editor.h"
#include "midi/MidiMessage.h"

#include "support/ControlEvents.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/spinctrl.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <functional>
#include <utility>

namespace tramvel_test {

class ExpectMacroEditor : public wxExpectModalBase<Macro_Editor, ExpectMacroEditor> {
public:
    using Steps = std::function<void(Macro_Editor&)>;
    explicit ExpectMacroEditor(Steps steps) : m_steps(std::move(steps)) {}

protected:
    int OnInvoked(Macro_Editor* dialog) const override
    {
        dialog->SetReturnCode(0);
        m_steps(*dialog);
        if (dialog->GetReturnCode() == 0) {
            ADD_FAILURE() << "the message editor was left open";
            return wxID_CANCEL;
        }
        return dialog->GetReturnCode();
    }
    wxString GetDefaultDescription() const override { return "message editor"; }

private:
    Steps m_steps;
};

// The user's steps in the dialog.
inline void ChooseMessageType(Macro_Editor& dialog, int type)
{
    SelectChoice(dialog.m_typeChoice, type);
}

// `channel` as the spin shows it, 1-16.
inline void TurnChannel(Macro_Editor& dialog, int channel)
{
    SetSpin(dialog.m_channelSpin, channel);
}

inline void TurnData(Macro_Editor& dialog, int data1, int data2)
{
    SetSpin(dialog.m_data1Spin, data1);
    SetSpin(dialog.m_data2Spin, data2);
}

inline void TypeSysEx(Macro_Editor& dialog, const wxString& text)
{
    dialog.m_sysexText->ChangeValue(text);
}

inline void PressOk(Macro_Editor& dialog)
{
    ClickButton(dialog.m_okButton);
}

inline void PressCancel(Macro_Editor& dialog)
{
    ClickButton(dialog.m_cancelButton);
}

// Gives the dialog `message`'s kind and values, then presses OK. A System
// Exclusive message is typed as its bytes.
inline ExpectMacroEditor EnterMessage(const MidiMessage& message)
{
    return ExpectMacroEditor([message](Macro_Editor& dialog) {
        ChooseMessageType(dialog, message.type);
        if (message.type == MIDI_SYSTEM_EXCLUSIVE) {
            TypeSysEx(dialog, message.ToHexString());
        } else {
            TurnChannel(dialog, message.channel + 1);
            const auto data = [&](size_t i) { return i < message.data.size() ? message.data[i] : 0; };
            TurnData(dialog, data(0), data(1));
        }
        PressOk(dialog);
    });
}

// Presses OK without changing anything.
inline ExpectMacroEditor AcceptAsShown()
{
    return ExpectMacroEditor(PressOk);
}

// Changes the message in the dialog, then presses Cancel.
inline ExpectMacroEditor ChangeThenCancel()
{
    return ExpectMacroEditor([](Macro_Editor& dialog) {
        ChooseMessageType(dialog, MIDI_NOTE_OFF);
        TurnChannel(dialog, 9);
        TurnData(dialog, 99, 98);
        PressCancel(dialog);
    });
}

} // namespace tramvel_test
