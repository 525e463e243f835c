// The message editor dialog under Xvfb: what it shows for each kind, how its
// controls change the message, OK and Cancel, and that its command events
// stay inside it.
#include "midi/Macro_Editor.h"

#include "support/GuiTest.h"
#include "support/MacroEditorExpectation.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

using tramvel_test::ChooseMessageType;
using tramvel_test::ExpectMacroEditor;
using tramvel_test::PressCancel;
using tramvel_test::PressOk;
using tramvel_test::SetSpin;
using tramvel_test::TypeSysEx;

// The exact text the dialog's error box must show. ExpectSysExError compares the box against it
// character for character, so any change to the dialog's wording has to be made here too.
const char SYSEX_ERROR_TEXT[] =
    "Sysex Entry Error.  Please check formatting.  MIDI data bytes should be entered in "
    "Hexadecimal format and separated by commas";

// The "SysEx Entry Error" box, answered with OK.
class ExpectSysExError : public wxExpectModalBase<wxMessageDialog, ExpectSysExError> {
protected:
    // Called when a wxMessageDialog is shown inside wxTEST_DIALOG. It checks the message, the
    // caption and that the box offers OK without Cancel, then returns wxID_OK so the dialog code
    // carries on as if the user had clicked OK.
    int OnInvoked(wxMessageDialog* box) const override
    {
        EXPECT_EQ(box->GetMessage(), SYSEX_ERROR_TEXT);
        EXPECT_EQ(box->GetCaption(), "SysEx Entry Error");
        EXPECT_TRUE(box->GetMessageDialogStyle() & wxOK);
        EXPECT_FALSE(box->GetMessageDialogStyle() & wxCANCEL);
        return wxID_OK;
    }
};

// The editor gets the caller's message by address and edits that MidiMessage in place. The test
// keeps ownership of the message, and the message must outlive the returned dialog. Without a
// parent the dialog is top level; the events test passes a frame instead.
std::unique_ptr<Macro_Editor> OpenEditor(MidiMessage& message, wxWindow* parent = nullptr)
{
    return std::make_unique<Macro_Editor>(&message, parent, wxID_ANY, "Macro Editor",
                                          wxDefaultPosition, wxSize(400, 300),
                                          MACRO_EDITOR_STYLE);
}

// The expected enabled state of the four value controls: channel spin, data 1 spin, data 2 spin
// and SysEx text.
struct Enabled {
    bool channel, data1, data2, sysex;
};

// Checks each value control against want and labels any failure with the control's name. OK and
// Cancel must be enabled whatever the message type.
void ExpectEnabled(const Macro_Editor& dialog, Enabled want)
{
    EXPECT_EQ(dialog.m_channelSpin->IsEnabled(), want.channel) << "channel spin";
    EXPECT_EQ(dialog.m_data1Spin->IsEnabled(), want.data1) << "data 1 spin";
    EXPECT_EQ(dialog.m_data2Spin->IsEnabled(), want.data2) << "data 2 spin";
    EXPECT_EQ(dialog.m_sysexText->IsEnabled(), want.sysex) << "SysEx text";
    EXPECT_TRUE(dialog.m_okButton->IsEnabled());
    EXPECT_TRUE(dialog.m_cancelButton->IsEnabled());
}

