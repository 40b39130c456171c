/*
 * Checks the star bar in two ways: its fill, star mark and texts as static functions without a
 * scene, and then a built bar whose stars fly, land and are counted over time. The collected count
 * rises on landing, not on spawning, and the mark depends on that count as well as on the step.
 * The fixture resets the visibility flags and the sound log around each test, since both are
 * shared state.
 */
#include "tests/game/play/cube/CubeFixture.h"

#include "engine/ui/UIElement.h"
#include "game/app/AudioManager.h"
#include "game/frontend/UIElementsVisibilityManager.h"
#include "game/play/cube/StarStepCounter.h"

#include <array>
#include <optional>
#include <vector>

using Brindell::Zintar2::App::AudioManager;
using Brindell::Zintar2::App::Sound;
using Brindell::Zintar2::FrontEnd::UIElements;
using Brindell::Zintar2::FrontEnd::UIElementsVisibilityManager;
using Brindell::Zintar2::Game::GoldCubeIndicator;
using Brindell::Zintar2::Game::StarStepCounter;

namespace
{
// Lengths of the three segments, not running totals: the segments end at steps 10, 20 and 30.
constexpr std::array<int, 3> kTens = {10, 10, 10};

class StarBar : public CubeFixture
{
  protected:
    // The bar is built under interfaceRoot, where the tests later look for leftover stars and
    // flashes by name.
    StarBar() : interfaceRoot("Interface")
    {
        UIElementsVisibilityManager::Reset();
        AudioManager::Reset();
        bar = StarStepCounter::Build(*Engine::GameObject::Create("Bar"), interfaceRoot);
        RunFrames(1);
    }
    ~StarBar() override
    {
        UIElementsVisibilityManager::Reset();
        AudioManager::Reset();
    }

    Engine::UI::UIElement interfaceRoot;
    StarStepCounter* bar = nullptr;
};
} // namespace

// Each segment contributes its filled share divided by three, whatever its length. With tens, step
// 5 is half of the first segment, so 0.5 / 3 = 1/6. Steps past the end, such as 45, stay at 1.
TEST(StarProgress, EachThirdOfTheBarFillsWithItsOwnSegment)
{
    const std::vector<std::pair<int, float>> cases = {{0, 0.0f},  {5, 1.0f / 6.0f},  {10, 1.0f / 3.0f},
                                                      {15, 0.5f}, {25, 5.0f / 6.0f}, {30, 1.0f},
                                                      {45, 1.0f}};
    for (const auto& [step, fill] : cases)
        EXPECT_NEAR(StarStepCounter::ComputeFillAmount(step, kTens), fill, 1e-6f) << step;
    // Uneven segments: each third is its own share of its own segment.
    const std::array<int, 3> uneven = {4, 8, 16};
    // Step 8 fills the first segment with 4 steps and leaves 4 of the 8 in the second, so the fill
    // is one whole third and half of another: 0.5.
    EXPECT_NEAR(StarStepCounter::ComputeFillAmount(8, uneven), (1.0f + 0.5f) / 3.0f, 1e-6f);
    // An empty segment that nothing can fill counts as full rather than as not a number.
    const std::array<int, 3> emptyLast = {5, 5, 0};
    // At step 0 the first two segments are empty, so the whole 1/3 comes from the segment of
    // length zero.
    EXPECT_NEAR(StarStepCounter::ComputeFillAmount(0, emptyLast), 1.0f / 3.0f, 1e-6f);
}

