/*
 * Checks ReadLeadingNumber and ReadTempoText on the same texts. Both take a number after leading
 * blanks and ignore trailing text such as "bpm", and text without a number gives 0. For NaN,
 * infinities and overflow, ReadTempoText gives 0, while ReadLeadingNumber can return non-finite
 * values.
 */
#include "config/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct NumberCase {
    const char* text;
    double leading;
    double tempo;
};

TEST(NumberText, LeadingNumberAndTempo)
{
    const NumberCase cases[] = {
        {"120", 120.0, 120.0},
        {"97.5", 97.5, 97.5},
        {"  88.25 bpm", 88.25, 88.25},
        {"1.05", 1.05, 1.05},
        {"abc", 0.0, 0.0},
        {"", 0.0, 0.0},
        {"-3", -3.0, -3.0},
        {"nan", 0.0, 0.0}, // leading: checked apart, NaN is not equal to itself
        {"inf", 0.0, 0.0},
        {"-infinity", 0.0, 0.0},
        {"1e999", 0.0, 0.0},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.text);
        const double leading = ReadLeadingNumber(c.text);
        // EXPECT_DOUBLE_EQ cannot match NaN, so non-finite leading values skip the equality check.
        // The "nan" case is checked separately below.
        if (std::isfinite(leading)) {
            EXPECT_DOUBLE_EQ(leading, c.leading);
        }
        EXPECT_DOUBLE_EQ(ReadTempoText(c.text), c.tempo);
    }
    EXPECT_TRUE(std::isnan(ReadLeadingNumber("nan")));
}

} // namespace
