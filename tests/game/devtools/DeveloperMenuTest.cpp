// The game's developer menu: made and opened only in developer mode, its commands per platform group in
// their order, the sheet over the blur with its keys and lines, and what each command does to the live
// profile, the preferences, the leaderboards and the application.
#include "tests/brindell/Collections/Definitions/ContentScope.h"
#include "tests/engine/support/EngineFixture.h"
#include "tests/support/TempPreferences.h"

#include "brindell/Platforms/Runtime/AndroidBackButtonManager.h"
#include "brindell/Platforms/Runtime/PlatformEnvironment.h"
#include "brindell/UI/Runtime/EventSystems/AdvancedStandaloneInputModule.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/services/AdvertisingService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UISystem.h"
#include "game/app/KawaseBlurManager.h"
#include "game/app/LeaderboardManager.h"
#include "game/app/PopupManager.h"
#include "game/devtools/DebugShortcuts/DeveloperMode.h"
#include "game/devtools/Menu/DeveloperProfileCommands.h"
#include "game/devtools/Menu/ZT2DebugShortcuts.h"
#include "game/devtools/Overlays/FPSAndRAMCounterCanvas.h"
#include "game/frontend/results/MoneyManager.h"
#include "game/frontend/results/RewardScreensBuilder.h"
#include "game/levels/definitions/GameContentTypes.h"
#include "game/levels/settings/GlobalSettings.h"
#include "game/play/AutoPlayManager.h"
#include "game/profile/PlayerState.h"
#include "game/profile/PlayerStateManager.h"
#include "game/profile/SaveSystemConstants.h"

#include <gtest/gtest.h>

#include <filesystem>

using Brindell::DebugTools::DeveloperMode;
using Brindell::Platforms::Platform;
using Brindell::Platforms::PlatformEnvironment;
using Brindell::Zintar2::App::KawaseBlurManager;
using Brindell::Zintar2::App::PopupManager;
using Brindell::Zintar2::DevTools::DeveloperProfileCommands;
using Brindell::Zintar2::DevTools::ZT2DebugShortcuts;
using Brindell::Zintar2::SaveSystem::PlayerStateManager;

namespace
{
// An advertising service that only counts the identifier requests and gives one identifier.
class CountingAdvertisingService : public Engine::Services::AdvertisingService
{
  public:
    // The count is a reference to the test's own variable, because the service itself is handed
    // over to SetCurrent and is then out of the test's reach.
    explicit CountingAdvertisingService(int& _requests, std::string _identifier, std::string _error)
        : requests(_requests), identifier(std::move(_identifier)), error(std::move(_error))
    {
    }
    void SetRequestConfiguration(const Engine::Services::AdRequestConfiguration&) override {}
    void Initialize(std::function<void()>) override {}
    // The loaded callback is not called, so an advert asked for through this service stays
    // pending.
    void LoadFullScreenAd(Engine::Services::FullScreenAdFormat, const std::string&,
                          const Engine::Services::AdRequest&, FullScreenLoaded) override
    {
    }
    std::unique_ptr<Engine::Services::BannerView> CreateBanner(const std::string&, int, int) override
    {
        return nullptr;
    }
    // Answers inside the call, so a test sees the result without waiting. The identifier and the
    // error are passed on together, which lets a test check that an error wins over an identifier
    // that is present.
    void RequestAdvertisingIdentifier(AdvertisingIdAnswer _onAnswer) override
    {
        ++requests;
        _onAnswer(identifier, error);
    }