// The step alone does not decide the mark: step 30 gives 2 with two stars landed and 3 with three.
// Step 12 stays at 0 until the first star lands, and step 9 stays at 0 even with one collected. At
// step 31 two stars give -1, while three give 3 in single-step mode.
TEST(StarProgress, TheNextStarMarkFollowsTheLandedStars)
{
    struct Case
    {
        int step;
        bool singleStep;
        int collected;
        int shown;
    };
    const std::vector<Case> cases = {
        {0, false, 0, 0},  {12, false, 0, 0},  {9, false, 1, 0},  {12, false, 1, 1},
        {20, false, 1, 1}, {21, false, 1, -1}, {25, false, 2, 2}, {30, false, 2, 2},
        {30, false, 3, 3}, {31, false, 2, -1}, {0, true, 0, 0},   {29, true, 1, 1},
        {30, true, 2, 2},  {30, true, 3, 3},   {31, true, 2, -1}, {31, true, 3, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StarStepCounter::ComputeShownStar(c.step, kTens, c.singleStep, c.collected), c.shown)
            << "step " << c.step << " single " << c.singleStep << " collected " << c.collected;
}

TEST(StarProgress, TimesAndRoomCountsPrintAsTheBarShowsThem)
{
    // The parts are whole seconds and hundredths, so 3.5 prints as 03'50. Seconds are not turned
    // into minutes, 125 stays 125, and negative times print as zero.
    const std::vector<std::pair<float, std::string>> times = {
        {-0.2f, "00'00"}, {0.0f, "00'00"}, {3.5f, "03'50"}, {12.25f, "12'25"}, {125.0f, "125'00"}};
    for (const auto& [seconds, text] : times)
        EXPECT_EQ(StarStepCounter::FormatTime(seconds), text) << seconds;

    // The room number is padded to the width of the total: 7 becomes "007" of 120, "07" of 30 and
    // plain "7" of 5. Without a total it gets at least two digits.
    const std::vector<std::pair<std::pair<int, std::optional<int>>, std::string>> rooms = {
        {{7, 120}, "007 <size=80%>/ 120</size>"},
        {{7, 5}, "7 <size=80%>/ 5</size>"},
        {{7, 30}, "07 <size=80%>/ 30</size>"},
        {{7, std::nullopt}, "07 <size=80%>/ <sprite name=\"InfiniteIcon\"></size>"},
        {{123, std::nullopt}, "123 <size=80%>/ <sprite name=\"InfiniteIcon\"></size>"},
    };
    for (const auto& [input, text] : rooms)
        EXPECT_EQ(StarStepCounter::FormatRoomText(input.first, input.second), text);
}

TEST_F(StarBar, StarsCountOnlyOnceTheyLandAndTheMarkMovesOnThen)
{
    bar->UpdateFillamount(30, 30, 1.0f, kTens, false);
    EXPECT_EQ(bar->ShownStar(), 0);
    for (float delay : {0.0f, 0.15f, 0.3f})
        bar->SpawnStarBonus({500.0f, 600.0f}, delay);
    // The last star only sets off after 0.3 s, so it cannot have landed yet.
    RunFor(0.3);
    EXPECT_LT(bar->CollectedStars(), 3) << "still flying";
    RunFor(1.0);
    EXPECT_EQ(bar->CollectedStars(), 3);
    EXPECT_EQ(AudioManager::PlayedSounds(), std::vector<Sound>(3, Sound::DiamondsCollect));
    EXPECT_TRUE(interfaceRoot.FindChild("StarBonus") == nullptr) << "the stars and flashes are gone";
    EXPECT_TRUE(interfaceRoot.FindChild("StarFlash") == nullptr);
    // The same arguments as in the first update: only the landed stars have changed, so they alone
    // move the mark from 0 to 3.
    bar->UpdateFillamount(30, 30, 1.0f, kTens, false);
    EXPECT_EQ(bar->ShownStar(), 3);
    EXPECT_EQ(bar->counter->fillAmount, 1.0f);
    EXPECT_EQ(bar->timer->Text(), "01'00");
}

TEST_F(StarBar, ANewLevelStartsWithNoStarsAndAFreshGoldMark)
{
    bar->SpawnStarBonus({0.0f, 0.0f}, 0.0f);
    RunFor(1.0);
    // The zero expected below proves a reset only if a star was really counted first, hence the
    // assertion.
    ASSERT_EQ(bar->CollectedStars(), 1);
    bar->SetGoldCubeFailed(true);
    bar->SetGoldCubeReached(true);
    // A null definition is accepted here and still starts the bar afresh, clearing the stars, the
    // failed state and the rays.
    bar->SetLevelDefinition(nullptr);
    EXPECT_EQ(bar->CollectedStars(), 0);
    EXPECT_FALSE(bar->goldCubeIndicator->IsFailed());
    EXPECT_FALSE(bar->goldCubeIndicator->rayCircus->ActiveSelf());
    EXPECT_EQ(bar->goldCubeIndicator->indicator->color, bar->goldCubeIndicator->reachableColor);
}

TEST_F(StarBar, TheGoldMarkTintsOnChangesOrWhenForced)
{
    GoldCubeIndicator& gold = *bar->goldCubeIndicator;
    // Building the bar may already have tinted the mark, so the counts are taken relative to this
    // one.
    const int before = gold.TintCount();
    gold.SetIsFailed(true, false);
    gold.SetIsFailed(true, false);
    // The second call repeats the state without force and adds no tint. Below, the change back
    // adds one and the forced repeat another, which makes three.
    EXPECT_EQ(gold.TintCount(), before + 1);
    EXPECT_EQ(gold.indicator->color, gold.failedColor);
    gold.SetIsFailed(false, false);
    gold.SetIsFailed(false, true);
    EXPECT_EQ(gold.TintCount(), before + 3);
    EXPECT_EQ(gold.indicator->color, gold.reachableColor);
}

TEST_F(StarBar, TheBarStaysHiddenWhileItsElementMayNotShow)
{
    bar->Show();
    RunFor(0.3);
    EXPECT_NEAR(bar->mainContainer->alpha, 1.0f, 1e-5f);
    UIElementsVisibilityManager::SetVisibilityFlag(UIElements::StepCounter, false);
    // No frame runs between clearing the flag and this check: the bar disappears at once instead
    // of fading.
    EXPECT_EQ(bar->mainContainer->alpha, 0.0f);
    // Show must not override the flag, even after the time that brought the bar to full opacity
    // above.
    bar->Show();
    RunFor(0.3);
    EXPECT_EQ(bar->mainContainer->alpha, 0.0f);
}
