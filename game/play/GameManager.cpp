// The level set-up of play: the run state of an attempt, the modifier slots, the sorted time modifiers,
// the seed, the room generator and the timer kind; and the helpers that read the level's place in its
// track and the tunable parameters.
#include "game/play/GameManager.h"

#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "brindell/Debug/Runtime-Assertions/Assert.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/frontend/UIElementsVisibilityManager.h"
#include "game/levels/definitions/AbstractLevelModifierDefinition.h"
#include "game/levels/definitions/DatabaseIds.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/definitions/TrackDefinition.h"
#include "game/levels/definitions/WorldDefinition.h"
#include "game/levels/modifiers/NormalLevelModifier.h"
#include "game/levels/settings/GlobalSettingsManager.h"
#include "game/play/cube/GameCube.h"
#include "game/play/cube/StarStepCounter.h"
#include "game/play/tutorial/TutorialManager.h"
#include "game/profile/PlayerStateManager.h"
#include "game/profile/analytics/AnalyticsEvent.h"
#include "game/profile/analytics/AnalyticsHelpers.h"

#include <algorithm>

namespace Brindell::Zintar2::Game
{

using namespace Levels::Modifiers;
using Levels::Generation::RoomDescription;
using Levels::Generation::Token;

namespace
{
// Prepares an attempt at a level. StartLevel and Retry both go through Initialize, which resets
// the run state, chooses the level, rebuilds its modifiers and room generator, sets up the cube
// and then announces the start. A normal modifier first fills every capability slot, and the
// level's own modifiers then compete for those slots. The slots and timeModifiers are plain
// pointers into normalModifier and levelModifiers, so those owners must outlive their use. The
// static helpers at the end give neutral answers when a level has no world or no settings are
// loaded.
std::shared_ptr<const RoomDescription> MakeFirstRoom()
{
    // One plain door up, the other three missing: the player learns to swipe toward an open door.
    const Levels::Generation::DoorColors doors(Token::white, Token::transparent, Token::transparent,
                                               Token::transparent);
    return std::make_shared<const RoomDescription>(
        std::make_shared<const Levels::Generation::RoomRule>(std::initializer_list<Token>{Token::up}), doors);
}

std::shared_ptr<const RoomDescription> MakeLastRoom()
{
    return std::make_shared<const RoomDescription>(
        std::make_shared<const Levels::Generation::RoomRule>(std::initializer_list<Token>{Token::nothing}),
        Levels::Generation::DoorColors(Token::transparent));
}
} // namespace

GameManager::GameManager() : firstRoom(MakeFirstRoom()), lastRoom(MakeLastRoom()) {}

GameManager::~GameManager()
{
    // The message and theme callbacks capture this, so they must be unsubscribed before the object
    // goes. After OnDestroy the lists are already empty and this does nothing more.
    ResetLevel();
}

void GameManager::Start()
{
    // A level started before the object's first frame keeps its buttons.
    if (!inLevelSession)
        ClearModifierButtons();
}

void GameManager::OnDestroy()
{
    SetResultScreens(nullptr, nullptr, nullptr, nullptr);
    Init(nullptr);
    SetCube(nullptr);
    EndBoost();
    ResetLevel();
}

bool GameManager::IsNormalModifier(const IModifier* _modifier) const
{
    // The cast gives the address of the IModifier part, which is what callers hold. Without a
    // normal modifier the answer is false, even for a null argument.
    return normalModifier != nullptr && _modifier == static_cast<const IModifier*>(normalModifier.get());
}

void GameManager::ResetLevel()
{
    // Unsubscribing comes first, because the emitters and providers belong to levelModifiers and
    // are destroyed when that list is cleared below.
    for (auto& [emitter, subscription] : messageSubscriptions)
        emitter->OnMessageEmitted().Unsubscribe(subscription);
    for (auto& [provider, subscription] : themeSubscriptions)
        provider->OnThemeRequested().Unsubscribe(subscription);
    messageSubscriptions.clear();
    themeSubscriptions.clear();
    // The generator was built from the slot modifiers, so it is released before them. The slots
    // themselves are not cleared here; UpdateLevelDefinition points them at a new normal modifier
    // straight after its call.
    roomGenerator.reset();
    currentRoomDescription.reset();
    timeModifiers.clear();
    levelModifiers.clear();
    messages.clear();
    requestedTheme = nullptr;
    timeSpent = 0.0f;
}

// ---- Starting a level ----

void GameManager::StartLevel(const Definitions::LevelDefinition* _level)
{
    isRetry = false;
    requestedLevel = _level;
    Initialize();
}

void GameManager::Retry()
{
    // requestedLevel is left as StartLevel set it, so a retry asks for the same level again.
    isRetry = true;
    HideGameOverText();
    Initialize();
}

void GameManager::Initialize()
{
    inLevelSession = true;
    // Reset opens input and marks the run as in progress before a level is known; the branch below
    // closes both again if there is nothing to play.
    Reset();
    UpdateLevelDefinition(requestedLevel);
    if (levelDefinition == nullptr || roomGenerator == nullptr)
    {
        // Nothing to play: input stays closed rather than judging against no room.
        isInGame = false;
        canInteract = false;
        inLevelSession = false;
        return;
    }
    CubeSetUp();
    FrontEnd::UIElementsVisibilityManager::SetVisibilityFlag(FrontEnd::UIElements::MoneyCounter, false);
    // A player still in the tutorial goes straight to a generated room; others begin with the
    // fixed first room.
    if (HasSeenTutorial())
        GenerateFirstRoom();
    else
        TryGenerateRoom();
    currentLevelPlayTime = 0.0f;
    // Listeners are told only after the cube and the first room have been requested, and room 0 is
    // announced after the initialisation event.
    OnGameInitialized.Raise();
    OnRoomEntered.Raise(0);
}

void GameManager::Reset()
{
    isGameOver = false;
    isInGame = true;
    canInteract = true;
    goldIsSet = false;
    willHaveGold = false;
    continues = 0;
    hasSpawn = {};
    lastVictoryResult.reset();
    CubeReset();
    ClearModifierButtons();
    // A retry may come while something of the last attempt was still pending.
    StopNothingTimer();
    // A step left over from the previous attempt would otherwise carry on inside the new one.
    StopRoutine(pendingStep);
    EndBoost();
    shownMessageKey.clear();
    HideMessagePanel();
    HideDeathReason();
}

void GameManager::UpdateLevelDefinition(const Definitions::LevelDefinition* _level)
{
    const Definitions::LevelDefinition* level = _level;
    if (HasSeenTutorial())
    {
        if (level == nullptr)
            level = SelectedLevelDefinition();
    }
    else
    {
        // Until the tutorial has been seen, its level replaces even a level that was asked for
        // explicitly.
        const Definitions::LevelDefinition* tutorial =
            Collections::Definitions::GameConfig::GetDefinitionFromId<Definitions::LevelDefinition>(
                Definitions::DatabaseIds::LEVELS, TUTORIAL_LEVEL_ID);
        if (tutorial != nullptr)
            level = tutorial;
        else
        {
            // Without its level the tutorial cannot run: the player plays the chosen level instead.
            Engine::Log::Error(std::string("GameManager.UpdateLevelDefinition: the level ") +
                               TUTORIAL_LEVEL_ID + " is missing from " +
                               std::string(Definitions::DatabaseIds::LEVELS) +
                               "; the selected level is played");
            if (level == nullptr)
                level = SelectedLevelDefinition();
        }
    }
    if (level == nullptr)
    {
        Engine::Log::Error("GameManager.UpdateLevelDefinition: there is no level to play");
        return;
    }
    // The start event, the end of the tutorial and the follow-up event are skipped while the
    // tutorial itself is being played.
    if (HasSeenTutorial())
    {
        willUnlockOtherTrackLevel = level->WillUnlockOtherTrackLevel();
        App::AnalyticsHelpers::LogEvent(
            App::AnalyticsEvent::LevelStart,
            App::AnalyticsParameter(App::AnalyticsParameter::LevelName, level->GameId()));
        const Definitions::WorldDefinition* world = WorldOf(*level);
        // Starting the second level of the track's first world closes the tutorial, but only from
        // the post-tutorial phase, so later visits to that level do not repeat it.
        if (world != nullptr && world->orderInTrack == 1 && level->orderInWorld == 2 &&
            Tutorial::TutorialManager::Phase() == Tutorial::TutorialPhase::PostTutorialLevel)
        {
            Tutorial::TutorialManager::EndTutorial();
            FrontEnd::UIElementsVisibilityManager::SetVisibilityFlag(FrontEnd::UIElements::All, true);
        }
        SaveSystem::LevelProgression progression;
        // The follow-up event covers the first three levels of the first world, and only while the
        // player has no stored progression for the level, so replaying a recorded level sends
        // nothing.
        if (world != nullptr && world->orderInTrack == 1 && level->orderInWorld <= 3 &&
            SaveSystem::PlayerStateManager::HasPlayerState() &&
            !SaveSystem::PlayerStateManager::PlayerState()->TryGetProgressionForLevel(level->GameId(),
                                                                                      progression))
            App::AnalyticsHelpers::LogEvent("tutorial_post_start_" + level->GameId());
    }
    // Starting from the largest float lets any measured time count as an improvement.
    bestReactionTimeSeconds = std::numeric_limits<float>::max();
    averageReactionTimeData = {};
    // A level that follows another on the same run (after the tutorial) is a fresh attempt: what the
    // tutorial's deaths decided must not cost the player this level's gold.
    continues = 0;
    goldIsSet = false;
    willHaveGold = false;
    hasSpawn = {};
    currentLevelPlayTime = 0.0f;
    // This calls the overload taking a reference, which does the actual rebuilding; the code after
    // it relies on the new slots.
    UpdateLevelDefinition(*level);
    // The cube's faces point at the modifiers just replaced: a level set up mid-run (after the tutorial)
    // must not leave them reading the freed ones.
    if (cube)
        cube->InitializeAllRooms(tokenColorModifier, portalModifier);
    if (stepCounter)
        stepCounter->SetLevelDefinition(level);
    CreateModifierButtons();
    HandleDailyAchievements();
    if (starThresholdsModifier->StarThresholds().size() < 3 && level->HasStars())
        Engine::Log::Error("GameManager.UpdateLevelDefinition: level " + level->GameId() +
                           " has fewer than three star thresholds; the missing stars cannot be earned");
    // Raised last, so that subscribers see the finished set-up. The auto-player reads the star
    // thresholds from this event to decide where to stop.
    OnLevelDefinitionUpdated.Raise(*level, *starThresholdsModifier);
}

std::vector<std::unique_ptr<IModifier>>
GameManager::InstantiateModifiers(const Definitions::LevelDefinition& _level)
{
    std::vector<std::unique_ptr<IModifier>> copies;
    // Each set-up works on fresh clones, so what a modifier changes in itself during play stays
    // out of the level's definition.
    for (const Definitions::AbstractLevelModifierDefinition* definition : _level.Modifiers())
        copies.push_back(definition->Clone());
    return copies;
}

void GameManager::UpdateLevelDefinition(const Definitions::LevelDefinition& _level)
{
    UpdateLevelDefinition(_level, InstantiateModifiers(_level));
}

void GameManager::UpdateLevelDefinition(const Definitions::LevelDefinition& _level,
                                        std::vector<std::unique_ptr<IModifier>> _levelModifiers)
{
    // The old level is taken down before normalModifier is replaced below, since timeModifiers
    // still points at the old one.
    ResetLevel();
    levelDefinition = &_level;
    normalModifier = std::make_unique<NormalLevelModifier>();
    normalModifier->Init(&_level, nullptr);
    NormalLevelModifier* normal = normalModifier.get();
    // With the normal modifier in every slot, no slot is null, and the code that uses them needs
    // no checks.
    continueModifier = normal;
    controlRemappingModifier = normal;
    seedModifier = normal;
    levelRoomCountModifier = normal;
    remainingRoomCountModifier = normal;
    roomDescriptionModifier = normal;
    ruleModifier = normal;
    playerAnimationModifier = normal;
    tokenColorModifier = normal;
    portalModifier = normal;
    starThresholdsModifier = normal;
    // The normal modifier must stay at index 0: the sort below skips it and
    // GetTimerTypeFromModifiers uses it as the fallback.
    timeModifiers.push_back(normal);

    InitModifiersFromDefinition(std::move(_levelModifiers));
    // Sorting waits until all the modifiers are in. It is stable, so those of equal priority keep
    // the order of the level definition.
    std::stable_sort(timeModifiers.begin() + 1, timeModifiers.end(),
                     [&](const ITimeModifier* _first, const ITimeModifier* _second)
                     { return Compare(*_first, *_second) < 0; });

    // The remaining count is set before the generator is built, because the generator receives
    // that modifier. Both slots have their final owners by now.
    remainingRoomCountModifier->SetRemainingRoomCount(levelRoomCountModifier->LevelRoomCount());
    // An overriding seed wins over the modifier's, and a value of 0 counts as well, since only its
    // presence is tested.
    const int seed = overridingSeed ? *overridingSeed : seedModifier->Seed();
    roomGenerator = std::make_unique<Levels::Generation::GameRoomGenerator>(
        _level, seed, *levelRoomCountModifier, *remainingRoomCountModifier, *roomDescriptionModifier);

    globalLevelTimerType = GetTimerTypeFromModifiers();
    // Only a level-wide timer gets its play time here. The normal modifier goes first, then the
    // others from the highest priority down.
    if (globalLevelTimerType == TimerType::level)
        for (ITimeModifier* modifier : timeModifiers)
            modifier->InitPlayTimeForLevel(*this, playTime, playTimeForWidth);
}

int GameManager::Compare(const ITimeModifier& _m1, const ITimeModifier& _m2) const
{
    const auto priorityOf = [](const ITimeModifier& _modifier)
    {
        return static_cast<int>(ModifierTypePriorityAttribute::GetPriorityForModifierType<ITimeModifier>(
            _modifier, ModifierPriority::normal));
    };
    // The subtraction is reversed to put higher priorities first: for priorities 5 and 2 the
    // result is 2 - 5 = -3, so the modifier with 5 comes earlier. A modifier without a declared
    // priority counts as normal.
    return priorityOf(_m2) - priorityOf(_m1);
}

TimerType GameManager::GetTimerTypeFromModifiers() const
{
    // The list is already sorted, so the first modifier that names a timer has the highest
    // priority of those that do. Modifiers answering none are passed over, and the normal modifier
    // decides if nobody else does.
    for (std::size_t index = 1; index < timeModifiers.size(); ++index)
        if (timeModifiers[index]->HandledTimerType() != TimerType::none)
            return timeModifiers[index]->HandledTimerType();
    return timeModifiers.front()->HandledTimerType();
}

void GameManager::InitModifiersFromDefinition(std::vector<std::unique_ptr<IModifier>> _levelModifiers)
{
    for (std::unique_ptr<IModifier>& owned : _levelModifiers)
    {
        if (owned == nullptr)
            continue;
        IModifier* modifier = owned.get();
        // Init runs before the subscriptions below, so a message or theme raised during it does
        // not reach this manager.
        modifier->Init(levelDefinition, nullptr);
        const auto take = [&](auto*& _slot)
        {
            using Capability = std::remove_reference_t<decltype(*_slot)>;
            // The capability is deduced from the slot's own type, so one modifier can take several
            // slots, and a failed cast leaves the slot as it was.
            if (auto* capability = dynamic_cast<Capability*>(modifier))
                AssignIfHigherPriority(_slot, capability);
        };
        take(continueModifier);
        take(controlRemappingModifier);
        take(seedModifier);
        take(levelRoomCountModifier);
        take(remainingRoomCountModifier);
        take(roomDescriptionModifier);
        take(ruleModifier);
        take(playerAnimationModifier);
        take(tokenColorModifier);
        take(portalModifier);
        take(starThresholdsModifier);
        // Messages, themes and time are not exclusive: every modifier that offers one is added,
        // whatever its priority. The emitter is stored with its subscription so that ResetLevel
        // can undo it.
        if (auto* emitter = dynamic_cast<IMessageEmitterModifier*>(modifier))
            messageSubscriptions.emplace_back(emitter, emitter->OnMessageEmitted().Subscribe(
                                                           [this](const MessageData& _message) {
                                                               OnMessageEmittedByModifierCallback(_message);
                                                           }));
        if (auto* provider = dynamic_cast<IThemeProviderModifier*>(modifier))
            themeSubscriptions.emplace_back(provider, provider->OnThemeRequested().Subscribe(
                                                          [this](const Definitions::ThemeDefinition& _theme)
                                                          { OnThemeRequestedByModifierCallback(_theme); }));
        if (auto* timeModifier = dynamic_cast<ITimeModifier*>(modifier))
            timeModifiers.push_back(timeModifier);
        // Moving the unique pointer does not move the modifier, so the pointers taken above stay
        // valid. Modifiers that won no slot are kept as well.
        levelModifiers.push_back(std::move(owned));
    }
}

void GameManager::OnThemeRequestedByModifierCallback(const Definitions::ThemeDefinition& _theme)
{
    // Only the address is kept, so the theme must outlive its use; ResetLevel drops it. It is
    // stored before the event, so listeners can already read it.
    requestedTheme = &_theme;
    OnThemeRequested.Raise(_theme);
}

// ---- The level's place and the tunables ----

bool GameManager::HasSeenTutorial() const
{
    // Without a player state the tutorial counts as seen, so the chosen level is played.
    return !SaveSystem::PlayerStateManager::HasPlayerState() ||
           SaveSystem::PlayerStateManager::PlayerState()->HasSeenTutorial;
}

bool GameManager::HasWorld(const Definitions::LevelDefinition& _level)
{
    return _level.HasWorldTag();
}

const Definitions::WorldDefinition* GameManager::WorldOf(const Definitions::LevelDefinition& _level)
{
    // The world is asked for only when the level carries a world tag; otherwise the answer is
    // null.
    return HasWorld(_level) ? _level.World() : nullptr;
}

std::string GameManager::TrackGameIdOf(const Definitions::LevelDefinition& _level)
{
    const Definitions::WorldDefinition* world = WorldOf(_level);
    const Definitions::TrackDefinition* track = world != nullptr ? world->Track() : nullptr;
    // A gap anywhere from level to world to track gives an empty id, which matches no named track.
    return track != nullptr ? track->GameId() : std::string();
}

int GameManager::GlobalOrderOf(const Definitions::LevelDefinition& _level)
{
    // A level outside any world has order -1, which is below a limit of 0 or more in comparisons
    // such as the auto-player's.
    return HasWorld(_level) ? _level.GlobalOrderInTrack() : -1;
}

bool GameManager::HasWorld() const
{
    return levelDefinition != nullptr && HasWorld(*levelDefinition);
}

const Definitions::WorldDefinition* GameManager::World() const
{
    return levelDefinition != nullptr ? WorldOf(*levelDefinition) : nullptr;
}

std::string GameManager::TrackGameId() const
{
    return levelDefinition != nullptr ? TrackGameIdOf(*levelDefinition) : std::string();
}

int GameManager::GlobalOrderInTrack() const
{
    return levelDefinition != nullptr ? GlobalOrderOf(*levelDefinition) : -1;
}

int GameManager::SettingsInt(Settings::RemoteParameters _parameter, int _default)
{
    const Settings::GlobalSettings* settings = Settings::GlobalSettingsManager::Configuration();
    // The default serves twice: when no settings are loaded, and as the fallback handed to the
    // settings' own lookup.
    return settings != nullptr ? settings->GetIntValue(_parameter, _default) : _default;
}

} // namespace Brindell::Zintar2::Game
