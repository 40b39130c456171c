// The developer commands that reach play: "Add 1000 Diamonds" plays a purchase of 1000 on the diamonds
// screen and saves the profile once they are committed; "Show Current Level Seed" tells the seed played.
#include "tests/game/play/results/ScreensFixture.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/app/PopupManager.h"
#include "game/devtools/Menu/ZT2DebugShortcuts.h"
#include "game/frontend/results/MoneyManager.h"
#include "game/profile/PlayerState.h"

#include <gtest/gtest.h>

namespace
{
class DeveloperPlayCommands : public ZtTest::ScreensFixture
{
  protected:
    DeveloperPlayCommands()
    {
        developer = Engine::GameObject::Create("Developer")
                        ->AddComponent<Brindell::Zintar2::DevTools::ZT2DebugShortcuts>();
        developer->moneyManager = money;
        developer->gameManager = manager;
    }
    Brindell::Zintar2::DevTools::ZT2DebugShortcuts* developer = nullptr;
};
} // namespace

TEST_F(DeveloperPlayCommands, ThePurchaseIsShownCommittedAndSaved)
{
    int ended = 0;
    money->OnDiamondsEnded.Subscribe([&](Brindell::Zintar2::FrontEnd::CommitType) { ++ended; });
    const int before = Profile().Diamonds;
    for (int grant = 1; grant <= 2; ++grant)
    {
        developer->AddDiamonds(1000);
        EXPECT_TRUE(money->IsAnimating());
        EXPECT_EQ(money->commitType, Brindell::Zintar2::FrontEnd::CommitType::Purchase);
        for (int frame = 0; frame < 300 && money->IsAnimating(); ++frame)
            Frames(1);
        EXPECT_FALSE(money->IsAnimating());
        EXPECT_EQ(ended, grant);
        EXPECT_EQ(Profile().Diamonds, before + 1000 * grant);
        EXPECT_FALSE(Profile().isDirty) << "saved once the diamonds are in";
        // A change after the grant is left for the periodic save: the handler saved once and left.
        Profile().isDirty = true;
        Frames(1);
        EXPECT_TRUE(Profile().isDirty);
    }
}

TEST_F(DeveloperPlayCommands, TheSeedOfTheLevelPlayedIsShownAndLogged)
{
    using Brindell::Zintar2::App::PopupManager;
    Start("l1");
    Engine::LogCapture log;
    developer->ShowCurrentLevelSeed();
    ASSERT_TRUE(PopupManager::IsShown());
    EXPECT_EQ(PopupManager::Current()->title, "Information");
    EXPECT_EQ(PopupManager::Current()->description, "Current Level Seed is:\n7");
    EXPECT_EQ(PopupManager::Current()->okLabel, "Ok");
    EXPECT_FALSE(PopupManager::Current()->pause);
    EXPECT_TRUE(log.Contains("Current Level Seed is:\n7"));
    PopupManager::Reset();
}