    int& requests;
    std::string identifier;
    std::string error;
};

// The lambda copies the platform, because the override keeps it after this function has returned.
void OverridePlatform(Platform _platform)
{
    PlatformEnvironment::Answers answers;
    answers.runningPlatform = [_platform] { return _platform; };
    PlatformEnvironment::Override(std::move(answers));
}

// Runs the menu on a headless application with its own preferences, content and log. The managers
// it touches are static, so they are reset on the way in and on the way out; a popup, a blur
// consumer or a profile left by one test would otherwise change the next.
class DeveloperMenu : public EngineFixture
{
  protected:
    DeveloperMenu() : content("devtools"), interfaceSystem(*application)
    {
        Brindell::Zintar2::Definitions::GameContentTypes::RegisterAll();
        interfaceSystem.Events().AddInputModule<Brindell::UI::EventSystems::AdvancedStandaloneInputModule>();
        PopupManager::Reset();
        KawaseBlurManager::Reset();
        // A fresh profile for each test, so counts, locks and owned collectibles start from known
        // values.
        PlayerStateManager::SetPlayerState(PlayerStateManager::CreateNewPlayerState());
        Brindell::Zintar2::Game::AutoPlayManager::debugShortcutEnabled = false;
    }
    ~DeveloperMenu() override
    {
        // The loop goes first, so that no further frame runs once the profile and the advertising
        // service below are taken away.
        loop.reset();
        PopupManager::Reset();
        KawaseBlurManager::Reset();
        PlatformEnvironment::ClearOverride();
        Engine::Services::AdvertisingService::SetCurrent(nullptr);
        PlayerStateManager::SetPlayerState(nullptr);
        Brindell::Zintar2::Game::AutoPlayManager::debugShortcutEnabled = false;
    }

    // The platform and developer mode have to be set before Build: it returns null while the mode
    // is off, and the platform decides which commands are listed. One frame then lets the new menu
    // start.
    ZT2DebugShortcuts* BuildMenu(Platform _platform = Platform::Linux)
    {
        OverridePlatform(_platform);
        DeveloperMode::SetOn(true);
        ZT2DebugShortcuts* menu = ZT2DebugShortcuts::Build(interfaceSystem);
        RunFrames(1);
        return menu;
    }
    Engine::HeadlessBackend& Backend()
    {
        // The cast relies on the fixture's application being made with the headless backend.
        return static_cast<Engine::HeadlessBackend&>(application->GetBackend());
    }
    // The keys go down in this order, one frame apart, and all come up together.
    void Keys(std::vector<Engine::Key> _keys)
    {
        for (Engine::Key key : _keys)
        {
            Engine::InputEvent down;
            down.type = Engine::InputEventType::KeyDown;
            down.key = key;
            down.time = Backend().NowSeconds();
            Backend().Enqueue(down);
            // A frame after each press keeps the earlier keys held when the next one goes down.
            // Tab then F12 is therefore seen as a chord, while a single key is an ordinary press.
            RunFrames(1);
        }
        for (Engine::Key key : _keys)
        {
            Engine::InputEvent up;
            up.type = Engine::InputEventType::KeyUp;
            up.key = key;
            up.time = Backend().NowSeconds();
            // The releases are queued together and handled by the one frame below, so the keys are
            // up again when the helper returns.
            Backend().Enqueue(up);
        }
        RunFrames(1);
    }
    // Reads the text a player would see on each button, in the order the menu collected them.
    static std::vector<std::string> ButtonNames(const ZT2DebugShortcuts& _menu)
    {
        std::vector<std::string> names;
        for (const Engine::UI::Button* button : _menu.CollectedButtons())
            names.push_back(button->Element().FindChild("Label")->GetComponent<Engine::UI::Label>()->Text());
        return names;
    }
    // Looks up by element name, where ButtonNames reads the label; in this menu both carry the
    // command's text. Gives null when the command is not offered on the platform.
    static Engine::UI::Button* ButtonNamed(const ZT2DebugShortcuts& _menu, const std::string& _name)
    {
        for (Engine::UI::Button* button : _menu.CollectedButtons())
            if (button->Element().name == _name)
                return button;
        return nullptr;
    }
    // Looked up at each call, so it follows a profile that is replaced during a test.
    static Brindell::Zintar2::SaveSystem::PlayerState& Profile()
    {
        return *PlayerStateManager::PlayerState();
    }

    // Members are destroyed in reverse order, so the interface goes before the content and the
    // preferences.
    ZtTest::TempPreferences preferences;
    ZtTest::ContentScope content;
    Engine::UI::UISystem interfaceSystem;
    Engine::LogCapture log;
};

// The order is part of what is tested: the list is compared with the buttons as a whole, and the
// focus test uses positions in it, such as index 3 for "Toggle Forced Ads".
const std::vector<std::string> EVERY_PLATFORM_COMMAND = {
    "Toggle FPS/RAM Counter",
    "Reset Daily Reward",
    "Trigger Rating Popup",
    "Toggle Forced Ads",
    "Toggle Selected Level Lock Status",
    "Toggle Selected Level Gold Status",
    "Unlock All Levels",
    "Unlock All Worlds",
    "Show Current Level Seed",
    "Toggle Autoplay (1st Star)",
    "Unlock All Collectibles",
    "Add 1000 Diamonds",
    "Toggle Selected Collectible",
    "Reset Save And Quit",
    "Post Leaderboard Score",
    "Get Leaderboard Score",
    "Disable Firebase Group",
};
} // namespace

