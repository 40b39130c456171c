// The menu controller's travels and the way into a level and back, on the small menu content.
#include "tests/game/frontend/MenuFixture.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "game/frontend/ButtonsManager.h"
#include "game/frontend/DailyLevelsManager.h"
#include "game/frontend/LandingManager.h"
#include "game/frontend/LevelViz.h"
#include "game/frontend/MainButton.h"
#include "game/frontend/MaingroundAnchor.h"
#include "game/frontend/TrackViz.h"
#include "game/frontend/WorldViz.h"

#include "brindell/Productivity/Runtime/InternetChecker.h"
#include "engine/device/Device.h"
#include "engine/services/SocialNetwork.h"
#include "engine/ui/Label.h"
#include "game/app/LeaderboardManager.h"
#include "game/app/privacy/PrivacyManager.h"
#include "tests/support/FakeGamesService.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using Brindell::Zintar2::App::AudioManager;
using Brindell::Zintar2::App::Sound;
using Brindell::Zintar2::FrontEnd::Section;

namespace
{
// Adds nothing to the fixture but a suite name. What the tests read (menu, entered, left,
// inputEnabled, gameManager) comes from MenuFixture, and each test sets the player's progress
// before it calls BuildMenu.
class MainMenuFlow : public ZtTest::MenuFixture
{
};

// Counts over the whole list of played sounds, which the tests never clear, so a later count
// includes the earlier ones: WhooshCamera at 0 after start-up and 1 after Play means exactly one
// travel made the sound.
int Count(const std::vector<Sound>& _played, Sound _sound)
{
    return static_cast<int>(std::count(_played.begin(), _played.end(), _sound));
}
} // namespace

TEST_F(MainMenuFlow, StartUpLandsSilentlyAndPlayTravelsToTheLastUnlockedLevel)
{
    // Two wins make W1-3 the last unlocked level, so the selection checked below can't be mistaken
    // for the first cube of the row.
    WonUpTo({"W1-1", "W1-2"});
    BuildMenu();
    ASSERT_EQ(entered.size(), 1u);
    // The start-up travel has the landing at both ends. It is reported as an entry but not as a
    // departure, which is why entered holds one pair while left is still empty.
    EXPECT_EQ(entered[0], std::make_pair(Section::landing, Section::landing));
    EXPECT_TRUE(left.empty());
    EXPECT_EQ(Count(AudioManager::PlayedSounds(), Sound::WhooshCamera), 0) << "the start-up travel is silent";

    OpenLevelSelect();
    EXPECT_EQ(Menu().CurrentSection(), Section::levels);
    ASSERT_EQ(left.size(), 1u);
    // The pairs read from, to. Both lists get the same pair for a real travel, and left still has
    // a single entry because start-up added none.
    EXPECT_EQ(left[0], std::make_pair(Section::landing, Section::levels));
    EXPECT_EQ(entered.back(), std::make_pair(Section::landing, Section::levels));
    EXPECT_EQ(Count(AudioManager::PlayedSounds(), Sound::WhooshCamera), 1);
    EXPECT_EQ(Count(AudioManager::PlayedSounds(), Sound::ItemSelect), 2)
        << "once as the cube in front settles and once as the travel ends; the rows behind settle silently";
    EXPECT_EQ(SelectedId(), "W1-3") << "never chosen before: the last unlocked cube";
    EXPECT_TRUE(Levels().SelectedLevel()->Selected());
    EXPECT_NEAR(menu.camera->camera.farClip, Menu().mainCameraNormalFarPlane, 1e-4f);
    EXPECT_TRUE(menu.landingManager->IsGone());
}

TEST_F(MainMenuFlow, TheLastSelectedLevelIsRememberedAcrossRuns)
{
    // Three wins put the default choice on W1-4. Stepping back one cube makes the remembered level
    // differ from that default, so a stored 3 can only come from the step.
    WonUpTo({"W1-1", "W1-2", "W1-3"});
    BuildMenu();
    OpenLevelSelect();
    ASSERT_EQ(SelectedId(), "W1-4");
    Menu().GotoNeighbourItem(-1);
    RunFrames(20);
    ASSERT_EQ(SelectedId(), "W1-3");
    // The fallback of -1 tells a key that was never written from a stored level.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("ClassicTrack_last_selected", -1), 3);
}

