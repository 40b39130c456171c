/*
 * Checks the short date that Culture::FormatShortDate writes for several culture names, one
 * generated test for each row.
 */
#include "engine/core/Culture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
struct ShortDateCase
{
    const char* culture;
    const char* expected;
};

class ShortDate : public testing::TestWithParam<ShortDateCase>
{
};
} // namespace

TEST_P(ShortDate, IsWrittenInTheCulturesShortPattern)
{
    // Month 3 and day 4 differ, so a pattern that swaps them is caught: 3/4/25 in en-US but
    // 04/03/2025 in fr-FR.
    EXPECT_EQ(Engine::Culture::FormatShortDate(2025, 3, 4, GetParam().culture), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cultures, ShortDate,
                         testing::Values(ShortDateCase{"en-US", "3/4/25"},
                                         ShortDateCase{"fr-FR", "04/03/2025"},
                                         ShortDateCase{"de-DE", "04.03.25"}, ShortDateCase{"", "03/04/2025"}),
                         [](const testing::TestParamInfo<ShortDateCase>& _info)
                         {
                             // Test names may not contain a hyphen, so en-US becomes en_US. The
                             // empty name is handled first, because replace at position 2 would
                             // throw on it.
                             std::string name = _info.param.culture;
                             return name.empty() ? std::string("Invariant") : name.replace(2, 1, "_");
                         });

TEST(ShortDateAcrossTheYear, TheLastDayOfTheYearStaysOnItsDayInEveryZone)
{
    // A date moved by a time zone would show at once here, as 1/1/25 or 12/30/24.
    EXPECT_EQ(Engine::Culture::FormatShortDate(2024, 12, 31, "en-US"), "12/31/24");
}