// Two stages: with the mode off no menu can be built and F1 finds nothing to open; then a menu
// that was built while the mode was on must stop answering as soon as it is off.
TEST_F(DeveloperMenu, NothingIsMadeOrAuthorisedOutsideDeveloperMode)
{
    EXPECT_FALSE(DeveloperMode::IsOn()) << "off by default";
    EXPECT_EQ(ZT2DebugShortcuts::Build(interfaceSystem), nullptr);
    Keys({Engine::Key::F1});
    EXPECT_FALSE(ZT2DebugShortcuts::IsSheetShown());

    // A menu made in developer mode answers nothing once the mode is off: no key, no host screen.
    ZT2DebugShortcuts* menu = BuildMenu();
    ASSERT_NE(menu, nullptr);
    // Switched off after the menu exists, so the refusals below come from checks made at each call
    // and not from Build.
    DeveloperMode::SetOn(false);
    Keys({Engine::Key::F1});
    Keys({Engine::Key::Tab, Engine::Key::F12});
    // The direct calls go round the keys, so they show that the mode is checked in the menu itself
    // as well.
    menu->ForceActivate();
    menu->ShowShortcuts();
    EXPECT_FALSE(ZT2DebugShortcuts::IsActive());
    EXPECT_FALSE(menu->IsDebugAuthorized());
    EXPECT_FALSE(ZT2DebugShortcuts::IsSheetShown());
    EXPECT_TRUE(log.Contains("developer mode is off"));
}

TEST_F(DeveloperMenu, EachPlatformGroupListsItsCommandsInOrderInOnePanel)
{
    struct Case
    {
        Platform platform;
        std::vector<std::string> commands;
    };
    // The phone list is the common list with the two remote groups added at its end.
    std::vector<std::string> phone = EVERY_PLATFORM_COMMAND;
    phone.push_back("Firebase: FastRooms");
    phone.push_back("Firebase: Generous");
    const std::vector<Case> cases = {
        // A developer launch on a desktop offers what the development platforms offer.
        {Platform::Linux, EVERY_PLATFORM_COMMAND},
        {Platform::WindowsEditor, EVERY_PLATFORM_COMMAND},
        {Platform::Android, phone},
        {Platform::XboxOne, {}},
    };
    // Each platform gets its own menu, since the commands are gathered when the menu is built.
    for (const Case& c : cases)
    {
        ZT2DebugShortcuts* menu = BuildMenu(c.platform);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(ButtonNames(*menu), c.commands) << static_cast<int>(c.platform);
        // A platform without commands may have no panel at all, which is why this is an upper
        // bound and not an exact count.
        EXPECT_LE(menu->shortcutListsHolder->GetTransform().GetChildCount(), 1) << "one panel at most";
        // Removed at once, not at the end of a frame, so the next menu is built without this one
        // in the scene.
        Engine::Object::DestroyImmediate(&menu->GetGameObject());
        RunFrames(1);
    }
}

