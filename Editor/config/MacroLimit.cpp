/*
 * Sums the bytes of a macro's messages, compares a total with MACRO_DATA_LIMIT, and shows the
 * refusal box when a total would pass it.
 */
#include "config/MacroLimit.h"

#include "config/DeviceMemoryMap.h"

#include <wx/msgdlg.h>

int MacroByteTotal(const std::vector<MidiMessage>& messages)
{
    int total = 0;
    for (const MidiMessage& message : messages)
        total += message.GetByteLength();
    return total;
}

bool WithinMacroLimit(int total)
{
    // A total exactly equal to the limit still fits.
    return total <= static_cast<int>(MACRO_DATA_LIMIT);
}

bool AcceptMacroTotal(int total)
{
    if (WithinMacroLimit(total))
        return true;
    ShowMacroLimitBox();
    return false;
}

void ShowMacroLimitBox()
{
    wxMessageBox("Could not add MIDI Message.  Not enough memory available in this Macro.",
                 "Macro Limit!", wxOK | wxCENTRE, nullptr);
}
