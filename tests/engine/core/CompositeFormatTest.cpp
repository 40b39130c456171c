/*
 * Checks the text that CompositeFormat makes from a format and its arguments, and what happens
 * when the format is invalid. TryCompositeFormat returns an empty optional for a bad format, while
 * CompositeFormat gives back the raw format text, so a caller of the latter gets a string either
 * way.
 */
#include "engine/core/CompositeFormat.h"

#include <array>
#include <gtest/gtest.h>

using Engine::CompositeFormat;
using Engine::FormatArg;
using Engine::TryCompositeFormat;

struct FormatCase
{
    const char* format;
    std::vector<FormatArg> args;
    const char* expected;
};

TEST(CompositeFormat, FormatsPlaceholdersAsThePlatformPrintsValues)
{
    // An argument only views its text, so the string must outlive the table.
    const std::string b = "b";
    // Floats print the shortest digits that read back as the same value, so 0.1f gives 0.1 and not
    // 0.100000001. A positive width pads on the left and a negative one on the right.
    const std::vector<FormatCase> cases = {
        {"lesser than {0}", {5}, "lesser than 5"},
        {"{0} and {1}", {"a", b}, "a and b"},
        {"absent: [{0}]", {FormatArg()}, "absent: []"},
        {"no placeholder", {1, 2}, "no placeholder"},
        {"{0}", {0.1f}, "0.1"},
        {"{0}", {2.5}, "2.5"},
        {"{0}", {100.0f}, "100"},
        {"{0}", {true}, "True"},
        {"{0:F2}", {1.0f / 3.0f}, "0.33"},
        {"{0:D3}", {7}, "007"},
        {"{0,4}|{1,-3}|", {1, 2}, "   1|2  |"},
        {"{{literal}} {0}", {9}, "{literal} 9"},
        {"{1}{0}", {"x", "y"}, "yx"},
    };
    for (const FormatCase& row : cases)
        EXPECT_EQ(CompositeFormat(row.format, row.args), row.expected) << row.format;
}

TEST(CompositeFormat, InvalidFormatsAreRefusedAndFallBackToTheRawText)
{
    // Six arguments make 5 the last valid index, so {6} fails on its range and the other formats
    // on their syntax.
    const std::array<FormatArg, 6> six{};
    for (const char* broken : {"{6}", "open {", "close }", "{x}", "{}"})
    {
        EXPECT_FALSE(TryCompositeFormat(broken, six).has_value()) << broken;
        EXPECT_EQ(CompositeFormat(broken, six), broken);
    }
}

TEST(CompositeFormat, WidthsAndDigitCountsAreBoundedSoNoPlaceholderCanExhaustMemory)
{
    const std::array<FormatArg, 1> seven{7};
    // The limits are 99 digits and a width of 256 either way. Some rows lie just past them; others
    // do not fit an int, or, like -2147483648, have no positive int counterpart.
    for (const char* tooWide : {"{0:D1999999999}", "{0:D99999999999999999999}", "{0:F100}", "{0:N4000000000}",
                                "{0,257}", "{0,-257}", "{0,-2147483648}", "{0,99999999999}"})
    {
        EXPECT_FALSE(TryCompositeFormat(tooWide, seven).has_value()) << tooWide;
        EXPECT_EQ(CompositeFormat(tooWide, seven), tooWide);
    }
    EXPECT_EQ(TryCompositeFormat("{0:D99}", seven)->size(), 99u);
    EXPECT_EQ(TryCompositeFormat("{0,-256}", seven)->size(), 256u);
    // The 99 decimals follow "7.", which makes 101 characters.
    EXPECT_EQ(TryCompositeFormat("{0:F99}", seven)->size(), 101u);
    // Called directly, a value's text stays bounded too.
    EXPECT_EQ(FormatArg(7).ToText("D1999999999").size(), 99u);
}

TEST(CompositeFormat, FloatTextsRoundTrip)
{
    EXPECT_EQ(Engine::FormatFloat(1e10f), "1E+10");
    EXPECT_EQ(Engine::FormatFloat(-0.25f), "-0.25");
    EXPECT_EQ(Engine::FormatFloat(1.5e-7f), "1.5E-07");
    EXPECT_EQ(Engine::FormatDouble(123456.0), "123456");
}