TEST_F(DeveloperMenu, F1OpensTheSheetOverTheBlurAndTheBackButtonClosesIt)
{
    // Both answers are empty. No identifier and no error is still a valid answer, and the sheet
    // shows it as "none".
    int requests = 0;
    Engine::Services::AdvertisingService::SetCurrent(
        std::make_unique<CountingAdvertisingService>(requests, std::string(), std::string()));
    ZT2DebugShortcuts* menu = BuildMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->IsShown());
    EXPECT_FALSE(ZT2DebugShortcuts::IsActive()) << "every launch starts inactive";
    // The show button stands for a menu that is on with its sheet closed, so it is hidden now and
    // appears once the sheet has been opened and closed.
    EXPECT_FALSE(menu->showShortcutsButton->ActiveSelf());
    EXPECT_FALSE(menu->advertisingIdText->Element().ActiveSelf());

    Keys({Engine::Key::F1});
    EXPECT_TRUE(ZT2DebugShortcuts::IsSheetShown());
    EXPECT_TRUE(ZT2DebugShortcuts::IsActive());
    EXPECT_EQ(menu->mainContainer->alpha, 1.0f);
    EXPECT_TRUE(menu->mainContainer->blocksRaycasts);
    EXPECT_FALSE(menu->showShortcutsButton->ActiveSelf()) << "the sheet hides its show button";
    // A reference to the live list, so the search after closing sees the menu gone without
    // fetching the list again.
    const auto& blurred = KawaseBlurManager::Consumers();
    EXPECT_NE(std::find(blurred.begin(), blurred.end(), menu), blurred.end());
    const auto& backStack = Brindell::Platforms::AndroidBackButtonManager::RegisteredConsumers();
    // The last consumer registered is the newest one, so the open sheet has to be at the back of
    // the list.
    EXPECT_EQ(backStack.back(), menu);
    EXPECT_TRUE(menu->advertisingIdText->Element().ActiveSelf());
    EXPECT_EQ(menu->advertisingIdText->Text(), "ADID/IDFA: none");
    EXPECT_EQ(menu->firebaseGroupText->Text(), "Firebase Group: reference");

    // True means the press was used by the sheet, so it goes no further.
    EXPECT_TRUE(menu->HandleAndroidBackButtonPressed());
    EXPECT_FALSE(menu->IsShown());
    EXPECT_EQ(menu->mainContainer->alpha, 0.0f);
    EXPECT_EQ(std::find(blurred.begin(), blurred.end(), menu), blurred.end());
    EXPECT_TRUE(menu->showShortcutsButton->ActiveSelf()) << "the menu is still on";

    // The show button and F1 open it again; the identifier was asked for once.
    menu->showShortcutsButton->GetComponent<Engine::UI::Button>()->onClick.Raise();
    EXPECT_TRUE(menu->IsShown());
    Keys({Engine::Key::F1});
    EXPECT_FALSE(menu->IsShown());
    Keys({Engine::Key::F1});
    EXPECT_TRUE(menu->IsShown());
    // The sheet has been opened three times by now, by F1, by its button and by F1 again, and the
    // answer to the first request was reused.
    EXPECT_EQ(requests, 1);

    // The engine's chord switches the whole menu off, its show button with it.
    Keys({Engine::Key::Tab, Engine::Key::F12});
    EXPECT_FALSE(menu->IsShown());
    EXPECT_FALSE(ZT2DebugShortcuts::IsActive());
    EXPECT_FALSE(menu->showShortcutsButton->ActiveSelf());
}

TEST_F(DeveloperMenu, AnIdentifierAnswerWithAnErrorLeavesItsLineHidden)
{
    int requests = 0;
    // An identifier and an error come together. The error decides: the line stays hidden and the
    // identifier appears nowhere in the log.
    Engine::Services::AdvertisingService::SetCurrent(
        std::make_unique<CountingAdvertisingService>(requests, "id-1", "limited ad tracking"));
    ZT2DebugShortcuts* menu = BuildMenu();
    Keys({Engine::Key::F1});
    EXPECT_EQ(requests, 1);
    EXPECT_FALSE(menu->advertisingIdText->Element().ActiveSelf());
    EXPECT_FALSE(log.Contains("id-1")) << "the identifier is never logged";
}

