/*
 * Checks how the twist popup orders its rows, which status an answer stores for a twist, and how
 * the game clock is held while the popup is open. Most cases open it directly through the static
 * Show, answer with the button callback or the back key, then let time run until it has closed.
 * The last case starts a level instead and must close the shared notice before the explanations
 * can open.
 */
#include "tests/game/play/results/ScreensFixture.h"

#include "game/app/PopupManager.h"
#include "game/profile/ModifierTutorialStatus.h"

using namespace ZtTest;
using Brindell::Zintar2::Game::ModifierTutorialData;
using Brindell::Zintar2::Game::ModifierTutorialItem;
using Brindell::Zintar2::Game::ModifierTutorialManager;
using Brindell::Zintar2::SaveSystem::ModifierTutorialStatus;

namespace
{
class TwistExplanations : public ScreensFixture
{
  protected:
    TwistExplanations() { popup = screens.twists; }
    static std::vector<ModifierTutorialData> Twists(std::initializer_list<const char*> _ids)
    {
        std::vector<ModifierTutorialData> twists;
        for (const char* id : _ids)
            twists.push_back({id, "", std::string("title ") + id, std::string("about ") + id});
        return twists;
    }
    // Reads the children in display order. A child without a ModifierTutorialItem is written as
    // "|", so rows A and B with one plain child between them give "A", "|", "B".
    std::vector<std::string> ContainerOrder() const
    {
        std::vector<std::string> order;
        for (const auto& child : popup->modifierItemContainer->Children())
        {
            const auto* row = child->GetComponent<ModifierTutorialItem>();
            order.push_back(row != nullptr ? row->ModifierId : "|");
        }
        return order;
    }
    ModifierTutorialManager* popup = nullptr;
};
} // namespace

TEST_F(TwistExplanations, TheLastTwistOfTheListIsListedFirstWithSeparatorsBetween)
{
    ModifierTutorialManager::Show(Twists({"A", "B", "C"}));
    EXPECT_EQ(ContainerOrder(), (std::vector<std::string>{"C", "|", "B", "|", "A"}));
    EXPECT_EQ(popup->CurrentItems().size(), 3u);
}

TEST_F(TwistExplanations, TheAnswerIsKeptPerTwistInTheProfile)
{
    struct Case
    {
        ModifierTutorialStatus before;
        bool acknowledged;
        ModifierTutorialStatus after;
    };
    // Acknowledging only moves New to Seen and never lifts Discarded, while refusing ends in
    // Discarded from each of the three states.
    const Case cases[] = {
        {ModifierTutorialStatus::New, true, ModifierTutorialStatus::Seen},
        {ModifierTutorialStatus::Seen, true, ModifierTutorialStatus::Seen},
        {ModifierTutorialStatus::Discarded, true, ModifierTutorialStatus::Discarded},
        {ModifierTutorialStatus::New, false, ModifierTutorialStatus::Discarded},
        {ModifierTutorialStatus::Seen, false, ModifierTutorialStatus::Discarded},
        {ModifierTutorialStatus::Discarded, false, ModifierTutorialStatus::Discarded},
    };
    for (const Case& row : cases)
    {
        Profile().SetModifierTutorialStatus("twist", row.before);
        ModifierTutorialManager::Show(Twists({"twist"}));
        // The badge marks a twist never acknowledged.
        EXPECT_EQ(popup->CurrentItems().front()->newLabel->ActiveSelf(),
                  row.before == ModifierTutorialStatus::New);
        popup->OnButtonClickedCallback(row.acknowledged);
        // The opposite answer follows in the same frame and must be ignored. If it counted, the
        // first row would end as Discarded instead of Seen.
        popup->OnButtonClickedCallback(!row.acknowledged);
        EXPECT_EQ(Profile().GetModifierTutorialStatus("twist"), row.after)
            << static_cast<int>(row.before) << " " << row.acknowledged;
        // Lets the popup finish closing before the next row shows it again.
        Seconds(0.4);
    }
}

TEST_F(TwistExplanations, TheBackKeyAcknowledgesAndTheGameStandsStillUntilTheAnswer)
{
    bool closedWith = false;
    ModifierTutorialManager::OncePopupClosed([&closedWith](bool _ok) { closedWith = _ok; });
    // A scale other than 1 proves that closing restores the earlier value and does not just set
    // normal speed.
    Engine::Time::timeScale = 3.0f;
    ModifierTutorialManager::Show({});
    EXPECT_EQ(Engine::Time::timeScale, 0.0f);
    // The popup's fades run on real time while the game stands still.
    Seconds(0.3);
    EXPECT_FLOAT_EQ(popup->canvasGroup->alpha, 1.0f);
    EXPECT_TRUE(PressBack());
    // The answer alone does not release the clock; the scale returns only once the popup has faded
    // out.
    EXPECT_EQ(Engine::Time::timeScale, 0.0f);
    Seconds(0.3);
    EXPECT_EQ(Engine::Time::timeScale, 3.0f);
    EXPECT_TRUE(closedWith);
    EXPECT_TRUE(popup->modifierItemContainer->Children().empty());
}

TEST_F(TwistExplanations, ALevelWithTwistsExplainsThemAtItsStart)
{
    Start("twists");
    // The notice of a twisted level comes first, in the shared popup.
    ASSERT_TRUE(FramesUntil([] { return Brindell::Zintar2::App::PopupManager::IsShown(); }, 60));
    Brindell::Zintar2::App::PopupManager::Close(true);
    ASSERT_TRUE(FramesUntil([this] { return popup->IsOpen(); }, 60));
    EXPECT_EQ(popup->CurrentItems().size(), 2u);
    popup->OnButtonClickedCallback(true);
    Seconds(0.4);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(Engine::Time::timeScale, 1.0f);
}