TEST_F(MainMenuFlow, ASectionWithoutAnAnchorStillEndsItsTravelAndGivesTheInputBack)
{
    BuildMenu();
    OpenLevelSelect();
    int ended = 0;
    inputChanges.clear();
    // No frame runs between this call and the checks, so the callback must already have fired when
    // GoToSection returns. A caller chained on a travel would otherwise wait for good.
    Menu().GoToSection(Section::multiplayer, false, [&] { ++ended; });
    EXPECT_EQ(ended, 1) << "the chain waiting on the travel goes on";
    EXPECT_TRUE(inputEnabled);
    EXPECT_EQ(Menu().CurrentSection(), Section::levels) << "nothing else changes";
}

TEST_F(MainMenuFlow, ALaterTravelEndsTheEarlierOneAndTakesTheCamera)
{
    BuildMenu();
    OpenLevelSelect();
    // The daily section stays closed without a server date, so one is supplied here before the
    // travel to it.
    Brindell::Zintar2::App::ServerTimeUpdater::UpdateTimeFromInternet(true,
                                                                      Engine::DateTime{2026, 3, 4, 12, 0, 0});
    int firstEnded = 0;
    int secondEnded = 0;
    Menu().GoToSection(Section::daily, false, [&] { ++firstEnded; });
    RunFrames(10);
    Menu().GoToSection(Section::levels, false, [&] { ++secondEnded; });
    // Checked before another frame runs: the earlier callback has fired by the time the second
    // GoToSection returns. The same count after sixty more frames shows that it doesn't fire a
    // second time.
    EXPECT_EQ(firstEnded, 1) << "the earlier travel ends as the later one starts";
    RunFrames(60);
    EXPECT_EQ(firstEnded, 1);
    EXPECT_EQ(secondEnded, 1);
    EXPECT_EQ(Menu().CurrentSection(), Section::levels);
    // The camera rests at the section's anchor plus the camera offset. Being within 0.001 of that
    // point shows that the abandoned travel no longer pulls it towards the daily section.
    const glm::vec3 goal = Menu().cameraOffsetAnchor->GetPosition() +
                           glm::vec3(0.0f, 0.0f, 0.0f); // the levels anchor is the origin
    EXPECT_LT(glm::length(Menu().mainCameraTransform->GetPosition() - goal), 1e-3f);
}

TEST_F(MainMenuFlow, PlayHandsTheSelectedCubeToPlayAndASecondPressIsIgnored)
{
    BuildMenu();
    OpenLevelSelect();
    int instantiated = 0;
    Levels().OnInstantiateGame.Subscribe([&] { ++instantiated; });
    // Both presses come in the same frame, so the second one arrives before the first has had a
    // frame to move anything. The subscriber must still count one start.
    Menu().GoToGame();
    Menu().GoToGame();
    RunFrames(60);
    EXPECT_EQ(instantiated, 1);
    EXPECT_EQ(Menu().CurrentSection(), Section::game);
    ASSERT_NE(gameManager->LevelDefinition(), nullptr);
    // Nothing has been won, so the selected cube is the first level, and its definition is what
    // the game manager must hold.
    EXPECT_EQ(gameManager->LevelDefinition()->GameId(), "W1-1");
    EXPECT_FALSE(Levels().SelectedLevel()->CubeTransform().GetGameObject().IsActiveSelf())
        << "the selected cube gives way to the level";
    EXPECT_NEAR(menu.camera->camera.farClip, Menu().mainCameraGameFarPlane, 1e-4f);
    // The ratio is 1 in the level and 0 in the menu. Both ends are checked, here and after the way
    // back, so a transition that stops part of the way fails.
    EXPECT_FLOAT_EQ(Brindell::Zintar2::FrontEnd::MaingroundManager::menuGameTransitionRatio, 1.0f);
    // The pointer is kept over the travel there and back, so the hidden and the shown state are
    // read from the same button.
    const Brindell::Zintar2::FrontEnd::MainButton* play = menu.buttonsManager->mainButtonPlayControl;
    ASSERT_NE(play, nullptr);
    EXPECT_FALSE(play->IsShown()) << "Play stays behind in the level select, under no result screen";

    // Back in the level select the cube is in its place again.
    Menu().GoToLevels();
    RunFrames(60);
    EXPECT_TRUE(Levels().SelectedLevel()->CubeTransform().GetGameObject().IsActiveSelf());
    EXPECT_TRUE(play->IsShown());
    EXPECT_FLOAT_EQ(Brindell::Zintar2::FrontEnd::MaingroundManager::menuGameTransitionRatio, 0.0f);
}