TEST_F(DeveloperMenu, ACommandRunsFromItsButtonOrTheKeysAndClosesTheSheet)
{
    ZT2DebugShortcuts* menu = BuildMenu();
    Keys({Engine::Key::F1});
    EXPECT_EQ(menu->forcedAdsText->Text(), "Forced Ads: False");
    // Fetched while the sheet is open and raised directly, which stands for a click without
    // needing the button's position.
    Engine::UI::Button* forcedAds = ButtonNamed(*menu, "Toggle Forced Ads");
    ASSERT_NE(forcedAds, nullptr);
    forcedAds->onClick.Raise();
    EXPECT_FALSE(menu->IsShown());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(ZT2DebugShortcuts::FORCED_ADS_PREFNAME), 1);
    // The preference changes within the command, but the line that shows it is refreshed on the
    // next frame.
    RunFrames(1);
    EXPECT_EQ(menu->forcedAdsText->Text(), "Forced Ads: True");

    // Open, the first command has the focus; Right and Left move it along a row, Down by a whole row.
    Keys({Engine::Key::F1});
    // Gives an empty name when nothing has the focus, so a lost focus fails the comparison instead
    // of crashing the test.
    auto focusedName = [this]
    {
        const Engine::UI::UIElement* focused = interfaceSystem.Events().currentSelectedGameObject();
        return focused != nullptr ? focused->name : std::string();
    };
    EXPECT_EQ(focusedName(), "Toggle FPS/RAM Counter");
    Keys({Engine::Key::Right});
    Keys({Engine::Key::Right});
    Keys({Engine::Key::Left});
    EXPECT_EQ(focusedName(), "Reset Daily Reward");
    Keys({Engine::Key::Left});
    Keys({Engine::Key::Down});
    // The column count depends on the layout, so the test reads it. Down from the first command
    // must land on the command at that index, the first of the second row.
    const int columns = menu->buttonColumns;
    ASSERT_GE(columns, 2);
    EXPECT_EQ(focusedName(), EVERY_PLATFORM_COMMAND[static_cast<std::size_t>(columns)]);
    // Walks on from that position to index 3. With two columns Down lands on 2 and one Right is
    // needed; with three it lands on 3 and the loop does nothing. A wider grid would land past the
    // command, so the test holds for two or three columns.
    for (int step = columns; step < 3; ++step)
        Keys({Engine::Key::Right});
    EXPECT_EQ(focusedName(), "Toggle Forced Ads");
    // Return runs the focused command just as a click does.
    Keys({Engine::Key::Return});
    EXPECT_FALSE(menu->IsShown());
    // Turning forced ads off removes the preference instead of storing 0, so the key itself has to
    // be gone.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(ZT2DebugShortcuts::FORCED_ADS_PREFNAME)) << "toggled twice";
    RunFrames(1);
    EXPECT_EQ(menu->forcedAdsText->Text(), "Forced Ads: False");
}

TEST_F(DeveloperMenu, TheGoldToggleGildsWithoutATimeThenClearsThroughTheRecordItMade)
{
    using GoldToggle = DeveloperProfileCommands::GoldToggle;
    // A known total that gilding and clearing must leave untouched, since no time was really
    // played.
    Profile().TotalPlayedTime = 120.0f;
    ASSERT_TRUE(Profile().IsLevelUnlocked("L1-1"));
    Brindell::Zintar2::SaveSystem::LevelProgression record;
    // There is no record yet, so the first toggle has to create one and the second has to work on
    // that same record.
    ASSERT_FALSE(Profile().TryGetProgressionForLevel("L1-1", record));

    EXPECT_EQ(DeveloperProfileCommands::ToggleLevelGold("L1-1"), GoldToggle::Gilded);
    ASSERT_TRUE(Profile().TryGetProgressionForLevel("L1-1", record));
    EXPECT_TRUE(record.gold);
    EXPECT_EQ(record.playCount, 1);
    EXPECT_EQ(record.bestTimeSeconds, 0.0f) << "no time was played";
    EXPECT_EQ(Profile().TotalPlayedTime, 120.0f);
    EXPECT_FALSE(Profile().isDirty) << "saved";

    // Clearing takes only the gold: the record and its play count of 1 stay.
    EXPECT_EQ(DeveloperProfileCommands::ToggleLevelGold("L1-1"), GoldToggle::Cleared);
    ASSERT_TRUE(Profile().TryGetProgressionForLevel("L1-1", record));
    EXPECT_FALSE(record.gold);
    EXPECT_EQ(record.playCount, 1);
    EXPECT_EQ(Profile().TotalPlayedTime, 120.0f);

    // A locked level is left alone.
    EXPECT_EQ(DeveloperProfileCommands::ToggleLevelGold("L2-2"), GoldToggle::Refused);
    EXPECT_FALSE(Profile().TryGetProgressionForLevel("L2-2", record));
}

