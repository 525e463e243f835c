// Numbers typed by the user or read from a version text.
#pragma once

#include <wx/string.h>

// The number at the start of `text`, after the locale's thousands separator
// is removed, read with a point as the decimal separator; other characters
// may follow it. 0 when the text does not begin with a number.
double ReadLeadingNumber(const wxString& text);

// A tempo typed into a tempo field, as ReadLeadingNumber reads it, except
// that "nan", "inf" and numbers too large for a double count as no number
// (0): the tempo control would pass them on unclamped.
double ReadTempoText(const wxString& text);