TEST(MacroEditorLayout, ControlsCarryTheirIdsLabelsAndRanges)
{
    MidiMessage message(MIDI_CONTINUOUS_CONTROLLER, 0, 0, 64);
    auto dialog = OpenEditor(message);

    EXPECT_EQ(dialog->GetTitle(), "Macro Editor");
    EXPECT_EQ(dialog->GetName(), "dialog");
    // The blocking extra style keeps command events from climbing to the parent window;
    // CommandEventsStopAtTheDialog relies on it.
    EXPECT_TRUE(dialog->GetExtraStyle() & wxWS_EX_BLOCK_EVENTS);
    EXPECT_FALSE(dialog->HasFlag(wxRESIZE_BORDER));

    EXPECT_EQ(dialog->m_typeChoice->GetId(), 10001);
    EXPECT_EQ(dialog->m_channelSpin->GetId(), 10002);
    EXPECT_EQ(dialog->m_data1Spin->GetId(), 10003);
    // Both data spins carry the same id, 10003, and no child has 10004. One spin handler therefore
    // receives the changes of both, and either change stores both bytes (see
    // EitherDataSpinStoresBothDataBytes).
    EXPECT_EQ(dialog->m_data2Spin->GetId(), 10003);
    EXPECT_EQ(dialog->m_sysexText->GetId(), 10005);
    EXPECT_EQ(dialog->m_okButton->GetId(), 10006);
    EXPECT_EQ(dialog->m_cancelButton->GetId(), 10007);
    EXPECT_EQ(dialog->FindWindow(10004), nullptr);

    // The strings in selection order. The selected index equals the MidiMessage type value
    // (ShowsEachKind compares GetSelection() with message.type), so reordering them would break
    // that mapping.
    const wxString types[] = {"Continuous Controller", "Program Change", "Note ON", "Note OFF",
                              "Pitch Bend", "System Exclusive", "Start", "Stop", "Continue",
                              "Song Position", "Song Select"};
    ASSERT_EQ(dialog->m_typeChoice->GetCount(), 11u);
    for (unsigned i = 0; i < 11; ++i)
        EXPECT_EQ(dialog->m_typeChoice->GetString(i), types[i]);

    EXPECT_EQ(dialog->m_channelSpin->GetMin(), 1);
    EXPECT_EQ(dialog->m_channelSpin->GetMax(), 16);
    for (wxSpinCtrl* spin : {dialog->m_data1Spin, dialog->m_data2Spin}) {
        EXPECT_EQ(spin->GetMin(), 0);
        EXPECT_EQ(spin->GetMax(), 127);
    }
    EXPECT_TRUE(dialog->m_sysexText->IsMultiLine());
    EXPECT_EQ(dialog->m_okButton->GetLabel(), "OK");
    EXPECT_EQ(dialog->m_cancelButton->GetLabel(), "Cancel");

    // The labels, in creation order, each with the static-text id.
    std::vector<wxString> labels;
    // GetChildren lists children in creation order. The dynamic_cast keeps only the static texts,
    // so buttons, spins and the choice are skipped.
    for (wxWindow* child : dialog->GetChildren()) {
        if (auto* label = dynamic_cast<wxStaticText*>(child)) {
            EXPECT_EQ(label->GetId(), wxID_STATIC);
            labels.push_back(label->GetLabel());
        }
    }
    EXPECT_EQ(labels, (std::vector<wxString>{"MIDI Message Type", "MIDI Channel", "Data Value 1",
                                              "Data Value 2",
                                              "SysEx Data (enter comma delimited)"}));

    // The size the controls need replaces the 400 x 300 asked for.
    EXPECT_EQ(dialog->GetClientSize(), dialog->GetSizer()->GetMinSize());
}

// One row of the ShowsEachKind table: the message opened, the value each spin should show, and
// which controls should be enabled.
struct ShowCase {
    const char* what;
    MidiMessage message;
    int channelShown, data1Shown, data2Shown;
    Enabled enabled;
};

// Sets channel and data directly, so a case can carry any number of data bytes, for example Stop
// with two.
MidiMessage Message(int type, uint8_t channel, Bytes data)
{
    MidiMessage m(type);
    m.channel = channel;
    m.data = std::move(data);
    return m;
}

