// The byte limit of a macro's messages, kept by every path that adds to a
// macro (the macro page, the message list's paste, the macro import), and the
// box that refuses a change beyond it.
#pragma once

#include "midi/MidiMessage.h"

#include <vector>

// The bytes the messages take in a macro record, together.
int MacroByteTotal(const std::vector<MidiMessage>& messages);

// True when a macro of `total` bytes stays within MACRO_DATA_LIMIT.
bool WithinMacroLimit(int total);

// WithinMacroLimit, showing the "Macro Limit!" box when it answers false.
bool AcceptMacroTotal(int total);

// The "Macro Limit!" box: a change was refused because the macro would pass
// its limit.
void ShowMacroLimitBox();
