// The developer commands, in the order the panel lists them. Each works on the live profile and content;
// one whose precondition fails (no profile, wrong section, nothing selected) does nothing and shows
// nothing.
#include "game/devtools/Menu/ZT2DebugShortcuts.h"

#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "brindell/Platforms/Runtime/PlatformEnvironment.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/app/LeaderboardManager.h"
#include "game/app/PopupManager.h"
#include "game/app/RatingPopupManager.h"
#include "game/app/collectibles/AbstractCollectible.h"
#include "game/devtools/Menu/DeveloperProfileCommands.h"
#include "game/devtools/Overlays/FPSAndRAMCounterCanvas.h"
#include "game/frontend/ButtonsManager.h"
#include "game/frontend/LevelViz.h"
#include "game/frontend/LevelsManager.h"
#include "game/frontend/MaingroundManager.h"
#include "game/frontend/collections/CollectionsManager.h"
#include "game/frontend/results/MoneyManager.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/settings/GlobalSettings.h"
#include "game/levels/settings/GlobalSettingsManager.h"
#include "game/play/AutoPlayManager.h"
#include "game/play/GameManager.h"
#include "game/profile/PlayerState.h"
#include "game/profile/PlayerStateManager.h"

namespace Brindell::Zintar2::DevTools
{
namespace
{
using Platforms::PlatformGroup;
using SaveSystem::PlayerStateManager;

// Offered on phones and on the development platforms.
constexpr auto MOBILE_AND_OTHER = static_cast<PlatformGroup>(static_cast<int>(PlatformGroup::Mobile) |
                                                             static_cast<int>(PlatformGroup::Other));

// The confirmation popup of the commands, with its one button.
void ShowConfirmation(std::string _text, std::function<void(bool)> _onClosed = nullptr)
{
    // The popup is filled and moved into PopupManager, so nothing here survives the call. With no
    // handler given, onClosed is empty and closing the popup has no further effect from this side.
    App::PopupManager::Popup popup;
    popup.title = "Confirmation";
    popup.description = std::move(_text);
    popup.okLabel = "Understood!";
    popup.pause = false;
    popup.withBlurredBackground = true;
    popup.onClosed = std::move(_onClosed);
    App::PopupManager::Show(std::move(popup));
}

// Does nothing when no application is current, so commands can end with it unconditionally.
void Quit()
{
    if (Engine::Application* application = Engine::Application::Current())
        application->Quit();
}

// Spells a result for the log lines of the two leaderboard callbacks.
std::string TrueOrFalse(bool _value)
{
    return _value ? "True" : "False";
}
} // namespace

void ZT2DebugShortcuts::FillShortcutList()
{
    using DebugTools::Shortcut;
    // Appends one entry to the menu's list, so the order of the calls below is the order of the
    // commands. Leaving out the last argument offers the command on MOBILE_AND_OTHER.
    auto add = [this](const char* _category, std::string _name, std::function<void()> _action,
                      PlatformGroup _groups = MOBILE_AND_OTHER)
    {
        // Commands differ only in category, name, action and platform groups; the other arguments
        // are the same for each.
        shortcuts.emplace_back(std::string(_category), std::move(_name), std::move(_action), nullptr, nullptr,
                               _groups, -1.0f, std::vector<Engine::Key>{});
    };
    // Actions that need the menu capture its raw pointer, so they may run only while the menu
    // lives; those with an empty capture call static methods. The category strings must match the
    // keys of CategoryColour in the view, or the button falls back to grey.
    add("Meta", "Toggle FPS/RAM Counter", [this] { ToggleFpsAndRamCounter(); });
    add("Meta", "Reset Daily Reward", [this] { ResetDailyReward(); });
    add("Meta", "Trigger Rating Popup", [this] { TriggerRatingPopup(); });
    add("Meta", "Toggle Forced Ads", [] { ToggleForcedAds(); });
    add("Levels", "Toggle Selected Level Lock Status", [this] { ToggleSelectedLevelLockStatus(); });
    add("Levels", "Toggle Selected Level Gold Status", [this] { ToggleSelectedLevelGoldStatus(); });
    add("Levels", "Unlock All Levels", [this] { UnlockAllLevels(); });
    add("Levels", "Unlock All Worlds", [this] { UnlockAllWorlds(); });
    add("Levels", "Show Current Level Seed", [this] { ShowCurrentLevelSeed(); });
    add("Levels", "Toggle Autoplay (1st Star)", [] { ToggleAutoplay(); });
    add("Collectibles", "Unlock All Collectibles", [this] { UnlockAllCollectibles(); });
    // The amount is written twice, in the name and in the argument; change both together.
    add("Collectibles", "Add 1000 Diamonds", [this] { AddDiamonds(1000); });
    add("Collectibles", "Toggle Selected Collectible", [this] { ToggleSelectedCollectible(); });
    add("Save", "Reset Save And Quit", [] { ResetSaveAndQuit(); });
    add("Leaderboard", "Post Leaderboard Score", [] { PostLeaderboardScore(); });
    add("Leaderboard", "Get Leaderboard Score", [] { GetLeaderboardScore(); });
    add("Firebase", "Disable Firebase Group", [] { DisableFirebaseGroup(); });
    const Settings::GlobalSettings* settings = Settings::GlobalSettingsManager::Configuration();
    // One more command per override group, offered on mobile only. Missing settings or an empty
    // optional add none, leaving just the disable command above. A group "B" gives a button
    // "Firebase: B" whose action passes plain "B". Each action copies its group, because the
    // loop's reference is gone by the time the button is pressed.
    if (const auto groups = settings != nullptr ? settings->GetOverrideGroups() : std::nullopt)
        for (const std::string& group : *groups)
            add(
                "Firebase", "Firebase: " + group, [group] { SetFirebaseGroup(group); },
                PlatformGroup::Mobile);
}

// Goes through SetEnabled rather than switching an object off, because that call also clears the
// text and switches the container. Without a counter the command has no effect.
void ZT2DebugShortcuts::ToggleFpsAndRamCounter()
{
    if (FPSAndRAMCounterCanvas* counter = FindFpsAndRamCounter())
        counter->SetEnabled(!counter->IsEnabled());
}

void ZT2DebugShortcuts::ResetDailyReward()
{
    SaveSystem::PlayerState* profile = PlayerStateManager::PlayerState();
    if (profile == nullptr)
        return;
    // The popup follows the reset, so it appears only when there was a profile to change. It gets
    // no close handler: unlike the unlock commands, this one leaves the relaunch to the user.
    profile->ResetDailyDate();
    ShowConfirmation("The daily reward has been reset.\nHowever, you have to relaunch the app to trigger the "
                     "attribution.");
}

void ZT2DebugShortcuts::TriggerRatingPopup()
{
    // From its first question, whatever the prompt's own trigger says.
    App::RatingPopupManager::Show();
}

void ZT2DebugShortcuts::ToggleForcedAds()
{
    // The presence of the key is the state here, not its value: a present key is deleted and an
    // absent one is written as 1. Writing 0 instead of deleting would still count as on at the
    // next press.
    if (Engine::PlayerPrefs::HasKey(FORCED_ADS_PREFNAME))
        Engine::PlayerPrefs::DeleteKey(FORCED_ADS_PREFNAME);
    else
        Engine::PlayerPrefs::SetInt(FORCED_ADS_PREFNAME, 1);
}

// The common gate of the two level toggles. It returns null when there is no mainground, another
// section is in front, there is no levels manager or nothing is selected, so callers need a single
// null test.
FrontEnd::LevelViz* ZT2DebugShortcuts::SelectedLevelInLevelsSection()
{
    const FrontEnd::MaingroundManager* mainground = FrontEnd::MaingroundManager::Instance();
    if (mainground == nullptr || mainground->CurrentSection() != FrontEnd::Section::levels)
        return nullptr;
    // Looked up after the section test, so that a level still selected behind another section is
    // not changed unseen.
    FrontEnd::LevelsManager* levels = FindLevelsManager();
    return levels != nullptr ? levels->SelectedLevel() : nullptr;
}

// The main button takes a collectible or a level. The level commands fill the second argument and
// leave the first null; the collectible commands do the reverse.
void ZT2DebugShortcuts::RefreshMainButton(const FrontEnd::LevelViz* _level)
{
    if (FrontEnd::ButtonsManager* buttons = FrontEnd::ButtonsManager::Instance())
        buttons->UpdateMainButton(nullptr, _level);
}

void ZT2DebugShortcuts::ToggleSelectedLevelLockStatus()
{
    // The order is profile, then view, then main button: the view follows what the profile
    // answered, and the button is refreshed from a level already in its new state. The id comes
    // from a qualified call, which runs LevelDefinition's own GameId even if the object's class
    // overrides it.
    FrontEnd::LevelViz* level = SelectedLevelInLevelsSection();
    if (level == nullptr || level->BaseDefinition() == nullptr)
        return;
    // The unlock is recorded under the authored level's id (a daily cube shows a dated copy of it).
    const std::optional<bool> unlocked = DeveloperProfileCommands::ToggleLevelLock(
        level->BaseDefinition()->Definitions::LevelDefinition::GameId());
    // Empty means the toggle was not made, and the screen stays as it is. False is a real answer,
    // the level now being locked, so the optional is tested before its value.
    if (!unlocked)
        return;
    if (*unlocked)
        level->Unlock(nullptr);
    else
        level->Lock(nullptr);
    RefreshMainButton(level);
}

void ZT2DebugShortcuts::ToggleSelectedLevelGoldStatus()
{
    FrontEnd::LevelViz* level = SelectedLevelInLevelsSection();
    // A locked level is left out, so gold can be toggled only on an unlocked one. The id below is
    // taken from Definition(), whereas the lock command uses BaseDefinition().
    if (level == nullptr || level->Definition() == nullptr || !level->IsUnlocked())
        return;
    // The profile decides and the view copies its answer: Cleared returns the level to normal and
    // Gilded turns it gold.
    switch (DeveloperProfileCommands::ToggleLevelGold(level->Definition()->GameId()))
    {
    case DeveloperProfileCommands::GoldToggle::Cleared:
        level->SetToNormal();
        break;
    case DeveloperProfileCommands::GoldToggle::Gilded:
        level->SetToGold(nullptr);
        break;
    // Nothing changed, so this returns before the button refresh that the other two cases reach.
    case DeveloperProfileCommands::GoldToggle::Refused:
        return;
    }
    RefreshMainButton(level);
}

void ZT2DebugShortcuts::UnlockAllLevels()
{
    // Tested first so that a missing profile shows no popup at all, instead of one of the two
    // messages below.
    if (PlayerStateManager::PlayerState() == nullptr)
        return;
    // The result counts what was newly unlocked. A first run that returns 12 shows the relaunch
    // message and quits when the popup closes, whatever its flag says; a second run returns 0,
    // reports that nothing was left to do and keeps the app running. The level views are not
    // updated here, hence the relaunch.
    if (DeveloperProfileCommands::UnlockAllLevels() > 0)
        ShowConfirmation("All levels have been unlocked.\nHowever, you have to relaunch the app to apply the "
                         "modification.",
                         [](bool) { Quit(); });
    else
        ShowConfirmation("All levels were already unlocked.");
}

void ZT2DebugShortcuts::UnlockAllWorlds()
{
    if (PlayerStateManager::PlayerState() == nullptr)
        return;
    // Same contract as UnlockAllLevels: a count above zero leads to the relaunch message and to
    // Quit on closing, zero to a plain notice.
    if (DeveloperProfileCommands::UnlockAllWorlds() > 0)
        ShowConfirmation("All worlds have been unlocked.\nHowever, you have to relaunch the app to apply the "
                         "modification.",
                         [](bool) { Quit(); });
    else
        ShowConfirmation("All worlds were already unlocked.");
}

void ZT2DebugShortcuts::ShowCurrentLevelSeed()
{
    Game::GameManager* manager = FindGameManager();
    // Outside a scene with a game manager there is no seed to read.
    if (manager == nullptr)
        return;
    // Built once, so the log and the popup show the same seed even though they are written one
    // after the other.
    const std::string text = "Current Level Seed is:\n" + std::to_string(manager->LevelSeed());
    Engine::Log::Info(text);
    // Filled by hand because ShowConfirmation fixes its own title and button label.
    App::PopupManager::Popup popup;
    popup.title = "Information";
    popup.description = text;
    popup.okLabel = "Ok";
    popup.pause = false;
    popup.withBlurredBackground = true;
    App::PopupManager::Show(std::move(popup));
}

void ZT2DebugShortcuts::ToggleAutoplay()
{
    // A static flag, so the setting belongs to the process and not to a level or a menu; it is
    // flipped in memory and this command stores it nowhere.
    Game::AutoPlayManager::debugShortcutEnabled = !Game::AutoPlayManager::debugShortcutEnabled;
}

void ZT2DebugShortcuts::UnlockAllCollectibles()
{
    // Needed by the carousel path below, which acquires on the profile directly.
    SaveSystem::PlayerState* profile = PlayerStateManager::PlayerState();
    if (profile == nullptr)
        return;
    FrontEnd::CollectionsManager* carousel = FrontEnd::CollectionsManager::Instance();
    if (carousel == nullptr)
    {
        // No carousel in this scene: the profile alone.
        DeveloperProfileCommands::UnlockAllCollectibles();
        return;
    }
    // With a carousel, each collectible is acquired one by one so that its view can change at
    // once. This path therefore covers the collectibles the carousel shows.
    for (FrontEnd::CollectionViz* row : carousel->Items())
        for (App::AbstractCollectible* view : row->Items())
        {
            // Required by the call's signature; its value is not read afterwards.
            int balance = 0;
            // The view is unlocked only if the profile accepted the acquisition, so a refusal does
            // not leave the picture ahead of the save.
            if (view->Definition() != nullptr &&
                profile->TryAcquireCollectible(SaveSystem::AcquisitionMethod::Unlocked,
                                               view->Definition()->Id(), 0, balance))
                view->Unlock();
        }
    // The button is refreshed only while the collections are in front; otherwise it would switch
    // to a collectible under another section.
    const FrontEnd::MaingroundManager* mainground = FrontEnd::MaingroundManager::Instance();
    if (mainground != nullptr && mainground->CurrentSection() == FrontEnd::Section::collections)
        if (FrontEnd::ButtonsManager* buttons = FrontEnd::ButtonsManager::Instance())
            buttons->UpdateMainButton(carousel->SelectedCollectible(), nullptr);
}

void ZT2DebugShortcuts::AddDiamonds(int _diamonds)
{
    // The grant ends later, with an event of the money manager, so the save is hung on that event
    // instead of following the call.
    FrontEnd::MoneyManager* money = FindMoneyManager();
    if (money == nullptr || PlayerStateManager::PlayerState() == nullptr)
        return;
    // A second press before the first grant has ended replaces the waiting handler, so two
    // handlers never wait together. Zero means that none is waiting.
    if (diamondsSubscription != 0)
        money->OnDiamondsEnded.Unsubscribe(diamondsSubscription);
    // Subscribed before ShowForPurchase, so the event is caught even if it is raised during that
    // call. The handler keeps raw pointers to the menu and the money manager; both must outlive
    // the wait.
    diamondsSubscription = money->OnDiamondsEnded.Subscribe(
        [this, money](FrontEnd::CommitType)
        {
            // One grant, one save: the handler leaves once the diamonds are committed.
            money->OnDiamondsEnded.Unsubscribe(diamondsSubscription);
            // Back to zero, or the next press would try to remove a subscription that is already
            // gone.
            diamondsSubscription = 0;
            PlayerStateManager::Save(false);
        });
    money->ShowForPurchase(_diamonds);
}

void ZT2DebugShortcuts::ToggleSelectedCollectible()
{
    // The collectible in front of the collections; a scene without that menu, or another section, has none.
    const FrontEnd::MaingroundManager* mainground = FrontEnd::MaingroundManager::Instance();
    FrontEnd::CollectionsManager* carousel = FrontEnd::CollectionsManager::Instance();
    if (mainground == nullptr || mainground->CurrentSection() != FrontEnd::Section::collections ||
        carousel == nullptr || PlayerStateManager::PlayerState() == nullptr)
        return;
    // The section is already checked, but the carousel may still have no selection or a view
    // without a definition.
    App::AbstractCollectible* view = carousel->SelectedCollectible();
    if (view == nullptr || view->Definition() == nullptr)
        return;
    // Read before the profile is toggled, because it decides which way the view must turn
    // afterwards.
    const bool owned = view->IsUnlocked();
    // A refused toggle leaves both the view and the button untouched.
    if (!DeveloperProfileCommands::ToggleCollectible(view->Definition()->Id()))
        return;
    if (owned)
        view->Lock();
    else
        view->Unlock();
    if (FrontEnd::ButtonsManager* buttons = FrontEnd::ButtonsManager::Instance())
        buttons->UpdateMainButton(view, nullptr);
}

void ZT2DebugShortcuts::ResetSaveAndQuit()
{
    // The reset must come before the quit request, since the command consists of leaving with the
    // fresh save.
    DeveloperProfileCommands::ResetSave();
    Quit();
}

std::string ZT2DebugShortcuts::TestLeaderboardId()
{
    // Android has its own test board id; every other platform shares the second one. Posting and
    // reading both go through here, so they address the same board.
    return Platforms::PlatformEnvironment::RunningPlatform() == Platforms::Platform::Android
               ? TEST_LEADERBOARD_ID_ANDROID
               : TEST_LEADERBOARD_ID;
}

void ZT2DebugShortcuts::PostLeaderboardScore()
{
    const std::string id = TestLeaderboardId();
    Engine::Log::Info("Post score to leaderboard " + id + "...");
    // Posts a fixed score of 100. The outcome arrives through the callback and is written to the
    // log only; the callback captures nothing, so it may come after the menu is gone.
    App::LeaderboardManager::SubmitScore(
        id, 100,
        [](bool _success)
        { Engine::Log::Info("Post Leaderboard Score callback: " + TrueOrFalse(_success)); });
}

void ZT2DebugShortcuts::GetLeaderboardScore()
{
    const std::string id = TestLeaderboardId();
    Engine::Log::Info("Getting score from leaderboard " + id + "...");
    // A reading needs one of the service's own spans: the whole history is the test board's one.
    App::LeaderboardManager::GetScores(id, App::LeaderboardTimeSpan::AllTime,
                                       [](bool _success, const App::LeaderboardStats& _stats)
                                       {
                                           // Rank comes first, then score: rank 3 with 100 points
                                           // reads "True (3 - 100)". The figures are printed on
                                           // failure too, so read them together with the flag.
                                           Engine::Log::Info(
                                               "Get Leaderboard Scores: " + TrueOrFalse(_success) + " (" +
                                               std::to_string(_stats.playerRank) + " - " +
                                               std::to_string(_stats.playerScore) + ")");
                                       });
}

void ZT2DebugShortcuts::DisableFirebaseGroup()
{
    // An empty optional removes the override, where SetFirebaseGroup stores a name.
    if (const Settings::GlobalSettings* settings = Settings::GlobalSettingsManager::Configuration())
        settings->SetOverrideGroup(std::nullopt);
}

void ZT2DebugShortcuts::SetFirebaseGroup(const std::string& _group)
{
    // The name is passed on unchecked; the panel offers only those listed by GetOverrideGroups.
    if (const Settings::GlobalSettings* settings = Settings::GlobalSettingsManager::Configuration())
        settings->SetOverrideGroup(_group);
}

} // namespace Brindell::Zintar2::DevTools