TEST_F(MainMenuFlow, OnLaterRunsTheLandingFadesOverTheTravelAndIsGoneThreeQuartersOfASecondAfterPlay)
{
    BuildMenu();
    // Thirty frames without a press show that the menu doesn't leave the landing by itself, even
    // for a player who has seen the tutorial.
    RunFrames(30);
    ASSERT_EQ(Menu().CurrentSection(), Section::landing) << "every run opens on the landing";
    const double pressed = Engine::Time::unscaledTime;
    const glm::vec3 cameraAtLanding = Menu().mainCameraTransform->GetPosition();
    menu.landingManager->Hide();
    // A negative value means not gone yet. The loop ends at the first frame that sets it, and the
    // limit of 120 frames turns a landing that never goes into a failed assertion instead of an
    // endless loop.
    double gone = -1.0;
    bool travelledUnderTheFade = false;
    for (int frame = 0; frame < 120 && gone < 0.0; ++frame)
    {
        RunFrames(1);
        const float alpha = menu.landingManager->background->alpha;
        // Alpha strictly between 0.05 and 0.95 means the fade is under way. A camera that moved
        // only before it or only after it would never set the flag.
        if (alpha > 0.05f && alpha < 0.95f &&
            glm::length(Menu().mainCameraTransform->GetPosition() - cameraAtLanding) > 1e-3f)
            travelledUnderTheFade = true;
        if (menu.landingManager->IsGone())
            gone = Engine::Time::unscaledTime;
    }
    ASSERT_GE(gone, 0.0);
    // The end is noticed only once a frame has run, so the time is allowed to lie between 0.70 and
    // 0.80 seconds.
    EXPECT_NEAR(gone - pressed, 0.75, 0.05);
    EXPECT_TRUE(travelledUnderTheFade) << "the camera moves under the fading landing";
    RunFrames(60);
    EXPECT_EQ(Menu().CurrentSection(), Section::levels);
}

TEST_F(MainMenuFlow, ANewPlayerStaysOnTheLandingUntilPlay)
{
    // Set before BuildMenu, so the menu is built for a player who has not seen the tutorial.
    Profile().HasSeenTutorial = false;
    BuildMenu();
    RunFrames(30);
    EXPECT_EQ(Menu().CurrentSection(), Section::landing);
    EXPECT_FALSE(menu.landingManager->IsGone());
}

TEST_F(MainMenuFlow, ASecondPressOfTheLandingsPlayIsIgnored)
{
    BuildMenu();
    menu.landingManager->Hide();
    // Three frames are far fewer than the landing needs to go, so the second press falls inside
    // the first one's fade. A second travel would add another pair to left.
    RunFrames(3);
    menu.landingManager->Hide();
    RunFrames(75);
    EXPECT_EQ(left.size(), 1u) << "one travel to the level select";
    EXPECT_EQ(Menu().CurrentSection(), Section::levels);
}