TEST_F(DeveloperMenu, LevelLocksToggleAndALockedLevelLosesItsRecord)
{
    // Gilded first so that the level has a record for the lock to remove.
    DeveloperProfileCommands::ToggleLevelGold("L1-1");
    // The answer is the new state, false for locked and true for unlocked. Comparing with a filled
    // optional keeps a locked level apart from no answer at all.
    EXPECT_EQ(DeveloperProfileCommands::ToggleLevelLock("L1-1"), std::optional<bool>(false));
    Brindell::Zintar2::SaveSystem::LevelProgression record;
    EXPECT_FALSE(Profile().TryGetProgressionForLevel("L1-1", record));
    EXPECT_FALSE(Profile().IsLevelUnlocked("L1-1"));
    EXPECT_EQ(DeveloperProfileCommands::ToggleLevelLock("L1-1"), std::optional<bool>(true));
    EXPECT_TRUE(Profile().IsLevelUnlocked("L1-1"));
    EXPECT_FALSE(Profile().isDirty);
}

TEST_F(DeveloperMenu, UnlockingEverythingQuitsOnlyWhenSomethingWasLocked)
{
    struct Case
    {
        const char* command;
        std::vector<std::string> unlocked;
        std::string done;
        std::string already;
    };
    // Unlocking the worlds opens only the first level of each, L1-1 and L2-1, while unlocking the
    // levels opens all four.
    const std::vector<Case> cases = {
        {"Unlock All Worlds",
         {"L1-1", "L2-1"},
         "All worlds have been unlocked.\nHowever, you have to relaunch the app to apply the modification.",
         "All worlds were already unlocked."},
        {"Unlock All Levels",
         {"L1-1", "L1-2", "L2-1", "L2-2"},
         "All levels have been unlocked.\nHowever, you have to relaunch the app to apply the modification.",
         "All levels were already unlocked."},
    };
    ZT2DebugShortcuts* menu = BuildMenu();
    // With everything open: only the popup, no quit.
    DeveloperProfileCommands::UnlockAllLevels();
    for (const Case& c : cases)
    {
        Keys({Engine::Key::F1});
        ButtonNamed(*menu, c.command)->onClick.Raise();
        ASSERT_TRUE(PopupManager::IsShown()) << c.command;
        EXPECT_EQ(PopupManager::Current()->description, c.already);
        PopupManager::Close(true);
        EXPECT_FALSE(application->IsQuitRequested());
    }
    for (const Case& c : cases)
    {
        // Locked again for each case, because the command of the case before has opened some of
        // them. L1-1 stays open throughout.
        for (const char* level : {"L1-2", "L2-1", "L2-2"})
            Profile().LockLevel(level);
        Keys({Engine::Key::F1});
        ButtonNamed(*menu, c.command)->onClick.Raise();
        ASSERT_TRUE(PopupManager::IsShown()) << c.command;
        EXPECT_EQ(PopupManager::Current()->title, "Confirmation");
        EXPECT_EQ(PopupManager::Current()->okLabel, "Understood!");
        EXPECT_EQ(PopupManager::Current()->description, c.done);
        for (const std::string& level : c.unlocked)
            EXPECT_TRUE(Profile().IsLevelUnlocked(level)) << level;
        // The size of 2 picks out the worlds case, where the second level of the second world must
        // stay locked.
        EXPECT_FALSE(Profile().IsLevelUnlocked("L2-2") && c.unlocked.size() == 2) << "only first levels";
        EXPECT_FALSE(Profile().isDirty);
        // Checked for the first case only: the quit request stays set once made, so in the second
        // case it is already there before the popup closes.
        if (&c == &cases.front())
        {
            EXPECT_FALSE(application->IsQuitRequested()) << "not before the popup closes";
        }
        PopupManager::Close(true);
        EXPECT_TRUE(application->IsQuitRequested());
    }
}

