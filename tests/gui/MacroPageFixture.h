// The main window with a macro of known messages on show, for the tests of
// the macro page and of its message list's keys.
#pragma once

#include "config/MacroStream.h"
#include "device/Tramvel_USB.h"
#include "support/MainFrameFixture.h"

#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

#include <algorithm>
#include <vector>

namespace tramvel_test {

using Bytes = std::vector<std::uint8_t>;

// A System Exclusive message of `length` bytes (at least 2): F0, data, F7.
inline Bytes SysExBytes(int length)
{
    Bytes bytes(static_cast<size_t>(length), 0x01);
    bytes.front() = 0xF0;
    bytes.back() = 0xF7;
    return bytes;
}

inline Bytes BytesOf(const MidiMessage& message)
{
    return message.ToBytes();
}

inline Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The "Macro Limit!" box, answered with OK.
class ExpectMacroLimitBox : public wxExpectModalBase<wxMessageDialog, ExpectMacroLimitBox> {
protected:
    int OnInvoked(wxMessageDialog* box) const override
    {
        EXPECT_EQ("Could not add MIDI Message.  Not enough memory available in this Macro.",
                  box->GetMessage());
        EXPECT_EQ("Macro Limit!", box->GetTitle());
        EXPECT_EQ(wxOK, box->GetMessageDialogStyle() & (wxOK | wxCANCEL | wxYES_NO));
        return wxID_OK;
    }
    wxString GetDefaultDescription() const override { return "the Macro Limit! box"; }
};

class MacroPageTest : public MainFrameTest {
protected:
    // A macro record as the controller might hold it: bytes 0-1 that the
    // editor carries through, its index, a name and the stream.
    static MacroRecord MacroOf(const Bytes& stream, int index = 0)
    {
        Bytes bytes(MACRO_RECORD_SIZE, 0);
        bytes[0] = 0x5A;
        bytes[1] = 0xA5;
        MacroRecord record;
        record.Load(bytes, index);
        record.SetName("Riff");
        record.SetData(stream);
        return record;
    }

    // The controller holds `stream` in macro `macro`, which the frame shows,
    // without a selected row and with the focus in the ID box. The first call makes the frame; later calls
    // (the rows of a table) read the macro into it again, which is quicker.
    TramvelMain& ShowMacro(int macro, const Bytes& stream)
    {
        PutMacro(macro, MacroOf(stream, macro));
        if (!m_frameMade) {
            CreateFrame();
            m_frameMade = true;
        }
        TramvelMain& frame = Frame();
        // As the user chooses it; the focus stays in the ID box.
        frame.m_macroSelect->SetFocus();
        SelectComboItem(frame.m_macroSelect, macro);
        EXPECT_EQ(macro, frame.m_currentMacro);
        EXPECT_EQ(RowsOf(stream), Rows());
        Model().ClearRequests();
        return frame;
    }

    // The rows that the list shows for a macro of `stream`.
    static std::vector<wxString> RowsOf(const Bytes& stream)
    {
        std::vector<wxString> rows;
        for (const MidiMessage& message : DecodeMacroStream(MacroOf(stream)))
            rows.push_back(message.ToDisplayString());
        return rows;
    }

    // Row `row` selected as a click selects it.
    void SelectRow(int row) { SelectListRow(Frame().m_macroMessagesBox, row); }

    std::vector<wxString> Rows() { return ItemTexts(Frame().m_macroMessagesBox); }
    int SelectedRow() { return Frame().m_macroMessagesBox->GetSelection(); }
    bool ListHasFocus() { return wxWindow::FindFocus() == Frame().m_macroMessagesBox; }

    // Macro `macro` as the controller's memory holds it, whole.
    static Bytes Stored(int macro) { return Memory(MacroAddress(macro), MACRO_RECORD_SIZE); }

    // What macro `macro` must hold after a write of `stream`: the record as
    // put there, with only the stream, zeros behind it and its count new.
    static Bytes StoredWith(int macro, const Bytes& stream)
    {
        return BytesOf(MacroOf(stream, macro));
    }

    static int Writes() { return Model().CountRequests(CMD_WRITE_MEMORY); }

    // Every request since the last ClearRequests() was a write to macro
    // `macro`'s two blocks, in order: nothing else reaches the controller.
    static void ExpectOnlyMacroWrite(int macro)
    {
        std::vector<int> addresses;
        for (const tramvel_sim::LoggedRequest& r : Model().Requests()) {
            EXPECT_EQ(CMD_WRITE_MEMORY, r.code);
            addresses.push_back(r.Address());
        }
        EXPECT_EQ((std::vector<int>{MacroAddress(macro), MacroAddress(macro) + 32}), addresses);
    }

private:
    bool m_frameMade = false;
};

} // namespace tramvel_test