TEST_F(MainMenuFlow, TheDailySectionWaitsForTheServerDateAndADateChangeDuringPlayRebuildsOnReturn)
{
    BuildMenu();
    OpenLevelSelect();
    Menu().GoToDaily();
    RunFrames(5);
    EXPECT_EQ(Menu().CurrentSection(), Section::levels) << "no date: the daily section stays closed";
    EXPECT_TRUE(Brindell::Zintar2::App::PopupManager::IsShown());
    // The popup is closed before the swipe. If it stayed open, the next check that a popup is
    // shown would pass on this one, whatever the swipe did.
    Brindell::Zintar2::App::PopupManager::Close(true);
    RunFrames(2);
    Menu().OnSwipe(Brindell::UI::EventSystems::SwipeDirection::Up);
    RunFrames(5);
    EXPECT_EQ(Menu().CurrentSection(), Section::levels) << "a swipe up meets the same closed door";
    EXPECT_TRUE(Brindell::Zintar2::App::PopupManager::IsShown());
    Brindell::Zintar2::App::PopupManager::Close(true);
    RunFrames(2);

    // From here the date is known: noon on 4 March. The change raised later, one second into 5
    // March, is therefore a new day.
    Brindell::Zintar2::App::ServerTimeUpdater::UpdateTimeFromInternet(true,
                                                                      Engine::DateTime{2026, 3, 4, 12, 0, 0});
    RunFrames(2);
    ASSERT_FALSE(menu.dailyLevelsManager->Items().empty()) << "the daily rows come once the date is known";
    ASSERT_NE(menu.dailyLevelsManager->SelectedLevel(), nullptr);
    EXPECT_NEAR(menu.dailyLevelsManager->SelectedLevel()->CubeTransform().GetPosition().z,
                menu.dailyLevelsManager->GetTransform().GetPosition().z, 1e-3f)
        << "the daily row stands at the front of its carousel, where the camera looks";
    Menu().GoToGame();
    RunFrames(60);
    ASSERT_EQ(Menu().CurrentSection(), Section::game);
    // Kept only to compare addresses. The same front pointer after the date change means the rows
    // were not replaced while the level is being played.
    const auto* rowBefore = menu.dailyLevelsManager->Items().front();
    // In the game section the change is only noted as pending. GoToLevels takes it up, so the flag
    // has to be true here and false shortly after the return.
    Menu().OnDateChangedCallback(Engine::DateTime{2026, 3, 5, 0, 0, 1});
    EXPECT_TRUE(Menu().IsDailyRebuildPending());
    EXPECT_EQ(menu.dailyLevelsManager->Items().front(), rowBefore) << "nothing is rebuilt under the level";
    Menu().GoToLevels();
    RunFrames(2);
    EXPECT_FALSE(Menu().IsDailyRebuildPending()) << "the put-off change is taken on the way back";
}

TEST_F(MainMenuFlow, AServerDateThatComesLateOpensTheDailySectionWhenItComes)
{
    // A date server that answers two seconds after each request, as a slow network would.
    ZtTest::LoopbackServer server;
    // The wait runs on the server's side, so the test can go on running frames meanwhile. The Date
    // header is all the handler sets in its answer.
    server.Server().Get("/",
                        [](const httplib::Request&, httplib::Response& _response)
                        {
                            std::this_thread::sleep_for(std::chrono::seconds(2));
                            _response.set_header("Date", "Wed, 04 Mar 2026 12:00:00 GMT");
                        });
    ASSERT_TRUE(server.Start());
    using Brindell::Productivity::InternetChecker;
    using Brindell::Zintar2::App::ServerTimeUpdater;
    // The address and the reachability are set before the updater starts, so the test relies on
    // the loopback server and not on the machine's own connection.
    InternetChecker::SetDomainNames({server.Url()});
    Engine::Device::OverrideInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);

    BuildMenu();
    ServerTimeUpdater::EnsureStarted();
    OpenLevelSelect();
    // Guards the case under test: if the date were already here, the refusal below would prove
    // nothing.
    ASSERT_FALSE(ServerTimeUpdater::ServerDateTime().has_value()) << "the answer is still on its way";
    Menu().GoToDaily();
    RunFrames(5);
    EXPECT_EQ(Menu().CurrentSection(), Section::levels);
    EXPECT_TRUE(Brindell::Zintar2::App::PopupManager::IsShown()) << "no date yet: no connection";
    Brindell::Zintar2::App::PopupManager::Close(true);

    // The server's delay passes in real time, which frames alone would outrun. 400 turns of at
    // least 10 ms give four seconds or more, twice the two-second delay, and the loop stops as
    // soon as the date arrives.
    for (int frame = 0; frame < 400 && !ServerTimeUpdater::ServerDateTime(); ++frame)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        RunFrames(1);
    }
    ASSERT_TRUE(ServerTimeUpdater::ServerDateTime().has_value());
    RunFrames(2);
    Menu().GoToDaily();
    RunFrames(60);
    EXPECT_EQ(Menu().CurrentSection(), Section::daily) << "the late date opened the daily section";
    EXPECT_FALSE(Brindell::Zintar2::App::PopupManager::IsShown());

    // These settings are static and would reach into later tests. They are undone while the server
    // still exists, since it is destroyed only when the test returns.
    ServerTimeUpdater::Reset();
    InternetChecker::SetDomainNames({});
    InternetChecker::ResetStatus();
    Engine::Device::ClearOverrides();
}

