// The boot controller stops the game around full-screen ads, and the boot scene holds the services' pieces.
#include "tests/game/app/BootFixture.h"

#include "brindell/I18n/Runtime/RegionRestrictionChecker.h"
#include "brindell/Social/Runtime-GooglePlayGames/GooglePlayGamesAchievementHandler.h"
#include "brindell/Social/Runtime/Achievements/AchievementManager.h"
#include "game/app/GamePause.h"
#include "game/app/ads/AdLoadingCanvas.h"
#include "game/app/ads/AdManager.h"

#include <gtest/gtest.h>

using Brindell::Zintar2::App::AdManager;
using Brindell::Zintar2::App::AdType;
using Brindell::Zintar2::App::GamePause;

namespace
{
class RootManagerAds : public ZtTest::BootFixture
{
  protected:
    // The loop goes first, so that nothing running on it meets managers already reset. The three
    // resets clear static state that would otherwise reach the next test.
    ~RootManagerAds() override
    {
        loop.reset();
        AdManager::Reset();
        Brindell::Social::GooglePlayGamesAchievementHandler::Reset();
        Brindell::Social::AchievementManager::Reset();
    }
};

TEST_F(RootManagerAds, AFullScreenAdPausesTheGameUntilItClosesAndABannerChangesNothing)
{
    RootManager& root = Boot();
    ASSERT_TRUE(FramesUntil([&] { return !root.IsLoading(); }));
    struct Case
    {
        AdType type;
        bool pauses;
    };
    // The three types share one booted root, so each close must leave the game running again or
    // the next row would start paused.
    for (const Case& c :
         {Case{AdType::Interstitial, true}, Case{AdType::Rewarded, true}, Case{AdType::Banner, false}})
    {
        // No frame runs between the event and the checks: the pause has to take effect inside
        // Raise, and the root's own flag and the game-wide one must agree.
        AdManager::OnAdOpening.Raise(c.type);
        EXPECT_EQ(root.IsPaused(), c.pauses) << static_cast<int>(c.type);
        EXPECT_EQ(GamePause::IsPaused(), c.pauses);
        AdManager::OnAdClosed.Raise(c.type);
        EXPECT_FALSE(root.IsPaused());
        EXPECT_FALSE(GamePause::IsPaused());
    }
}

TEST_F(RootManagerAds, TheBootSceneHoldsTheRegionCheckerTheAdWaitScreenAndTheAchievementHandler)
{
    Boot();
    RunFrames(1);
    EXPECT_NE(Engine::GameObject::Find("RootManager")
                  ->GetComponent<Brindell::Internationalization::RegionRestrictionChecker>(),
              nullptr);
    // The screen has to exist from the boot on but stay hidden, so its presence and its visibility
    // are checked apart.
    ASSERT_NE(Brindell::Zintar2::App::AdLoadingCanvas::instance, nullptr);
    EXPECT_FALSE(Brindell::Zintar2::App::AdLoadingCanvas::IsShown());
    EXPECT_NE(Brindell::Social::GooglePlayGamesAchievementHandler::Instance(), nullptr);
}
} // namespace