TEST_F(DeveloperMenu, CollectiblesAreUnlockedAtNoCostAndGivenBack)
{
    Profile().Diamonds = 10;
    // Returns only the collectibles that were newly acquired, which is why the one owned from the
    // start is missing.
    const std::vector<std::string> acquired = DeveloperProfileCommands::UnlockAllCollectibles();
    EXPECT_EQ(acquired, (std::vector<std::string>{"char_b", "char_c"})) << "char_a is owned from the start";
    EXPECT_EQ(Profile().Diamonds, 10);
    // True says that the toggle changed something, in either direction: the first call gives
    // char_b back, the second unlocks it again, both without touching the diamonds.
    EXPECT_TRUE(DeveloperProfileCommands::ToggleCollectible("char_b"));
    EXPECT_FALSE(Profile().IsOwningCollectible("char_b"));
    EXPECT_TRUE(DeveloperProfileCommands::ToggleCollectible("char_b"));
    EXPECT_TRUE(Profile().IsOwningCollectible("char_b"));
    EXPECT_EQ(Profile().Diamonds, 10);
}

TEST_F(DeveloperMenu, LeaderboardCommandsGiveTheSignedOutAnswersOverAValidTimeSpan)
{
    struct Case
    {
        Platform platform;
        std::string board;
    };
    // The board's name depends on the platform, and the one for Android has a suffix of its own.
    for (const Case& c : {Case{Platform::Linux, "zintar2.developer.test"},
                          Case{Platform::Android, "zintar2.developer.test.android"}})
    {
        OverridePlatform(c.platform);
        // Emptied for each platform, since the callback messages are the same for both and would
        // otherwise be found from the case before.
        log.Clear();
        ZT2DebugShortcuts::PostLeaderboardScore();
        ZT2DebugShortcuts::GetLeaderboardScore();
        EXPECT_TRUE(log.Contains("Post score to leaderboard " + c.board + "..."));
        // Nobody is signed in here, so posting reports failure and the score comes back as 0 - 0,
        // without an error in the log.
        EXPECT_TRUE(log.Contains("Post Leaderboard Score callback: False"));
        EXPECT_TRUE(log.Contains("Getting score from leaderboard " + c.board + "..."));
        EXPECT_TRUE(log.Contains("Get Leaderboard Scores: False (0 - 0)"));
        EXPECT_TRUE(log.Errors().empty());
    }
    // A span the service does not know is refused, not sent.
    bool answered = false;
    // The value 0 is forced into the enumeration to stand for an unknown span. The callback must
    // still be called, with failure: the flag is set only by such an answer.
    Brindell::Zintar2::App::LeaderboardManager::GetScores(
        "board", static_cast<Brindell::Zintar2::App::LeaderboardTimeSpan>(0),
        [&](bool _success, const auto&) { answered = !_success; });
    EXPECT_TRUE(answered);
    EXPECT_TRUE(log.Contains("is not a time span of the games service"));
}

TEST_F(DeveloperMenu, ResetSaveAndQuitStartsANewProfileAndForgetsTheConsentAndTheSelections)
{
    Profile().Diamonds = 500;
    // Every preference that the reset names is set first, so that finding it absent afterwards
    // proves its removal.
    for (const std::string& name : DeveloperProfileCommands::ResetPreferenceNames())
        Engine::PlayerPrefs::SetInt(name, 1);
    // A preference outside that list, which has to survive.
    Engine::PlayerPrefs::SetInt("mutedMusic", 1);
    ZT2DebugShortcuts::ResetSaveAndQuit();
    // Saving may still be running when the command returns, so the test waits before it looks for
    // the file.
    PlayerStateManager::WaitForSaves();
    EXPECT_EQ(Profile().Diamonds, 0);
    EXPECT_TRUE(
        std::filesystem::exists(Brindell::Zintar2::SaveSystem::SaveSystemConstants::PlayerStateFilePath()));
    for (const std::string& name : DeveloperProfileCommands::ResetPreferenceNames())
        EXPECT_FALSE(Engine::PlayerPrefs::HasKey(name)) << name;
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("mutedMusic"), 1) << "the player's own settings stay";
    EXPECT_TRUE(application->IsQuitRequested());
}