TEST(MacroEditorConstruction, ShowsEachKind)
{
    // all means channel and both data spins are on and the SysEx text is off. The channel spin
    // shows channel plus one, so channel 3 shows 4 and channel 15 shows 16.
    const Enabled all{true, true, true, false};
    const Enabled none{false, false, false, false};
    // Example: program change on channel 15 with 127 shows 16, 127 and 0. Its single data byte is
    // padded to two, and the added byte is 0.
    const ShowCase cases[] = {
        {"controller", MidiMessage(MIDI_CONTINUOUS_CONTROLLER, 3, 7, 100), 4, 7, 100, all},
        {"program change", MidiMessage(MIDI_PROGRAM_CHANGE, 15, 127), 16, 127, 0,
         {true, true, false, false}},
        {"note on", MidiMessage(MIDI_NOTE_ON, 0, 60, 127), 1, 60, 127, all},
        {"note off", MidiMessage(MIDI_NOTE_OFF, 2, 60, 0), 3, 60, 0, all},
        {"pitch bend", MidiMessage(MIDI_PITCH_BEND, 9, 0, 64), 10, 0, 64, all},
        {"start, no data bytes", MidiMessage(MIDI_START), 1, 0, 0, none},
        {"stop, two data bytes", Message(MIDI_STOP, 0, {0, 64}), 1, 0, 64, none},
        {"continue, no data bytes", MidiMessage(MIDI_CONTINUE), 1, 0, 0, none},
        {"song position", Message(MIDI_SONG_POSITION, 0, {16, 1}), 1, 16, 1,
         {false, true, true, false}},
        {"song select, one data byte", MidiMessage(MIDI_SONG_SELECT, uint8_t{5}), 1, 5, 0,
         {false, true, false, false}},
    };
    for (const ShowCase& c : cases) {
        SCOPED_TRACE(c.what);
        MidiMessage message = c.message;
        // Asks for the data vector to drop spare capacity, so any growth the dialog makes to pad
        // the bytes has to enlarge the vector itself.
        message.data.shrink_to_fit();
        auto dialog = OpenEditor(message);
        EXPECT_EQ(dialog->m_typeChoice->GetSelection(), c.message.type);
        EXPECT_EQ(dialog->m_channelSpin->GetValue(), c.channelShown);
        EXPECT_EQ(dialog->m_data1Spin->GetValue(), c.data1Shown);
        EXPECT_EQ(dialog->m_data2Spin->GetValue(), c.data2Shown);
        // For every kind other than System Exclusive the SysEx box is filled with the same default
        // bytes.
        EXPECT_EQ(dialog->m_sysexText->GetValue(), "F0, 7D, 00, 00, F7");
        ExpectEnabled(*dialog, c.enabled);
        // Two data bytes at least, the missing ones 0; nothing else changed.
        Bytes data = c.message.data;
        // The expected data: Start with no bytes becomes {0, 0}, song select {5} becomes {5, 0},
        // and two or more bytes stay as given.
        data.resize(std::max<size_t>(data.size(), 2), 0);
        EXPECT_EQ(message.data, data);
        EXPECT_EQ(message.type, c.message.type);
        EXPECT_EQ(message.channel, c.message.channel);
    }
}

TEST(MacroEditorConstruction, ShowsSystemExclusiveBytes)
{
    // For a System Exclusive message the dialog resets channel to 0 and data to {0, 64}. The spins
    // show 1, 0 and 64, and the SysEx bytes are shown as two-digit uppercase hex joined by ", "
    // and left unchanged.
    MidiMessage message(MIDI_SYSTEM_EXCLUSIVE, Bytes{0xF0, 0x01, 0x02, 0xF7});
    message.channel = 7;
    message.data = {5, 6};
    auto dialog = OpenEditor(message);
    EXPECT_EQ(dialog->m_typeChoice->GetSelection(), MIDI_SYSTEM_EXCLUSIVE);
    EXPECT_EQ(dialog->m_sysexText->GetValue(), "F0, 01, 02, F7");
    EXPECT_EQ(dialog->m_channelSpin->GetValue(), 1);
    EXPECT_EQ(dialog->m_data1Spin->GetValue(), 0);
    EXPECT_EQ(dialog->m_data2Spin->GetValue(), 64);
    ExpectEnabled(*dialog, {false, false, false, true});
    EXPECT_EQ(message.channel, 0);
    EXPECT_EQ(message.data, Bytes({0, 64}));
    EXPECT_EQ(message.sysex, Bytes({0xF0, 0x01, 0x02, 0xF7}));

    // Read from the controller: no data bytes at all; and no SysEx bytes.
    MidiMessage bare(MIDI_SYSTEM_EXCLUSIVE);
    auto bareDialog = OpenEditor(bare);
    EXPECT_EQ(bareDialog->m_sysexText->GetValue(), "");
    EXPECT_EQ(bare.data, Bytes({0, 64}));
}

