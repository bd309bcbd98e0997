/*
 * Checks stateless helpers for number texts, string clean-up and colour multipliers. The text
 * tests run tables of input and expected output, so a new edge case is one more row.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/util/ColorsUtil.h"
#include "game/util/NumberFormatter.h"
#include "game/util/StringUtil.h"

namespace dvk {
namespace {

TEST(NumberFormatterTest, WholeNumberTexts) {
    struct Case {
        double n;
        const char* commas;
        const char* plain;
    };
    // Fractions are cut towards zero, so -1000.9 gives "-1,000". When nothing but zero remains, as
    // for -0.4, the minus sign goes too.
    const Case cases[] = {
        {10000, "10,000", "10000"},
        {1000, "1,000", "1000"},
        {100, "100", "100"},
        {999, "999", "999"},
        {0, "0", "0"},
        {-1000.9, "-1,000", "-1000"},
        {-0.4, "0", "0"},
        {-0.9, "0", "0"},
        {1234567.8, "1,234,567", "1234567"},
        {123456789012.0, "123,456,789,012", "123456789012"},
        {std::nan(""), "NaN", "NaN"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberFormatter::formatAsIntWithCommas(c.n), c.commas) << c.n;
        EXPECT_EQ(NumberFormatter::formatAsIntWithoutCommas(c.n), c.plain) << c.n;
    }
}

TEST(StringUtilTest, Trim) {
    // Only spaces and tabs are trimmed from the ends; line breaks stay, and so do blanks inside
    // the text.
    const std::pair<const char*, const char*> cases[] = {
        {" \ta b\t ", "a b"}, {"   ", ""}, {"", ""}, {"x", "x"}, {"\nx\n", "\nx\n"}, {"\t x", "x"},
    };
    for (const auto& [in, want] : cases) EXPECT_EQ(StringUtil::trim(in), want) << in;
    // An absent text stays absent and does not turn into an empty one.
    EXPECT_EQ(StringUtil::trim(std::optional<std::string>()), std::nullopt);
}

TEST(StringUtilTest, TrimQuotes) {
    // One pair of equal quotes is removed, so "''x''" keeps its inner pair. A lone quote or a
    // mixed pair is left as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"'a'", "a"}, {"\"a b\"", "a b"}, {"'a\"", "'a\""}, {"''", ""},
        {"'", "'"},   {"''x''", "'x'"},   {"a", "a"},       {"", ""},
    };
    for (const auto& [in, want] : cases) EXPECT_EQ(StringUtil::trimQuotes(in), want) << in;
    EXPECT_EQ(StringUtil::trimQuotes(std::optional<std::string>()), std::nullopt);
}

TEST(StringUtilTest, TitleCase) {
    // A letter after a space, hyphen, dot or comma is raised and the others are lowered. An
    // underscore or a digit does not start a new word, hence "Snake_case" and "2nd".
    const std::pair<const char*, const char*> cases[] = {
        {"hello WORLD", "Hello World"}, {"x-ray", "X-Ray"}, {"snake_case word", "Snake_case Word"},
        {"2nd place", "2nd Place"},     {"", ""},           {"a.b,c", "A.B,C"},
    };
    for (const auto& [in, want] : cases) EXPECT_EQ(StringUtil::toTitleCase(in), want) << in;
}

TEST(ColorsUtilTest, MultipliersFromTheColour) {
    // 6710886 is 0x666666, so each channel is 102 and 102 / 255 = 0.4.
    const RgbColorTransform grey = ColorsUtil::rgbColorTransform(6710886);
    EXPECT_DOUBLE_EQ(grey.redMultiplier, 0.4);
    EXPECT_DOUBLE_EQ(grey.greenMultiplier, 0.4);
    EXPECT_DOUBLE_EQ(grey.blueMultiplier, 0.4);
    EXPECT_EQ(grey.alphaMultiplier, 1);
    const RgbColorTransform light = ColorsUtil::rgbColorTransform(11184810);
    EXPECT_DOUBLE_EQ(light.redMultiplier, 170.0 / 255);
    // Red is not masked: bits above 23 count.
    EXPECT_DOUBLE_EQ(ColorsUtil::rgbColorTransform(0xFF102030u).redMultiplier, 0xFF10 / 255.0);
    // Green is cut to its own eight bits, unlike red.
    EXPECT_DOUBLE_EQ(ColorsUtil::rgbColorTransform(0xFF102030u).greenMultiplier, 0x20 / 255.0);

    // A caller's own type works too: the three colour multipliers are overwritten, while alpha and
    // the offset start at unusual values to show that they are left alone.
    struct Other {
        double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 0.5;
        double redOffset = 9;
    } t;
    ColorsUtil::rgbColorTransform(0x00FF0000u, t);
    EXPECT_EQ(t.redMultiplier, 1);
    EXPECT_EQ(t.greenMultiplier, 0);
    EXPECT_EQ(t.alphaMultiplier, 0.5);
    EXPECT_EQ(t.redOffset, 9);
}

}  // namespace
}  // namespace dvk
