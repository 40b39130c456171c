// The daily countdowns on the menu of the shipped content: the daily section's panel counts down to the next
// level of the cube in front (the next UTC midnight for the daily level, the next Monday for the weekly one)
// and its calendar page and clock say when that comes; the gift counts down to the next local noon.
#include "tests/game/frontend/MenuFixture.h"

#include "engine/core/Clock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RadialImage.h"
#include "game/frontend/DailyLevelsManager.h"
#include "game/frontend/DailyTimersBuilder.h"
#include "game/frontend/LevelViz.h"
#include "game/frontend/TrackViz.h"
#include "game/frontend/WorldViz.h"
#include "game/levels/daily/DailyLevelTimer.h"
#include "game/levels/daily/DailyRewardTimer.h"
#include "game/levels/definitions/RecurrentLevelDefinition.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace
{
using Brindell::Zintar2::Daily::DailyLevelTimer;
using Brindell::Zintar2::Daily::DailyRewardTimer;
using Brindell::Zintar2::Definitions::LevelRecurrence;
using Brindell::Zintar2::Definitions::RecurrentLevelDefinition;
using Brindell::Zintar2::FrontEnd::LevelViz;
using Brindell::Zintar2::FrontEnd::TrackViz;
using Brindell::Zintar2::FrontEnd::WorldViz;
using Engine::Clock;
using Engine::DateTime;

// Wednesday 4 March 2026, 09:20:30 UTC, in a zone two hours ahead.
constexpr std::int64_t NOW_UTC = 1772616030;

class DailyTimerScreens : public ZtTest::MenuFixture
{
  protected:
    DailyTimerScreens() : MenuFixture(ZtTest::ContentDir().string()) { Clock::OverrideNow(NOW_UTC); }
    ~DailyTimerScreens() override { Clock::OverrideNow(std::nullopt); }

    // The panel's fade, which follows the section.
    float PanelAlpha() const
    {
        const auto* group = menu.dailyLevelTimer->remainingTimeText->Element()
                                .Parent()
                                ->GetComponent<Engine::UI::CanvasGroup>();
        return group != nullptr ? group->alpha : -1.0f;
    }

    const ZtTest::ScopedEnvironment zone{"TZ", "<+02>-2"};
};

TEST_F(DailyTimerScreens, TheDailyPanelCountsDownToTheNextLevelOfTheCubeInFrontAndSaysWhenItComes)
{
    ASSERT_EQ(Clock::UtcNow(), (DateTime{2026, 3, 4, 9, 20, 30}));
    BuildMenu();
    OpenLevelSelect();
    Brindell::Zintar2::App::ServerTimeUpdater::UpdateTimeFromInternet(true, Clock::LocalNow());
    RunFrames(2);
    EXPECT_LT(PanelAlpha(), 0.01f) << "hidden outside the daily section";
    Menu().GoToDaily();
    RunFrames(90);
    ASSERT_EQ(Menu().CurrentSection(), Section::daily);
    EXPECT_GT(PanelAlpha(), 0.99f);

    // The next daily level comes at the next UTC midnight, 02:00 on the 5th here; the next weekly one on
    // Monday the 9th at the same hour.
    struct Shown
    {
        std::string time;
        std::string day;
        std::string month;
        float hourHand;
        float minuteHand;
    };
    const std::map<LevelRecurrence, Shown> expected = {
        {LevelRecurrence::daily, {"14:39:30", "05", "Mar", -60.0f, 0.0f}},
        {LevelRecurrence::weekly, {"110:39:30", "09", "Mar", -60.0f, 0.0f}},
    };
    std::set<LevelRecurrence> seen;
    const DailyLevelTimer& timer = *menu.dailyLevelTimer;
    const auto checkInFront = [&]
    {
        const auto* level = dynamic_cast<const RecurrentLevelDefinition*>(
            menu.dailyLevelsManager->SelectedLevel()->Definition());
        ASSERT_NE(level, nullptr) << "the cube in front plays the level generated for the date";
        ASSERT_TRUE(expected.contains(level->Recurrence()));
        const Shown& shown = expected.at(level->Recurrence());
        EXPECT_EQ(timer.remainingTimeText->Text(), shown.time);
        EXPECT_EQ(timer.daysText->Text(), shown.day);
        EXPECT_EQ(timer.monthText->Text(), shown.month);
        EXPECT_FLOAT_EQ(timer.hoursImage->rotation, shown.hourHand);
        EXPECT_FLOAT_EQ(timer.minutesImage->rotation, shown.minuteHand);
        seen.insert(level->Recurrence());
    };
    checkInFront();
    // Each other cube of the daily row in turn.
    TrackViz& row = *menu.dailyLevelsManager->SelectedTrack();
    std::vector<LevelViz*> cubes;
    for (WorldViz* world : row.Items())
        for (LevelViz* cube : world->Items())
            cubes.push_back(cube);
    for (LevelViz* cube : cubes)
    {
        if (cube == menu.dailyLevelsManager->SelectedLevel())
            continue;
        row.GotoDistance(TrackViz::SceneX(*cube) -
                             TrackViz::SceneX(*menu.dailyLevelsManager->SelectedLevel()),
                         0.25f, nullptr);
        RunFrames(20);
        ASSERT_EQ(menu.dailyLevelsManager->SelectedLevel(), cube);
        checkInFront();
    }
    EXPECT_EQ(seen, (std::set<LevelRecurrence>{LevelRecurrence::daily, LevelRecurrence::weekly}));

    Menu().GoToLevels();
    RunFrames(90);
    EXPECT_LT(PanelAlpha(), 0.01f) << "it leaves with the section";
}

TEST_F(DailyTimerScreens, TheGiftCountsDownToTheNextLocalNoon)
{
    Engine::UI::UIElement& screen = root.AddChild("Gift");
    Engine::GameObject* host = Engine::GameObject::Create("Gift");
    DailyRewardTimer* timer =
        Brindell::Zintar2::FrontEnd::DailyTimersBuilder::BuildRewardTimer(*host, screen, {0.0f, -420.0f});
    RunFrames(1);
    EXPECT_EQ(timer->remainingTimeText->Text(), "00:39:30") << "11:20:30 here: noon comes today";
}

} // namespace