TEST(MacroEditorConstruction, ValuesOutOfRangeShowAtTheEndOfTheRange)
{
    // Channel 20 and the bytes 0x90 and 0xFF lie outside the spin ranges. The spins show the
    // nearest end, 16 and 127, while the message keeps the values it came with.
    MidiMessage message(MIDI_NOTE_ON, 20, 0x90, 0xFF);
    auto dialog = OpenEditor(message);
    EXPECT_EQ(dialog->m_channelSpin->GetValue(), 16);
    EXPECT_EQ(dialog->m_data1Spin->GetValue(), 127);
    EXPECT_EQ(dialog->m_data2Spin->GetValue(), 127);
    EXPECT_EQ(message.channel, 20);
    EXPECT_EQ(message.data, Bytes({0x90, 0xFF}));
}

// Choosing a type writes only message.type and redoes the enables. Channel 4 and data {9, 0},
// padded when the dialog opened, survive every choice, and no SysEx bytes appear.
TEST(MacroEditorControls, ChoosingATypeChangesOnlyTheTypeAndTheEnables)
{
    MidiMessage message(MIDI_PROGRAM_CHANGE, 4, 9);
    auto dialog = OpenEditor(message);
    ExpectEnabled(*dialog, {true, true, false, false});

    ChooseMessageType(*dialog, MIDI_SONG_POSITION);
    EXPECT_EQ(message.type, MIDI_SONG_POSITION);
    ExpectEnabled(*dialog, {false, true, true, false});

    ChooseMessageType(*dialog, MIDI_SYSTEM_EXCLUSIVE);
    EXPECT_EQ(message.type, MIDI_SYSTEM_EXCLUSIVE);
    ExpectEnabled(*dialog, {false, false, false, true});

    for (int type : {MIDI_START, MIDI_STOP, MIDI_CONTINUE}) {
        ChooseMessageType(*dialog, type);
        EXPECT_EQ(message.type, type);
        ExpectEnabled(*dialog, {false, false, false, false});
    }
    ChooseMessageType(*dialog, MIDI_NOTE_OFF);
    ExpectEnabled(*dialog, {true, true, true, false});
    ChooseMessageType(*dialog, MIDI_SONG_SELECT);
    ExpectEnabled(*dialog, {false, true, false, false});

    EXPECT_EQ(message.channel, 4);
    EXPECT_EQ(message.data, Bytes({9, 0}));
    EXPECT_TRUE(message.sysex.empty());
}

TEST(MacroEditorControls, EitherDataSpinStoresBothDataBytes)
{
    MidiMessage message(MIDI_CONTINUOUS_CONTROLLER, 0, 0, 64);
    auto dialog = OpenEditor(message);

    // The stored channel is the spin value minus one, so 16 is stored as 15.
    SetSpin(dialog->m_channelSpin, 16);
    EXPECT_EQ(message.channel, 15);

    // The data 1 spin is set without an event: the data 2 change stores it.
    dialog->m_data1Spin->SetValue(11);
    SetSpin(dialog->m_data2Spin, 22);
    EXPECT_EQ(message.data, Bytes({11, 22}));

    // The reverse direction: data 2 is set with no event, and the data 1 event stores both bytes
    // as {33, 44}.
    dialog->m_data2Spin->SetValue(44);
    SetSpin(dialog->m_data1Spin, 33);
    EXPECT_EQ(message.data, Bytes({33, 44}));
    EXPECT_EQ(message.channel, 15);
}

TEST(MacroEditorControls, SpinsWriteTheDataBytesTheDialogGaveTheMessage)
{
    // Song select opens with one byte, padded to {5, 0}. Data 1 becomes 7, the type changes to
    // song position, and data 2 then writes 8 into the byte the dialog added. ToHexString prints
    // the bytes without zero padding.
    MidiMessage message(MIDI_SONG_SELECT, uint8_t{5});
    message.data.shrink_to_fit();
    auto dialog = OpenEditor(message);
    SetSpin(dialog->m_data1Spin, 7);
    ChooseMessageType(*dialog, MIDI_SONG_POSITION);
    SetSpin(dialog->m_data2Spin, 8);
    EXPECT_EQ(message.data, Bytes({7, 8}));
    EXPECT_EQ(message.ToHexString(), "F2, 7, 8");
}

