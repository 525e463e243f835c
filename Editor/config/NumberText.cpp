/*
 * Reads typed numbers with a point as the decimal separator; tempo text also turns non-finite
 * results into 0.
 */
#include "config/NumberText.h"

#include <wx/numformatter.h>

#include <cmath>

double ReadLeadingNumber(const wxString& text)
{
    wxString number = text;
    wxChar separator;
    // With ',' as the separator, "1,200.5 bpm" becomes "1200.5 bpm" before it is read.
    if (wxNumberFormatter::GetThousandsSeparatorIfUsed(&separator))
        number.Replace(wxString(separator), "");
    double value = 0.0;
    // The number read counts even when other characters follow it.
    number.ToCDouble(&value);
    return value;
}

double ReadTempoText(const wxString& text)
{
    const double value = ReadLeadingNumber(text);
    return std::isfinite(value) ? value : 0.0;
}
