/*
 * Checks the badge that shows on a menu button how many things wait behind it, and the tooltip
 * beside it. The counting rule is tested directly on a profile; the badge itself is built on a
 * button in a real canvas and read back through its label and its alpha. A change of the balance
 * reaches the badge at the canvas update, so a test must run one before it looks. The player state
 * is a global that the fixture installs and takes away again.
 */
#include "tests/engine/support/EngineFixture.h"
#include "tests/game/profile/ProfileFixture.h"

#include "brindell/I18n/Runtime/UITranslate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/app/notifications/NotificationBadge.h"
#include "game/profile/PlayerState.h"

#include <gtest/gtest.h>

using Brindell::Zintar2::App::NotificationBadge;
using Brindell::Zintar2::App::NotificationsType;
using Brindell::Zintar2::SaveSystem::PlayerState;
using Brindell::Zintar2::SaveSystem::PlayerStateManager;

namespace
{
class MenuBadge : public EngineFixture
{
  protected:
    MenuBadge()
    {
        PlayerStateManager::SetPlayerState(std::make_unique<PlayerState>());
        button = &canvas.Root().AddChild("Button");
    }
    ~MenuBadge() override { PlayerStateManager::SetPlayerState(nullptr); }

    // A frame of the game and of the interface.
    void Frame()
    {
        // The order matters: the canvas update comes last, and with it the badge catches up with
        // what the game frame has changed.
        RunFrames(1);
        canvas.Update();
    }
    PlayerState& Profile() { return *PlayerStateManager::PlayerState(); }
    // Hidden means transparent: the container's alpha is compared, not whether the element is
    // active.
    static bool Visible(const NotificationBadge& _badge) { return _badge.container->alpha == 1.0f; }

    ZtTest::ProfileContent content;
    Engine::UI::Canvas canvas;
    Engine::UI::UIElement* button = nullptr;
};

TEST_F(MenuBadge, EachKindCountsWhatWaitsInItsPlace)
{
    struct Case
    {
        NotificationsType type;
        // What is free counts even with an empty purse: 2 characters, 1 cube and the untyped item
        // make the 4 of Collections.
        int withNoDiamonds;
        // Each item is held against the balance on its own. With 40 diamonds both the one for 25
        // and the one for 40 count, although together they cost 65, so Collections goes from 4 to
        // 6.
        int withFortyDiamonds;
    };
    // A profile that owns nothing: char_start, char_second, cube_start and untyped_start are free,
    // char_priced costs 25 and cube_second 40; the background is not on sale. L1-1 is the classic level
    // unlocked at start; two daily levels wait.
    const std::vector<Case> cases = {
        {NotificationsType::Collections, 4, 6}, {NotificationsType::Characters, 2, 3},
        {NotificationsType::Cubes, 1, 2},       {NotificationsType::Backgrounds, 0, 0},
        {NotificationsType::Classic, 1, 1},     {NotificationsType::Challenge, 0, 0},
        {NotificationsType::Daily, 2, 2},       {NotificationsType::None, 0, 0},
    };
    for (const Case& c : cases)
    {
        // A new profile for each case, or the 40 diamonds of the case before would spoil the count
        // without any.
        PlayerStateManager::SetPlayerState(std::make_unique<PlayerState>());
        EXPECT_EQ(NotificationBadge::CountFor(c.type, Profile()), c.withNoDiamonds)
            << static_cast<int>(c.type);
        Profile().Diamonds = 40;
        EXPECT_EQ(NotificationBadge::CountFor(c.type, Profile()), c.withFortyDiamonds)
            << static_cast<int>(c.type);
    }
}

TEST_F(MenuBadge, TheBadgeFollowsTheBalanceOnceAFrameAndHidesAtZero)
{
    NotificationBadge& badge = NotificationBadge::Build(*button, NotificationsType::Cubes);
    Frame();
    EXPECT_TRUE(Visible(badge));
    EXPECT_EQ(badge.number->Text(), "1");

    int balance = 0;
    // Two changes within one frame: 10 + 30 makes exactly the 40 that the second cube costs, and
    // the label must move once, at the next canvas update.
    Profile().CashInDiamonds(10, balance);
    Profile().CashInDiamonds(30, balance);
    EXPECT_EQ(badge.number->Text(), "1") << "counted at the end of the frame";
    canvas.Update();
    EXPECT_EQ(badge.number->Text(), "2");

    // Owning the free cube takes it off the count, and spending the 40 puts the other out of
    // reach, so 1 + 1 becomes 0.
    ASSERT_TRUE(Profile().TryUnlockCollectible("cube_start"));
    ASSERT_TRUE(Profile().TryWithdrawDiamonds(40, balance));
    Frame();
    EXPECT_FALSE(Visible(badge)) << "nothing left to buy";

    // Away while the balance changes: right as soon as it shows again.
    button->SetActive(false);
    // Enough for the second cube again, but a badge under an inactive button stays as it was, even
    // over a whole frame.
    Profile().CashInDiamonds(40, balance);
    Frame();
    EXPECT_FALSE(Visible(badge));
    button->SetActive(true);
    // No frame runs between the activation and this check, so the badge has to recount as it is
    // switched on. It finds 1, since the free cube is already owned.
    EXPECT_TRUE(Visible(badge));
    EXPECT_EQ(badge.number->Text(), "1");

    // No type at all reads back as None, which counts nothing, and the badge hides without waiting
    // for a frame.
    badge.SetType(std::nullopt);
    EXPECT_EQ(badge.Type(), std::optional<NotificationsType>(NotificationsType::None));
    EXPECT_FALSE(Visible(badge));
}

TEST_F(MenuBadge, TheTooltipGrowsInAfterItsDelayAndShrinksAway)
{
    NotificationBadge& badge = NotificationBadge::Build(*button, NotificationsType::Collections);
    Frame();
    EXPECT_EQ(badge.tooltip->alpha, 0.0f);
    badge.ShowTooltip("notifications.collections.newBuyable", 0.25f);
    EXPECT_EQ(badge.tooltipText->FullTranslationKey(), "notifications.collections.newBuyable");
    // At 30 frames a second, six frames are 0.2 s, just short of the delay of 0.25 s. The twelve
    // after them cover the rest of the delay and the growth.
    for (int frame = 0; frame < 6; ++frame)
        Frame();
    EXPECT_EQ(badge.tooltip->alpha, 0.0f) << "still waiting for its delay";
    for (int frame = 0; frame < 12; ++frame)
        Frame();
    EXPECT_EQ(badge.tooltip->alpha, 1.0f);
    EXPECT_EQ(badge.tooltip->Element().rect.localScale.x, 1.0f);
    // Shrinking has to end at exactly 0 for both alpha and scale, as the exact comparisons below
    // demand.
    badge.HideTooltip();
    for (int frame = 0; frame < 12; ++frame)
        Frame();
    EXPECT_EQ(badge.tooltip->alpha, 0.0f);
    EXPECT_EQ(badge.tooltip->Element().rect.localScale.x, 0.0f);
}
} // namespace