// A text typed into the SysEx box, the bytes ParseSysExText must return, and whether the error box
// must appear. When the box appears, no bytes come back.
struct SysExTextCase {
    const char* text;
    Bytes bytes;
    bool errorBox;
};

TEST(MacroEditorSysEx, ParsesTheText)
{
    // These rules follow from the table. Accepted: a trailing comma, either letter case, a 0x
    // prefix, whitespace after a comma, and a leading sign; only the low 8 bits are kept, so 1FF
    // and -1 give FF and 100 gives 00. An empty text gives no bytes and no box. The box appears
    // for an empty field, a leading comma, space before a comma, a trailing newline, spaces alone,
    // a non-hex digit, or a number too large.
    const SysExTextCase cases[] = {
        {"F0, 7D, 00, 01, F7,", {0xF0, 0x7D, 0x00, 0x01, 0xF7}, false},
        {"f0, 0x7d,\n01, f7", {0xF0, 0x7D, 0x01, 0xF7}, false},
        {" F0,\t7D", {0xF0, 0x7D}, false},
        {"1FF, -1", {0xFF, 0xFF}, false},
        {"100, +1F0", {0x00, 0xF0}, false},
        {"F0", {0xF0}, false},
        {"", {}, false},
        {"F0,,F7", {}, true},
        {",F0, F7", {}, true},
        {",", {}, true},
        {"F0 , F7", {}, true},
        {"F0, F7\n", {}, true},
        {"F0 7D", {}, true},
        {"   ", {}, true},
        {"F0, G7", {}, true},
        {"F0, 10000000000000000", {}, true},
    };
    // One dialog serves every case. Parsing never stores into message.sysex, which is checked
    // after the loop.
    MidiMessage message(MIDI_SYSTEM_EXCLUSIVE, Bytes{});
    auto dialog = OpenEditor(message);
    for (const SysExTextCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "text \"" << c.text << "\"");
        TypeSysEx(*dialog, c.text);
        Bytes bytes;
        if (c.errorBox) {
            // wxTEST_DIALOG runs the call and fails the test if the expected box is not shown or
            // an unexpected one is. Under Xvfb an unanswered box would block the test.
            wxTEST_DIALOG(bytes = dialog->ParseSysExText(), ExpectSysExError());
        } else {
            bytes = dialog->ParseSysExText();
        }
        EXPECT_EQ(bytes, c.bytes);
        // Parsing leaves the text exactly as typed, even when it reports an error.
        EXPECT_EQ(dialog->m_sysexText->GetValue(), c.text);
    }
    EXPECT_TRUE(message.sysex.empty());
}

// Opens the editor modally, and ExpectMacroEditor runs act on it while it is shown. Every act in
// these tests ends with PressOk or PressCancel, and the function returns ShowModal's result.
int RunEditor(MidiMessage& message, std::function<void(Macro_Editor&)> act)
{
    auto dialog = OpenEditor(message);
    int result = 0;
    wxTEST_DIALOG(result = dialog->ShowModal(), ExpectMacroEditor(std::move(act)));
    return result;
}

