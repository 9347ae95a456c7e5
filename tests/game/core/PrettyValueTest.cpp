/*
 * Checks how numbers are turned into short display text, with tables of inputs and exact results.
 * Whole numbers and floats have their own rules below 1000, and PrettyValue also offers the scaled
 * number and its suffix separately. The last table covers the number patterns by themselves.
 */
#include "game/core/CustomUtilities.h"
#include "game/core/NumberPattern.h"
#include "game/core/PrettyValue.h"
#include "game/core/Utilities.h"
#include <gtest/gtest.h>
#include <limits>

using Corvane::Core::Data::NumberPattern;
using Corvane::Core::Data::PrettyValue;
using Corvane::Core::Utilities::CustomUtilities;
using Corvane::Core::Utilities::Utilities;

namespace PrettyValueTest {

TEST(ShortFormat, WholeNumbersByGroupsOfThreeDigits) {
    // The group is chosen before rounding: 999950 is 999.95 thousand, which rounds to 1000 and
    // keeps its K instead of turning into 1M. Past Q there is no further suffix, so the number in
    // front simply grows.
    struct Case {
        int64_t number;
        const char* text;
    } cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1K"},
        {1500, "1.5K"},
        {1250, "1.3K"},  // half away from zero
        {12345, "12.3K"},
        {999499, "999.5K"},
        {999950, "1000K"},
        {999999, "1000K"},
        {1000000, "1M"},
        {2000000, "2M"},
        {1000000000, "1B"},
        {1000000000000, "1T"},
        {1000000000000000, "1Q"},
        {1000000000000000000, "1000Q"},  // past the table, the last group goes on
        {std::numeric_limits<int64_t>::max(), "9223.4Q"},
        {-5, "-5"},
        {-1500, "-1500"},  // negatives stay in group 0
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utilities::GetPrettyValue(c.number), c.text) << c.number;
        EXPECT_EQ(PrettyValue(c.number).m_PrettyValue(), c.text) << c.number;
    }
}

TEST(ShortFormat, FloatFormWritesUnsuffixedNumbersWhole) {
    // Below 1000 a float is rounded to a whole number, and one that rounds to zero gives empty
    // text. 999.6 becomes "1000" without a suffix because it was below 1000 before rounding.
    struct Case {
        float number;
        const char* text;
    } cases[] = {{0.0f, ""}, {0.4f, ""}, {0.6f, "1"}, {12.5f, "13"}, {999.4f, "999"},
                 {999.6f, "1000"}, {1500.0f, "1.5K"}, {2e6f, "2M"}, {-3.0f, "-3"}, {0.0005f, ""}};
    for (const Case& c : cases) EXPECT_EQ(Utilities::GetPrettyValue(c.number), c.text) << c.number;
    // An integer argument takes the whole-number form, where zero is written out.
    EXPECT_EQ(Utilities::GetPrettyValue(0), "0");
}

TEST(PrettyValue, ValueAndSuffixOfTheShortForm) {
    struct Case {
        int64_t number;
        float value;
        const char* prefix;
    } cases[] = {{999, 999, ""}, {2500, 2.5f, "K"}, {1000, 1, "K"}, {999999, 1000, "K"},
                 {12345, 12.3f, "K"}, {3400000, 3.4f, "M"}, {-2000, -2000, ""}, {0, 0, ""}};
    for (const Case& c : cases) {
        // The long value stays exact while the short one is rounded: 12345 is kept as it is, but
        // m_Value() gives 12.3.
        const PrettyValue p = CustomUtilities::PrettyValue(c.number);
        EXPECT_EQ(p.m_LongValue, c.number);
        EXPECT_FLOAT_EQ(p.m_Value(), c.value) << c.number;
        EXPECT_EQ(p.m_Prefix(), c.prefix) << c.number;
    }
}

TEST(NumberPattern, OptionalDecimalsAndTheIntegerDigit) {
    // "0" forces a digit and "#" drops a zero, so 0.4 under "#" is empty. Rounding works on
    // decimal digits, not the stored binary value: the float nearest 1.005 lies slightly below it,
    // yet gives 1.01. Large values keep seven significant digits, and a negative that rounds to
    // zero loses its sign.
    struct Case {
        float value;
        const char* pattern;
        const char* text;
    } cases[] = {{1.25f, "0.#", "1.3"}, {1.04f, "0.#", "1"}, {0.04f, "0.#", "0"}, {0.06f, "0.#", "0.1"},
                 {-0.04f, "0.#", "0"}, {9.96f, "0.#", "10"}, {123456789.0f, "0.#", "123456800"},
                 {0.4f, "#", ""}, {2.5f, "#", "3"}, {-2.5f, "#", "-3"}, {1.005f, "0.##", "1.01"}};
    for (const Case& c : cases)
        EXPECT_EQ(NumberPattern::Apply(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
}

}  // namespace PrettyValueTest
