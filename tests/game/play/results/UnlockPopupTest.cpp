/*
 * Drives the unlock popup through its two buttons and checks that exactly one outcome follows: the
 * callback given to Show, or the go-to-it event. Each press is placed in time by running the
 * clock, because the buttons take presses only from half a second after Show and the callback
 * waits for the close. The last case follows the event on to the play manager, which turns the
 * level into a track and an index.
 */
#include "tests/game/play/results/ScreensFixture.h"

#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/definitions/TrackDefinition.h"

using namespace ZtTest;
using Brindell::Zintar2::Definitions::LevelDefinition;
using Brindell::Zintar2::Game::Unlock::UnlockPopup;

namespace
{
class UnlockPopupScreen : public ScreensFixture
{
  protected:
    UnlockPopupScreen()
    {
        popup = screens.unlock;
        // Keeps the id of each level the event carries, so a test can tell both that it was raised
        // and how often.
        popup->OnGoToItClicked.Subscribe([this](const LevelDefinition& _level)
                                         { goneTo.push_back(_level.Id()); });
    }
    UnlockPopup* popup = nullptr;
    std::vector<std::string> goneTo;
};
} // namespace

TEST_F(UnlockPopupScreen, NotNowRunsTheCallbackOnceAfterTheClose)
{
    int callbacks = 0;
    popup->Show(LevelsContent::Level("c1"), [&callbacks] { ++callbacks; });
    Seconds(0.3);
    popup->OnNoNotNowButtonClickedCallback(); // not yet: the buttons come at 0.5 s
    Seconds(0.4);
    EXPECT_TRUE(popup->IsUnlocked());
    popup->OnNoNotNowButtonClickedCallback();
    // The second press lands while the popup is closing and must not add a second callback.
    popup->OnNoNotNowButtonClickedCallback();
    Seconds(0.1);
    // At 0.1 s after the press the close is still running; 0.3 s later the callback has run once.
    EXPECT_EQ(callbacks, 0);
    Seconds(0.3);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_TRUE(goneTo.empty());
}

TEST_F(UnlockPopupScreen, GoToItRaisesItsEventInsteadOfTheCallback)
{
    int callbacks = 0;
    popup->Show(LevelsContent::Level("c1"), [&callbacks] { ++callbacks; });
    Seconds(0.7);
    popup->OnGoToItButtonClickedCallback();
    // The first press decides, so this one must not run the callback as well.
    popup->OnNoNotNowButtonClickedCallback();
    Seconds(0.5);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(goneTo, std::vector<std::string>{"c1"});
}

TEST_F(UnlockPopupScreen, TheChallengeTrackNamesTheLevel)
{
    popup->Show(LevelsContent::Level("c1"), {});
    Seconds(0.4);
    EXPECT_TRUE(popup->unlockInfo->label->Text().ends_with("unlock.description.challenge.text"));
    EXPECT_TRUE(popup->unlockLevelName->label->Text().ends_with(LevelsContent::Level("c1").I18nKey()));
}

TEST_F(UnlockPopupScreen, ThePlayManagerTellsTheMenuWhereTheUnlockedLevelIs)
{
    std::vector<std::string> gotos;
    manager->OnGotoIt.Subscribe([&gotos](const auto& _track, int _index)
                                { gotos.push_back(_track.GameId() + " " + std::to_string(_index)); });
    const LevelDefinition& level = LevelsContent::Level("c2");
    popup->Show(level, {});
    Seconds(0.7);
    popup->OnGoToItButtonClickedCallback();
    Seconds(0.5);
    // The index is read from the level itself, so the expectation follows the content.
    EXPECT_EQ(gotos,
              std::vector<std::string>{"ChallengeTrack " + std::to_string(level.GlobalOrderInTrack())});
}