TEST_F(MainMenuFlow, TheRankingsOpenTheSelectedLevelsLeaderboardWithItsTimeSpan)
{
    auto fake = std::make_unique<ZtTest::FakeGamesService>();
    // Has to be set before the move below, which hands the fake to the service and leaves this
    // pointer null.
    fake->signedIn = true;
    Engine::Services::GamesService::SetCurrent(std::move(fake));
    BuildMenu();
    OpenLevelSelect();
    ASSERT_EQ(SelectedId(), "W1-1");
    Engine::LogCapture log;
    Menu().GoToRankings();
    EXPECT_TRUE(log.Contains("Showing leaderboard: zintar2.rush (TimeSpan: Weekly)"));
    // A level without a board asks the service for nothing.
    Menu().GotoNeighbourItem(+1);
    RunFrames(30);
    ASSERT_EQ(SelectedId(), "W1-2");
    // A fresh capture, so the line logged for W1-1 can't be taken for one about W1-2.
    Engine::LogCapture later;
    Menu().GoToRankings();
    EXPECT_FALSE(later.Contains("Showing leaderboard"));
    Engine::Services::GamesService::SetCurrent(nullptr);
}

TEST_F(MainMenuFlow, PlayStartsTheSocialNetworkAndListensForTheRegionCheck)
{
    // Initialisation is static state, so it is cleared first. Otherwise a network started by an
    // earlier test would break the check that building the menu alone doesn't start it.
    Engine::Services::SocialNetwork::Reset();
    BuildMenu();
    RunFrames(5);
    EXPECT_FALSE(Engine::Services::SocialNetwork::IsInitialized());
    menu.landingManager->Hide();
    RunFrames(2);
    EXPECT_TRUE(Engine::Services::SocialNetwork::IsInitialized()) << "Play starts the social network";
    EXPECT_FALSE(menu.landingManager->messageText->Element().ActiveSelf());
    // The consent flow has to ask the network for the player's region: the landing asks to wait.
    Brindell::Zintar2::App::PrivacyManager::OnceStartingRegionCheck().Raise();
    EXPECT_TRUE(menu.landingManager->messageText->Element().ActiveSelf());
    EXPECT_FALSE(menu.landingManager->playButton->ActiveSelf());
    Brindell::Zintar2::App::PrivacyManager::Reset();
    Engine::Services::SocialNetwork::Reset();
}

TEST_F(MainMenuFlow, WithTheTutorialTheLandingJumpsIntoPlayAQuarterOfASecondAfterPlay)
{
    Profile().HasSeenTutorial = false;
    BuildMenu();
    RunFrames(30);
    const double pressed = Engine::Time::unscaledTime;
    menu.landingManager->Hide();
    // Same scheme as for the fade above: negative until the game section is reached, with 60
    // frames as the limit. The accepted range is 0.20 to 0.30 seconds.
    double inGame = -1.0;
    for (int frame = 0; frame < 60 && inGame < 0.0; ++frame)
    {
        RunFrames(1);
        if (Menu().CurrentSection() == Section::game)
            inGame = Engine::Time::unscaledTime;
    }
    ASSERT_GE(inGame, 0.0);
    EXPECT_NEAR(inGame - pressed, 0.25, 0.05);
}

TEST_F(MainMenuFlow, EveryArrowPressCountsEvenWhileTheRowIsStillMoving)
{
    // Three presses a little faster than a move takes to settle: the row goes three cubes on, each press
    // taken once the row rests; pressed back the other way, it comes back as far.
    BuildMenu();
    // Nothing is won here, so the presses also move over locked cubes: locking stops play, not
    // selection.
    OpenLevelSelect();
    ASSERT_EQ(SelectedId(), "W1-1");
    for (int press = 0; press < 3; ++press)
    {
        Menu().GotoNeighbourItem(+1);
        RunFrames(9);
    }
    RunFrames(90);
    EXPECT_EQ(SelectedId(), "W1-4");
    // These two presses have no frame between them, so neither may be dropped: from W1-4 two steps
    // back give W1-2, while a lost press would end on W1-3.
    for (int press = 0; press < 2; ++press)
        Menu().GotoNeighbourItem(-1);
    RunFrames(90);
    EXPECT_EQ(SelectedId(), "W1-2");
}