TEST_F(DeveloperMenu, RemoteGroupsOverlayMetaAndAutoplaySwitches)
{
    // Android, because the remote group commands are not listed on the desktop platforms.
    ZT2DebugShortcuts* menu = BuildMenu(Platform::Android);
    const std::string overrides(Brindell::Zintar2::Settings::GlobalSettings::PREFNAME_OVERRIDE_VALUES);
    // The button is raised without opening the sheet: the commands do not depend on it being
    // shown.
    ButtonNamed(*menu, "Firebase: Generous")->onClick.Raise();
    EXPECT_NE(Engine::PlayerPrefs::GetString(overrides).find("Generous"), std::string::npos);
    ButtonNamed(*menu, "Disable Firebase Group")->onClick.Raise();
    // Disabling the group removes the whole preference, so no empty override is left behind.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(overrides));

    ASSERT_NE(menu->fpsAndRamCounter, nullptr);
    EXPECT_FALSE(menu->fpsAndRamCounter->IsEnabled());
    ButtonNamed(*menu, "Toggle FPS/RAM Counter")->onClick.Raise();
    EXPECT_TRUE(menu->fpsAndRamCounter->IsEnabled());
    EXPECT_TRUE(menu->fpsAndRamCounter->container->IsActiveSelf());
    // The counter writes its text while frames run, so one is needed before the label is read.
    RunFrames(1);
    EXPECT_NE(menu->fpsAndRamCounter->infoText->Text().find("Memory: "), std::string::npos);

    ButtonNamed(*menu, "Toggle Autoplay (1st Star)")->onClick.Raise();
    EXPECT_TRUE(Brindell::Zintar2::Game::AutoPlayManager::debugShortcutEnabled);

    Profile().HasSeenTutorial = true;
    int balance = 0;
    // The reward is claimed first, so CanTryDailyReward is false and the reset has something to
    // undo.
    Profile().CommitDailyReward(5, balance);
    ASSERT_FALSE(Profile().CanTryDailyReward());
    ButtonNamed(*menu, "Reset Daily Reward")->onClick.Raise();
    ASSERT_TRUE(PopupManager::IsShown());
    EXPECT_EQ(PopupManager::Current()->description, "The daily reward has been reset.\nHowever, you have to "
                                                    "relaunch the app to trigger the attribution.");
    EXPECT_TRUE(Profile().CanTryDailyReward());
}

TEST_F(DeveloperMenu, TheDevButtonLeavesTheDiamondCounterClearInEveryWindowShape)
{
    // The diamonds' canvas over the menu, as the game has it.
    Engine::UI::Canvas& diamonds = interfaceSystem.AddCanvas("Diamonds", 20);
    Engine::GameObject* host = Engine::GameObject::Create("Rewards");
    Brindell::Zintar2::FrontEnd::MoneyManager* money =
        Brindell::Zintar2::FrontEnd::RewardScreensBuilder::BuildMoney(diamonds.Root(), *host);
    ASSERT_NE(money, nullptr);
    ZT2DebugShortcuts* menu = BuildMenu();
    ASSERT_NE(menu, nullptr);
    Keys({Engine::Key::F1});
    // The DEV button shows only while the menu is on with its sheet closed, so the sheet is opened
    // and then closed with the back button.
    ASSERT_TRUE(menu->HandleAndroidBackButtonPressed());
    for (const auto& [width, height] :
         std::vector<std::pair<int, int>>{{1280, 720}, {720, 1280}, {1920, 1080}})
    {
        Engine::ScreenInfo screen;
        screen.width = width;
        screen.height = height;
        Backend().SetScreen(screen);
        // Lets the layout follow the new window size before the rectangles are read.
        RunFrames(2);
        // A hidden button could pass the comparison below without proving anything, so it must be
        // visible first.
        ASSERT_TRUE(menu->showShortcutsButton->ActiveInHierarchy());
        const Engine::UI::Rect dev = menu->showShortcutsButton->WorldRect();
        const Engine::UI::Rect counter = money->counterContainer->Element().WorldRect();
        // Two rectangles are apart when one ends before the other begins on at least one axis.
        // Edges that just touch count as apart.
        const bool apart = dev.Max().x <= counter.min.x || counter.Max().x <= dev.min.x ||
                           dev.Max().y <= counter.min.y || counter.Max().y <= dev.min.y;
        EXPECT_TRUE(apart) << screen.width << "x" << screen.height;
        // Still in the window's top right.
        EXPECT_GT(dev.Center().x, static_cast<float>(screen.width) * 0.5f);
        // The y axis points up, so the upper half of the window has the larger values.
        EXPECT_GT(dev.Center().y, static_cast<float>(screen.height) * 0.5f);
    }
}
