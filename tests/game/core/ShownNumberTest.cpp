/*
 * Checks that ShownNumber returns the text of the current number and calls the given formatter
 * only when the number has changed. One object goes through all the steps in order, so each count
 * includes the calls before it.
 */
#include "game/core/ShownNumber.h"
#include <cstdio>
#include <gtest/gtest.h>
#include <limits>

using Corvane::Core::Data::ShownNumber;

namespace ShownNumberTest {

TEST(ShownNumber, TheTextAlwaysFollowsTheNumberAndIsFormattedOncePerChange) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Plain comparison would fail twice here: 0 equals -0 though their texts differ, and a NaN
    // never equals itself, which would format it every time. Only the last text is kept, so
    // returning to 0 formats again.
    struct Step {
        float value;
        const char* text;
        int formats;  // calls of the format so far
    } steps[] = {
        {0.0f, "0.0", 1},  {0.0f, "0.0", 1},   {-0.0f, "-0.0", 2}, {-0.0f, "-0.0", 2}, {2.25f, "2.2", 3},
        {2.25f, "2.2", 3}, {0.0f, "0.0", 4},   {nan, "nan", 5},    {nan, "nan", 5},    {1.5f, "1.5", 6},
    };
    ShownNumber shown;
    int formats = 0;
    const auto format = [&formats](float value) {
        ++formats;
        char text[16];
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
        return std::string(text);
    };
    for (const Step& s : steps) {
        EXPECT_EQ(shown.Text(s.value, format), s.text) << s.value;
        EXPECT_EQ(formats, s.formats) << s.value;
    }
}

}  // namespace ShownNumberTest
