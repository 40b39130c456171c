// The analytics vocabulary and sink: the names, what each form of LogEvent hands on, and the name
// cleaner that nothing in the game calls.
#include "game/app/RecordingAnalyticsSink.h"
#include "game/profile/analytics/AnalyticsEvent.h"
#include "game/profile/analytics/AnalyticsHelpers.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

using namespace Brindell::Zintar2::App;

namespace
{
// Routes the static helpers to a local recording sink. The helpers hold its address, so the
// destructor detaches it in its body, before the member itself is destroyed.
class Analytics : public ::testing::Test
{
  protected:
    Analytics() { AnalyticsHelpers::SetSink(&sink); }
    ~Analytics() override { AnalyticsHelpers::SetSink(nullptr); }
    RecordingAnalyticsSink sink;
};
} // namespace

// Guards the names against accidental change, since they are sent exactly as spelled here. A new
// constant has to be added to the lists below to be covered.
TEST(AnalyticsNames, TheGamesOwnNamesAreWrittenAsTheyAreSentAndNoTwoNamesMeet)
{
    EXPECT_EQ(AnalyticsEvent::DiamondPurchase, "diamond_purchase");
    EXPECT_EQ(AnalyticsEvent::RewardedOutcome, "rewarded_outcome");
    EXPECT_EQ(AnalyticsEvent::RewardedButtonDisplay, "rewarded_button_display");
    EXPECT_EQ(AnalyticsParameter::Placement, "placement");
    const std::vector<std::string_view> events = {
        AnalyticsEvent::AdImpression,        AnalyticsEvent::DiamondPurchase,
        AnalyticsEvent::EarnVirtualCurrency, AnalyticsEvent::LevelEnd,
        AnalyticsEvent::LevelStart,          AnalyticsEvent::PostScore,
        AnalyticsEvent::RewardedOutcome,     AnalyticsEvent::RewardedButtonDisplay,
        AnalyticsEvent::TutorialBegin,       AnalyticsEvent::TutorialComplete};
    const std::vector<std::string_view> parameters = {
        AnalyticsParameter::AdFormat,  AnalyticsParameter::Currency,
        AnalyticsParameter::Items,     AnalyticsParameter::Level,
        AnalyticsParameter::LevelName, AnalyticsParameter::Placement,
        AnalyticsParameter::Score,     AnalyticsParameter::Success,
        AnalyticsParameter::Value,     AnalyticsParameter::VirtualCurrencyName};
    for (const auto* names : {&events, &parameters})
    {
        // A set drops duplicates by content, so it is smaller than the list as soon as two
        // constants share a spelling.
        EXPECT_EQ(std::set<std::string_view>(names->begin(), names->end()).size(), names->size());
        // Every name is one the service takes as it stands.
        for (std::string_view name : *names)
            EXPECT_EQ(AnalyticsHelpers::SanitizeEventName(name), name);
    }
}

// A run of other characters becomes one underscore, and none is kept at either end: "__a  b__"
// gives "a_b". Accented letters do not count as letters, so "étoile 2" loses its first one and
// gives "toile_2". Input with nothing usable gives an empty name.
TEST(AnalyticsNames, SanitizingKeepsLettersDigitsAndSingleUnderscores)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Level Start!", "Level_Start"},
        {"__a  b__", "a_b"},
        {"!?* ", ""},
        {"", ""},
        {"tutoriel_03_click", "tutoriel_03_click"},
        {"étoile 2", "toile_2"},
    };
    for (const auto& [name, clean] : cases)
        EXPECT_EQ(AnalyticsHelpers::SanitizeEventName(name), clean) << name;
}

// Logs one event through each form and reads them back in order. The int 12 arrives as a 64-bit
// integer and 21.5 as a double; std::get throws if the kind is wrong. An empty event name is still
// handed on.
TEST_F(Analytics, EachFormHandsItsParametersOnWithTheKindOfTheirValue)
{
    AnalyticsHelpers::LogEvent("");
    AnalyticsHelpers::LogEvent(AnalyticsEvent::LevelStart, AnalyticsParameter::LevelName, "c1");
    AnalyticsHelpers::LogEvent(AnalyticsEvent::PostScore, AnalyticsParameter::Score, 12);
    AnalyticsHelpers::LogEvent("low_power_mode_enabled", "fps", 21.5);
    AnalyticsHelpers::LogEvent(AnalyticsEvent::TutorialBegin, std::vector<AnalyticsParameter>{});
    const auto events = sink.Events();
    ASSERT_EQ(events.size(), 5u);
    EXPECT_TRUE(events[0].parameters.empty());
    EXPECT_EQ(std::get<std::string>(events[1].parameters.at(0).value), "c1");
    EXPECT_EQ(events[1].parameters.at(0).name, "level_name");
    EXPECT_EQ(std::get<std::int64_t>(events[2].parameters.at(0).value), 12);
    EXPECT_EQ(events[2].parameters.at(0).paramaterStringValue, std::nullopt);
    EXPECT_DOUBLE_EQ(std::get<double>(events[3].parameters.at(0).value), 21.5);
    EXPECT_TRUE(events[4].parameters.empty());
}

// When several values are given, text wins over the integer and the integer over the real; each
// step below removes the previous winner.
TEST_F(Analytics, AParameterOfEveryValueIsSentAsTextFirstThenAsAnInteger)
{
    const AnalyticsParameter all("p", std::string("text"), std::int64_t{3}, 1.5);
    EXPECT_EQ(std::get<std::string>(all.value), "text");
    const AnalyticsParameter numbers("p", std::nullopt, std::int64_t{3}, 1.5);
    EXPECT_EQ(std::get<std::int64_t>(numbers.value), 3);
    const AnalyticsParameter real("p", std::nullopt, std::nullopt, 1.5);
    EXPECT_DOUBLE_EQ(std::get<double>(real.value), 1.5);
}

TEST_F(Analytics, EventsFromOtherThreadsReachTheSink)
{
    std::thread worker([] { AnalyticsHelpers::LogEvent(AnalyticsEvent::AdImpression); });
    // Joining first guarantees that the event has been logged before the sink is read.
    worker.join();
    ASSERT_EQ(sink.Events().size(), 1u);
    EXPECT_EQ(sink.Events()[0].name, "ad_impression");
}
