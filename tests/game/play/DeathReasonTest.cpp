// A death says why it happened (the time ran out, or the door taken breaks the rule) until play goes on.
#include "tests/game/play/PlayFixture.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

using namespace ZtTest;

namespace
{
class DeathReasons : public PlayFixture
{
  protected:
    DeathReasons()
    {
        panel = &canvas.Root().AddChild("DeathReason");
        manager->deathReasonPanel = panel;
        manager->deathReasonText = &panel->AddComponent<Engine::UI::Label>();
        panel->SetActive(false);
    }

    Engine::UI::Canvas canvas;
    Engine::UI::UIElement* panel = nullptr;
};
} // namespace

TEST_F(DeathReasons, ADeathSaysWhyUntilTheContinueReopensTheRoom)
{
    struct Case
    {
        bool waitOut; // else a wrong door is taken
        const char* key;
    };
    for (const Case& c :
         {Case{true, GameManager::DEATH_TIME_UP_KEY}, Case{false, GameManager::DEATH_WRONG_DOOR_KEY}})
    {
        SCOPED_TRACE(c.key);
        Start("c1"); // rooms of [up]: waiting is wrong
        Answer(true);
        ASSERT_TRUE(FramesUntil([this] { return manager->canInteract && manager->CurrentRoom() == 0; }));
        EXPECT_TRUE(manager->DeathReasonKey().empty());
        EXPECT_FALSE(panel->ActiveSelf());
        if (!c.waitOut)
            Answer(false);
        ASSERT_TRUE(FramesUntil([this] { return manager->IsGameOver(); }, 30 * 30));
        EXPECT_EQ(manager->DeathReasonKey(), c.key);
        EXPECT_TRUE(panel->ActiveSelf());
        EXPECT_FALSE(manager->deathReasonText->Text().empty());

        manager->OnContinueCallback();
        ASSERT_TRUE(FramesUntil([this] { return !manager->IsGameOver() && manager->canInteract; }));
        EXPECT_TRUE(manager->DeathReasonKey().empty());
        EXPECT_FALSE(panel->ActiveSelf());
    }
}

TEST_F(DeathReasons, ARetryStartsWithNothingSaid)
{
    Start("c1");
    Answer(true);
    Answer(false);
    ASSERT_TRUE(FramesUntil([this] { return manager->IsGameOver(); }));
    ASSERT_TRUE(panel->ActiveSelf());
    Start("c1");
    EXPECT_TRUE(manager->DeathReasonKey().empty());
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(DeathReasons, TheVictoryThatADeathClosesSaysNothingOfTheDeath)
{
    // The game over shows why; the victory screen that closes a level with stars stands alone.
    Start("c1");
    for (int room = 0; room <= 3; ++room)
        Answer(true);
    Answer(false);
    ASSERT_TRUE(FramesUntil([this] { return manager->IsGameOver(); }));
    ASSERT_TRUE(panel->ActiveSelf());
    manager->OnGameOverCallback(true, 3);
    EXPECT_TRUE(manager->DeathReasonKey().empty());
    EXPECT_FALSE(panel->ActiveSelf());
}
