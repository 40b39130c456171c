/*
 * Runs the daily gift on simulated time from ShowGift through the tap to its close. A tap goes
 * through GetReward, which draws the diamonds and raises OnDiamondsDrawn once CanBeOpened is true
 * and ignores earlier or repeated taps. The fixture collects these events, so the size of its list
 * tells how many draws a show gave. The remaining tests check the state after closing, a second
 * ShowGift and the background's hue.
 */
#include "tests/game/play/results/ScreensFixture.h"

#include "game/app/KawaseBlurManager.h"
#include "game/levels/settings/GlobalSettingsManager.h"

using namespace ZtTest;
using Brindell::Zintar2::App::KawaseBlurManager;
using Brindell::Zintar2::FrontEnd::CommitType;
using Brindell::Zintar2::FrontEnd::DailyRewardManager;

namespace
{
class DailyGift : public ScreensFixture
{
  protected:
    DailyGift()
    {
        gift->OnDiamondsDrawn.Subscribe(
            [this](int _diamonds, CommitType _type) {
                drawn.push_back({_diamonds, _type});
            });
    }
    std::vector<std::pair<int, CommitType>> drawn;
};
} // namespace

TEST_F(DailyGift, OpensShakesAndIsTappedOnlyOnceFromHalfASecond)
{
    gift->ShowGift();
    EXPECT_TRUE(gift->IsOpen());
    // A tap at 0.3 s comes too early and is ignored. At 0.7 s the gift can be opened.
    Seconds(0.3);
    gift->GetReward();
    EXPECT_FALSE(gift->CanBeOpened());
    Seconds(0.4);
    ASSERT_TRUE(gift->CanBeOpened());
    gift->GetReward();
    // A second tap during the close neither draws again nor raises the event twice.
    gift->GetReward();
    Seconds(0.1);
    gift->GetReward();
    Seconds(1.0);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn.front().second, CommitType::Daily);
    EXPECT_GE(drawn.front().first, 0);
}

TEST_F(DailyGift, AClosedGiftIsBackAtRestAndOutOfTheBlur)
{
    gift->ShowGift();
    Seconds(1.2);
    // Being in the blur first gives the zero count at the end its meaning.
    EXPECT_FALSE(KawaseBlurManager::Consumers().empty());
    gift->GetReward();
    Seconds(0.6);
    EXPECT_FALSE(gift->IsOpen());
    EXPECT_EQ(gift->giftImage->rotation, 0.0f);
    EXPECT_EQ(gift->gift->Element().rect.localScale.x, 0.1f);
    EXPECT_EQ(gift->gift->Element().rect.anchoredPosition, glm::vec2(0.0f));
    EXPECT_EQ(gift->info->Element().rect.anchoredPosition.y, DailyRewardManager::INFO_START_Y);
    const Engine::Color red = DailyRewardManager::Hue(0.0f, 0.5f);
    EXPECT_EQ(gift->backgroundColor->color, red);
    // The list holds interface pointers, so the gift is cast to that interface before comparing.
    EXPECT_EQ(std::count(KawaseBlurManager::Consumers().begin(), KawaseBlurManager::Consumers().end(),
                         static_cast<Brindell::Zintar2::App::IKawaseBlurConsumer*>(gift)),
              0);
}

TEST_F(DailyGift, ShowingTheGiftAgainStartsItFromClosed)
{
    gift->ShowGift();
    Seconds(0.8);
    gift->ShowGift();
    // The first show could already be opened at 0.8 s, so false here proves that the wait began
    // anew.
    EXPECT_FALSE(gift->CanBeOpened());
    Seconds(0.7);
    EXPECT_TRUE(gift->CanBeOpened());
}

TEST_F(DailyGift, TheHueSweepsRedYellowGreenCyanBlueMagenta)
{
    EXPECT_EQ(DailyRewardManager::Hue(0.0f, 0.5f), (Engine::Color{1.0f, 0.0f, 0.0f, 0.5f}));
    // Each sixth is one colour step: 1/6 gives yellow, 1/2 cyan, and 1 comes back round to red.
    EXPECT_EQ(DailyRewardManager::Hue(1.0f / 6.0f, 1.0f), (Engine::Color{1.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_EQ(DailyRewardManager::Hue(0.5f, 1.0f), (Engine::Color{0.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(DailyRewardManager::Hue(1.0f, 1.0f), (Engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
}