TEST(MacroEditorRun, OkKeepsTheEdits)
{
    MidiMessage message(MIDI_CONTINUOUS_CONTROLLER, 0, 0, 64);
    // After choosing Note On, channel spin 10 stores channel 9, so the status byte is 0x90 | 9 =
    // 0x99. Data 1 is 60 and data 2 keeps the 64 of the controller message.
    const int result = RunEditor(message, [](Macro_Editor& dialog) {
        ChooseMessageType(dialog, MIDI_NOTE_ON);
        SetSpin(dialog.m_channelSpin, 10);
        SetSpin(dialog.m_data1Spin, 60);
        PressOk(dialog);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(message.ToBytes(), Bytes({0x99, 60, 64}));
}

TEST(MacroEditorRun, OkOnStartKeepsChannelAndData)
{
    // Start disables every value control, so OK keeps channel 3 and data {1, 2} from the pitch
    // bend.
    MidiMessage message(MIDI_PITCH_BEND, 3, 1, 2);
    const int result = RunEditor(message, [](Macro_Editor& dialog) {
        ChooseMessageType(dialog, MIDI_START);
        PressOk(dialog);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(message.type, MIDI_START);
    EXPECT_EQ(message.channel, 3);
    EXPECT_EQ(message.data, Bytes({1, 2}));
}

TEST(MacroEditorRun, OkOnSystemExclusiveStoresTheDefaultText)
{
    MidiMessage message(MIDI_CONTINUOUS_CONTROLLER, 0, 0, 64);
    // Nothing is typed, so OK parses and stores the default text shown in the SysEx box. The data
    // keeps its {0, 64}.
    const int result = RunEditor(message, [](Macro_Editor& dialog) {
        EXPECT_FALSE(dialog.m_sysexText->IsEnabled());
        ChooseMessageType(dialog, MIDI_SYSTEM_EXCLUSIVE);
        PressOk(dialog);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(message.type, MIDI_SYSTEM_EXCLUSIVE);
    EXPECT_EQ(message.sysex, Bytes({0xF0, 0x7D, 0x00, 0x00, 0xF7}));
    EXPECT_EQ(message.data, Bytes({0, 64}));
}

// OK keeps the dialog open, with the text and the message as they were,
// for an empty text (silently) and for any text the controller cannot
// carry (with the error box); the user then cancels.
TEST(MacroEditorRun, OkRefusesSysExTextItCannotStore)
{
    // A stored text must start with F0, end with F7, hold no F7 before the end, and hold no byte
    // of 80 or more between them. An empty text is refused silently. "1FF, -1" parses without
    // error to FF FF but is still refused.
    const SysExTextCase cases[] = {
        {"", {}, false},
        {"F0, 7D,, F7", {}, true},  // a formatting error
        {"   ", {}, true},
        {"F0", {}, true},           // ill-formed: no F7
        {"F0, 01, 02", {}, true},
        {"01, 02, F7", {}, true},   // no F0: the controller would drop it
        {"F0, 01, F7, 02", {}, true},
        {"F0, 80, F7", {}, true},
        {"1FF, -1", {}, true},
    };
    for (const SysExTextCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "text \"" << c.text << "\"");
        // A fresh message and dialog for each case, so every case starts from the same three
        // stored bytes.
        MidiMessage message(MIDI_SYSTEM_EXCLUSIVE, Bytes{0xF0, 0x11, 0xF7});
        auto dialog = OpenEditor(message);
        int result = 0;
        auto act = [&c](Macro_Editor& dialog) {
            TypeSysEx(dialog, c.text);
            PressOk(dialog);
            // A return code of 0 means EndModal has not been called, so the dialog is still open
            // after OK.
            EXPECT_EQ(dialog.GetReturnCode(), 0) << "the dialog ended";
            EXPECT_EQ(dialog.m_sysexText->GetValue(), c.text);
            PressCancel(dialog);
        };
        if (c.errorBox) {
            // Both expectations are listed: the editor, and the error box that PressOk inside act
            // brings up.
            wxTEST_DIALOG(result = dialog->ShowModal(), ExpectMacroEditor(act), ExpectSysExError());
        } else {
            wxTEST_DIALOG(result = dialog->ShowModal(), ExpectMacroEditor(act));
        }
        EXPECT_EQ(result, wxID_CANCEL);
        EXPECT_EQ(message.sysex, Bytes({0xF0, 0x11, 0xF7}));
    }
}

TEST(MacroEditorRun, OkStoresAWellFormedSysEx)
{
    MidiMessage message(MIDI_SYSTEM_EXCLUSIVE, Bytes{0xF0, 0x01, 0x02, 0xF7});
    const int result = RunEditor(message, [](Macro_Editor& dialog) {
        EXPECT_EQ(dialog.m_sysexText->GetValue(), "F0, 01, 02, F7");
        // Lowercase, a 0x prefix, a newline after a comma and a trailing comma are all accepted.
        // For a System Exclusive message ToBytes gives exactly the sysex bytes.
        TypeSysEx(dialog, "f0, 0x43,\n10, 7f, F7,");
        PressOk(dialog);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(message.sysex, Bytes({0xF0, 0x43, 0x10, 0x7F, 0xF7}));
    EXPECT_EQ(message.ToBytes(), message.sysex);
}

TEST(MacroEditorRun, CancelLeavesTheChangesInTheScratchMessage)
{
    MidiMessage message(MIDI_CONTINUOUS_CONTROLLER, 0, 0, 64);
    // Cancel undoes nothing. Each control event had already written to the message, so the type
    // stays Note Off, spin 2 leaves channel 1, and data is {0, 5}. The SysEx text was typed but
    // never parsed, so sysex stays empty. A caller that needs the old message back must keep its
    // own copy.
    const int result = RunEditor(message, [](Macro_Editor& dialog) {
        ChooseMessageType(dialog, MIDI_NOTE_OFF);
        SetSpin(dialog.m_channelSpin, 2);
        SetSpin(dialog.m_data2Spin, 5);
        TypeSysEx(dialog, "F0, F7");
        PressCancel(dialog);
    });
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_EQ(message.type, MIDI_NOTE_OFF);
    EXPECT_EQ(message.channel, 1);
    EXPECT_EQ(message.data, Bytes({0, 5}));
    EXPECT_TRUE(message.sysex.empty());
}

// The main window uses the dialog's ids for controls of its own; what the
// dialog's handlers let go on must not reach it.
TEST(MacroEditorEvents, CommandEventsStopAtTheDialog)
{
    // Counting handlers on the frame for the dialog's own ids. count calls Skip, so an event that
    // reaches the frame is counted and then passed on.
    auto* frame = new wxFrame(nullptr, wxID_ANY, "main");
    int reached = 0;
    auto count = [&reached](wxCommandEvent& event) {
        ++reached;
        event.Skip();
    };
    frame->Bind(wxEVT_CHOICE, count, Macro_Editor::ID_TYPE_CHOICE);
    frame->Bind(wxEVT_SPINCTRL, count, Macro_Editor::ID_CHANNEL_SPIN);
    frame->Bind(wxEVT_SPINCTRL, count, Macro_Editor::ID_DATA_SPIN);
    frame->Bind(wxEVT_BUTTON, count, Macro_Editor::ID_OK_BUTTON);
    frame->Bind(wxEVT_BUTTON, count, Macro_Editor::ID_CANCEL_BUTTON);

    MidiMessage message(MIDI_CONTINUOUS_CONTROLLER, 0, 0, 64);
    auto dialog = OpenEditor(message, frame);
    // Delivers six command events: one choice, three spins and two buttons.
    auto deliverAll = [&] {
        ChooseMessageType(*dialog, MIDI_NOTE_ON);
        SetSpin(dialog->m_channelSpin, 3);
        SetSpin(dialog->m_data1Spin, 4);
        SetSpin(dialog->m_data2Spin, 5);
        PressOk(*dialog);
        PressCancel(*dialog);
    };
    deliverAll();
    EXPECT_EQ(reached, 0);
    // Channel spin 3 stores channel 2, so the status byte is 0x90 | 2 = 0x92, followed by the data
    // spins' 4 and 5.
    EXPECT_EQ(message.ToBytes(), Bytes({0x92, 4, 5}));

    // Without the blocking style the same events do reach the frame: the
    // count above sees propagation when there is any.
    dialog->SetExtraStyle(dialog->GetExtraStyle() & ~wxWS_EX_BLOCK_EVENTS);
    deliverAll();
    // Each of the six events now reaches the frame once.
    EXPECT_EQ(reached, 6);

    // The dialog is deleted first, while its parent frame still exists. The frame's Destroy is
    // followed by an event pump so its deletion can take place.
    dialog.reset();
    frame->Destroy();
    tramvel_test::PumpEvents();
}

} // namespace
