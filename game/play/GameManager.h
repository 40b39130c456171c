// The play manager: runs one level from its set-up to victory or game over. It builds the level's
// modifier set (each capability slot held by the modifier of highest priority), seeds the room generator,
// hands out the rooms, judges the answers, runs the room and level timers with the double-tap boost, and
// ends the attempt in a death (with a continue or the game-over screen) or a victory with its stars.
// Without a scene object it still sets levels up and hands out their rooms (the tools do that); the cube
// view is optional, so a level also plays headless.
#pragma once

#include "brindell/UI/Runtime/EventSystems/SwipeDirection.h"
#include "engine/core/Event.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/tween/Tween.h"
#include "game/frontend/results/CommitType.h"
#include "game/levels/GameRoomGenerator.h"
#include "game/levels/modifiers/IContinueModifier.h"
#include "game/levels/modifiers/IControlRemappingModifier.h"
#include "game/levels/modifiers/ILevelRoomCountModifier.h"
#include "game/levels/modifiers/IMessageEmitterModifier.h"
#include "game/levels/modifiers/IPlayedLevel.h"
#include "game/levels/modifiers/IPlayerAnimationModifier.h"
#include "game/levels/modifiers/IPortalModifier.h"
#include "game/levels/modifiers/IRemainingRoomCountModifier.h"
#include "game/levels/modifiers/IRoomDescriptionModifier.h"
#include "game/levels/modifiers/IRuleModifier.h"
#include "game/levels/modifiers/ISeedModifier.h"
#include "game/levels/modifiers/IStarThresholdsModifier.h"
#include "game/levels/modifiers/IThemeProviderModifier.h"
#include "game/levels/modifiers/ITimeModifier.h"
#include "game/levels/modifiers/ITokenColorModifier.h"
#include "game/levels/modifiers/ModifierTypePriorityAttribute.h"
#include "game/levels/modifiers/TimerType.h"
#include "game/levels/settings/RemoteParameters.h"
#include "game/play/ModifierTutorialData.h"
#include "game/play/VictoryOutcome.h"
#include "game/profile/AverageReactionTimeData.h"
#include "game/profile/LevelVictoryResult.h"

#include <glm/vec2.hpp>

#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace Brindell::Zintar2::Levels::Modifiers
{
class NormalLevelModifier;
}
namespace Brindell::Zintar2::Definitions
{
class AbstractLevelModifierDefinition;
class TrackDefinition;
class WorldDefinition;
} // namespace Brindell::Zintar2::Definitions
namespace Engine::UI
{
class Label;
class UIElement;
} // namespace Engine::UI
namespace Brindell::Zintar2::FrontEnd
{
class LevelsManager;
enum class Section;
} // namespace Brindell::Zintar2::FrontEnd

namespace Brindell::Zintar2::Game
{

class GameCube;
class InGameModifierButton;
class GameOverManager;
class GoldCubeScreenManager;
class StarStepCounter;
class VictoryManager;
namespace Unlock
{
class UnlockPopup;
}

class GameManager : public Engine::Component, public Levels::Modifiers::IPlayedLevel
{
  public:
    enum class TimerBoostMode
    {
        None = 0,
        // The timer follows the boosted game time.
        SyncedWithPlayTime = 1,
        // The timer follows real time, scaled by playTimeScale.
        UnsyncedWithPlayTime = 2,
    };

    static constexpr const char* TWISTED_LEVEL_TUTORIAL_ID = "tutorial.twisted_level";
    static constexpr const char* DOUBLE_TAP_TUTORIAL_PREFIX = "tutorial.double_tap.";
    static constexpr const char* TUTORIAL_LEVEL_ID = "Tutorial";
    // How long a walk, a turn and a rewind take when no cube plays them (headless play).
    static constexpr float HEADLESS_WALK_SECONDS = 0.3f;
    static constexpr float HEADLESS_TURN_SECONDS = 0.4f;
    static constexpr float HEADLESS_REWIND_SECONDS = 0.6f;

    GameManager();
    ~GameManager() override;
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    // ---- Starting a level ----

    // Plays a level from its start (the selected level of the level menu when null): the set-up, then the
    // built-in first room. The cube, when there is one, is set before.
    void StartLevel(const Definitions::LevelDefinition* _level = nullptr);
    // Restarts the level on the same cube, without the explanations of the first room.
    void Retry();

    // The set-up of play: the level played (the tutorial level while the first-run tutorial has not been
    // seen; the selected level when null), its modifier set and room generator, the twist buttons, the
    // daily achievements; then OnLevelDefinitionUpdated.
    void UpdateLevelDefinition(const Definitions::LevelDefinition* _level);
    // Only the modifier set, the seed, the room generator and the timer kind of this level, which must
    // outlive the run: what the tools use to list a level's rooms.
    void UpdateLevelDefinition(const Definitions::LevelDefinition& _level);
    // The same with modifiers given instead of the level's own.
    void UpdateLevelDefinition(const Definitions::LevelDefinition& _level,
                               std::vector<std::unique_ptr<Levels::Modifiers::IModifier>> _levelModifiers);
    // A copy of each modifier definition the level lists, keeping its name.
    static std::vector<std::unique_ptr<Levels::Modifiers::IModifier>>
    InstantiateModifiers(const Definitions::LevelDefinition& _level);

    // The slot rule: the new modifier takes the slot when its priority for T is higher than the holder's,
    // or equal while the slot still holds the normal modifier.
    template <class T> void AssignIfHigherPriority(T*& _slot, T* _newModifier)
    {
        using Levels::Modifiers::ModifierPriority;
        using Levels::Modifiers::ModifierTypePriorityAttribute;
        const ModifierPriority held =
            ModifierTypePriorityAttribute::GetPriorityForModifierType<T>(*_slot, ModifierPriority::normal);
        const ModifierPriority offered = ModifierTypePriorityAttribute::GetPriorityForModifierType<T>(
            *_newModifier, ModifierPriority::normal);
        if (offered > held || (offered == held && IsNormalModifier(_slot)))
            _slot = _newModifier;
    }
    // Priority of m2 minus priority of m1, as time modifiers: sorts them in descending priority.
    int Compare(const Levels::Modifiers::ITimeModifier& _m1,
                const Levels::Modifiers::ITimeModifier& _m2) const;

    // ---- The menu's hand-off ----

    // The carousel whose selected level is played: its OnInstantiateGame builds the level in the selected
    // cube's place.
    void Init(FrontEnd::LevelsManager* _levelsManager);
    FrontEnd::LevelsManager* LevelsManager() const { return levelsManager.Get(); }
    // The carousel has hidden the selected cube: the level's cube is made there and the level starts.
    void OnInstantiateGameCallback();
    // The level of the carousel's selected cube (for a daily cube, the level generated for the date); the
    // level chosen outside the menu without a carousel.
    const Definitions::LevelDefinition* SelectedLevelDefinition() const;
    void OnSectionLeftCallback(FrontEnd::Section _previous, FrontEnd::Section _next);
    void OnSectionEnteredCallback(FrontEnd::Section _previous, FrontEnd::Section _current);
    // Makes a level's cube under the given object (the scene's cube template).
    std::function<GameCube*(Engine::GameObject&)> gameCubeTemplate;

    // ---- Rooms and answers ----

    // False when the level is over (then, in play, the victory) or no room came; otherwise the next room
    // is on the cube with its timer set.
    bool TryGenerateRoom();
    void GenerateFirstRoom();
    void GenerateLastRoom();
    void PrepareForNextRoom();
    // The built-in first room on the face now on top, the player walking to its centre: how the chosen
    // level opens after the tutorial, so that nobody starts against a timer unwarned.
    void ShowStartRoom();
    void OnCubeRotationEndCallback();
    // A swipe of the player (also the auto-player's and the keyboard's).
    void OnSwipeCallback(UI::EventSystems::SwipeDirection _direction);
    bool IsDirectionValid(Levels::Generation::Token _direction) const;
    // The verdict on an answer: a swipe at the end of its walk, or nothing from the timers.
    void ApplyAction(Levels::Generation::Token _direction);
    // One swipe for the player, right or deliberately wrong; a right nothing is left to the timer.
    void AutoSwipe(bool _shouldSucceed);

    // ---- Timers ----

    void ResetTimer();
    void StartTimer();
    void TryStartNothingTimer(std::optional<float> _delay = std::nullopt, bool _scaled = true);
    void StopNothingTimer();
    float GetRoomTimeForNothingTimer() const;
    void OnDoubleTapCallback();
    void BoostTimeScale(float _timeScale, bool _syncWithPlayTime, std::optional<float> _restoreAfter,
                        bool _restoreInteractionAfter);
    void BoostTimeScaleForRemainingTimeInRoom();

    // ---- Death, continue and victory ----

    void GameOver();
    bool ShouldShowContinue() const;
    // The game-over screen's continue, and the automatic one: the rewind, then Continue(true, true).
    void OnContinueCallback();
    void Continue(bool _consume, bool _resetTimer);
    // The game-over screen closed; the level is completed when score reached the first threshold.
    void OnGameOverCallback(bool _isLevelCompleted, int _score);
    void Victory();
    void HandleVictory(int _roomCount);
    // The victory or gold-cube screen has ended.
    void OnVictoryScreenEndedCallback();
    // The popup of the first level of another track that this level unlocks; _callback when it closes.
    void ShowUnlockPopup(std::function<void()> _callback);
    // The result screens of the scene (each may be missing): the play manager drives them and relays
    // their events.
    void SetResultScreens(GameOverManager* _gameOverManager, VictoryManager* _victoryManager,
                          GoldCubeScreenManager* _goldCubeScreenManager, Unlock::UnlockPopup* _unlockPopup);
    GameOverManager* GameOverScreen() const { return gameOverManager.Get(); }
    // The rewind look on (1) or off (0), eased over 0.3 s; the renderer reads the weight.
    void SetRewindFilter(bool _active);
    float RewindFilterWeight() const { return rewindFilterWeight; }

    // The number of thresholds score reaches (the last one it reaches, for unordered thresholds).
    int GetStarLevel(int _score) const;
    static int GetStarLevel(const std::vector<int>& _thresholds, int _score);
    // Rooms between stars; equal thirds of the last threshold when two thresholds coincide.
    std::array<int, 3> StepByStarThresholds() const;
    static std::array<int, 3> StepByStarThresholds(const std::vector<int>& _thresholds);
    bool HasOneStep() const;
    // The room count the star bar shows: none for a level that runs until the player fails.
    std::optional<int> ShownRoomCount() const;

    // ---- Messages ----

    void OnMessageEmittedByModifierCallback(const Levels::Modifiers::MessageData& _message);
    void OnThemeRequestedByModifierCallback(const Definitions::ThemeDefinition& _theme);
    // Shows the newest pending message of that context (dropping the older ones of it), then runs the
    // callback; at once when none is pending.
    void ContinueAfterMessage(Levels::Modifiers::MessageContext _context, std::function<void()> _callback);

    // ---- What the first room tells, and the twist buttons ----

    // The chain of explanations of the built-in first room: the double tap, the world's concept, the
    // twisted level, then the twists themselves, each popup waiting for the last to close.
    void DisplayDoubleTapTutorial();
    void DisplayConceptTutorial();
    void DisplayTutorialForModifiedLevel();
    void DisplayModifierTutorials();
    void ClearModifierButtons();
    void SetModifierButtonsVisible(bool _visible);
    void SetModifierButtonsInteractable(bool _interactable);

    // ---- Values ----

    const Definitions::LevelDefinition* LevelDefinition() const { return levelDefinition; }
    GameCube* Cube() const { return cube.Get(); }
    // The level's cube, owned by the scene (null: headless).
    void SetCube(GameCube* _cube);
    StarStepCounter* StepCounter() const { return stepCounter.Get(); }
    void SetStepCounter(StarStepCounter* _stepCounter);
    int CurrentRoom() const override { return roomGenerator != nullptr ? roomGenerator->CurrentRoom() : -1; }
    int LevelRoomCount() const override { return levelRoomCountModifier->LevelRoomCount(); }
    int LevelSeed() const { return roomGenerator != nullptr ? roomGenerator->Seed() : -1; }
    float TimeSpent() const override { return timeSpent; }
    void SetTimeSpent(float _timeSpent) { timeSpent = _timeSpent; }
    float PlayTime() const override { return playTime; }
    // The level's timer kind.
    TimerType CurrentTimerType() const { return globalLevelTimerType; }
    // The timer running now: none on the built-in rooms, during turns and after a death.
    TimerType RunningTimerType() const { return currentTimerType; }
    TimerBoostMode TimeBoostMode() const { return timeBoostMode; }
    float PlayTimeScale() const { return playTimeScale; }
    bool IsGameOver() const { return isGameOver; }
    bool IsRetry() const { return isRetry; }
    int Continues() const { return continues; }
    bool WillHaveGold() const { return willHaveGold; }
    bool WillUnlockOtherTrackLevel() const { return willUnlockOtherTrackLevel; }
    float BestReactionTimeSeconds() const { return bestReactionTimeSeconds; }
    const SaveSystem::AverageReactionTimeData& AverageReactionTime() const { return averageReactionTimeData; }
    float CurrentLevelPlayTime() const { return currentLevelPlayTime; }
    // The result of this attempt's victory, pushed into the profile when there is one.
    const std::optional<SaveSystem::LevelVictoryResult>& LastVictoryResult() const
    {
        return lastVictoryResult;
    }
    const std::array<bool, 3>& StarsSpawned() const { return hasSpawn; }
    // The room shown and judged now.
    const std::shared_ptr<const Levels::Generation::RoomDescription>& CurrentRoomDescription() const
    {
        return currentRoomDescription;
    }
    Levels::Generation::GameRoomGenerator* RoomGenerator() const { return roomGenerator.get(); }
    const std::vector<Levels::Modifiers::MessageData>& Messages() const { return messages; }
    const Definitions::ThemeDefinition* RequestedTheme() const { return requestedTheme; }
    // The message on screen, empty while none is.
    const std::string& ShownMessageKey() const { return shownMessageKey; }
    // The text key of why the last death happened ("game.death.timeUp", "game.death.wrongDoor"); empty
    // while the player is alive.
    const std::string& DeathReasonKey() const { return deathReasonKey; }
    static constexpr const char* DEATH_TIME_UP_KEY = "game.death.timeUp";
    static constexpr const char* DEATH_WRONG_DOOR_KEY = "game.death.wrongDoor";
    // The level's own modifiers, in the level's order (the twist buttons show them).
    const std::vector<std::unique_ptr<Levels::Modifiers::IModifier>>& LevelModifiers() const
    {
        return levelModifiers;
    }
    const std::vector<Levels::Modifiers::ITimeModifier*>& TimeModifiers() const { return timeModifiers; }
    // Where a level stands: its world (none without a "world" tag, quietly), its track's game id (empty
    // without one) and its order in that track (-1 without a world).
    static bool HasWorld(const Definitions::LevelDefinition& _level);
    static const Definitions::WorldDefinition* WorldOf(const Definitions::LevelDefinition& _level);
    static std::string TrackGameIdOf(const Definitions::LevelDefinition& _level);
    static int GlobalOrderOf(const Definitions::LevelDefinition& _level);
    // A tunable parameter of the settings, or the default without settings.
    static int SettingsInt(Settings::RemoteParameters _parameter, int _default);
    // The profile's flag; without a profile (the tools) the tutorial counts as seen.
    bool HasSeenTutorial() const;

    // ---- Settings ----

    // Engine time scale during a double-tap boost.
    float defaultTimeBoostScale = 3.0f;
    // Real seconds that a double tap lets the rest of a wait take.
    float doubleTapSkipDelay = 0.35f;
    // A seed that replaces the seed slot's (a replay, a developer choice).
    std::optional<int> overridingSeed;
    // Where star bonuses fly from, in the in-game canvas (the character's place on screen).
    std::function<glm::vec2()> starBonusOrigin;
    // The auto-player is on: the first room's explanations are not shown.
    bool autoPlayOn = false;

    // The per-frame update runs only while true; the tutorial and the main menu also write it.
    bool isInGame = false;
    // Swipes and double taps are taken only while true; the tutorial also writes it.
    bool canInteract = false;

    // The container of the twist buttons (its first child is its own and stays) and the help label
    // beside them; without them the buttons exist nowhere.
    Engine::UI::UIElement* modifiersContainer = nullptr;
    Engine::UI::UIElement* modifierHelpText = nullptr;
    // Makes one twist button in the container (its look); without it the buttons are bare.
    std::function<InGameModifierButton*(Engine::UI::UIElement& _container)> inGameModifierButtonTemplate;
    // The dimming panel and the label of in-game messages.
    Engine::UI::UIElement* blackBackground = nullptr;
    Engine::UI::Label* messageText = nullptr;
    // Says why the player just died, from the death until play goes on; without it nothing is said.
    Engine::UI::UIElement* deathReasonPanel = nullptr;
    Engine::UI::Label* deathReasonText = nullptr;

    float playTime = 0.0f;
    float playTimeForWidth = 0.0f;

    Levels::Modifiers::IContinueModifier* continueModifier = nullptr;
    Levels::Modifiers::IControlRemappingModifier* controlRemappingModifier = nullptr;
    Levels::Modifiers::ISeedModifier* seedModifier = nullptr;
    Levels::Modifiers::ILevelRoomCountModifier* levelRoomCountModifier = nullptr;
    Levels::Modifiers::IRemainingRoomCountModifier* remainingRoomCountModifier = nullptr;
    Levels::Modifiers::IRoomDescriptionModifier* roomDescriptionModifier = nullptr;
    Levels::Modifiers::IRuleModifier* ruleModifier = nullptr;
    Levels::Modifiers::IPlayerAnimationModifier* playerAnimationModifier = nullptr;
    Levels::Modifiers::ITokenColorModifier* tokenColorModifier = nullptr;
    Levels::Modifiers::IPortalModifier* portalModifier = nullptr;
    Levels::Modifiers::IStarThresholdsModifier* starThresholdsModifier = nullptr;

    // ---- Events ----

    Engine::Event<> OnContinueShown;
    Engine::Event<> OnGameOver;
    Engine::Event<bool> OnVictoryEnded;
    Engine::Event<> OnGameStarted;
    Engine::Event<const Definitions::LevelDefinition&, Levels::Modifiers::IStarThresholdsModifier&>
        OnLevelDefinitionUpdated;
    Engine::Event<> OnGameInitialized;
    Engine::Event<int> OnEnteringRoom;
    Engine::Event<int> OnRoomEntered;
    Engine::Event<int> OnRoomExited;
    Engine::Event<> OnMovingPlayer;
    // After the play manager has handled the end of a cube turn (the next room, or the victory).
    Engine::Event<> OnRotationEnded;
    // A lost room was rewound and is played again.
    Engine::Event<> OnRewound;
    Engine::Event<const Definitions::ThemeDefinition&> OnThemeRequested;
    // What the result screens are asked to show: the continue offer or the end, with the rooms answered.
    Engine::Event<int> OnShowContinueRequested;
    Engine::Event<int> OnShowGameOverRequested;
    // The victory screen's animation: rooms answered, the outcome and the rooms between stars.
    Engine::Event<int, const VictoryOutcome&, const std::array<int, 3>&> OnVictoryAnimationRequested;
    // A star bonus flies off (star 1 to 3) after the delay.
    Engine::Event<int, float> OnStarBonusSpawned;
    // The twists to explain, in the level's order.
    Engine::Event<const std::vector<ModifierTutorialData>&> OnModifierTutorialsRequested;
    // A message is put on screen, or taken off (empty key).
    Engine::Event<const std::string&> OnMessageShown;
    // Relayed from the result screens.
    Engine::Event<> OnVictoryStarted;
    Engine::Event<> OnVictoryBackgroundShown;
    Engine::Event<> OnVictoryBackgroundHidden;
    Engine::Event<int, FrontEnd::CommitType> OnDiamondsRequested;
    // The unlock popup's go-to-it: the unlocked level's track and its order in that track.
    Engine::Event<const Definitions::TrackDefinition&, int> OnGotoIt;

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    bool IsNormalModifier(const Levels::Modifiers::IModifier* _modifier) const;
    void HideGameOverText();
    void ResetLevel();
    void
    InitModifiersFromDefinition(std::vector<std::unique_ptr<Levels::Modifiers::IModifier>> _levelModifiers);
    TimerType GetTimerTypeFromModifiers() const;
    void Initialize();
    void Reset();

    void MovePlayer(Levels::Generation::Token _direction);
    void GotoNextRoom(Levels::Generation::Token _direction);
    void OnRoomValidated();
    void OnPlayerInCenter();
    void RecordReaction(float _reaction);
    void CreateModifierButtons();
    std::vector<const Definitions::AbstractLevelModifierDefinition*> ModifiersWithTutorial() const;
    void EndBoost();
    void DecideGold();
    void SendLevelEndAnalytics(bool _success, int _score);
    void HandleBestReactionTimeAchievements(float _reaction);
    void HandleDeathAchievements();
    void HandleVictoryAchievements(const VictoryOutcome& _outcome,
                                   const SaveSystem::LevelVictoryResult& _result);
    void HandleDailyAchievements();

    bool HasSeenDoubleTapExplanation() const;
    bool HasWorld() const;
    const Definitions::WorldDefinition* World() const;
    std::string TrackGameId() const;
    int GlobalOrderInTrack() const;

    // Timed routines, stopped with the object; without a live scene object they cannot run (logged).
    Engine::RoutineHandle RunAfter(float _seconds, bool _scaled, std::function<void()> _action);
    Engine::RoutineHandle RunAtEndOfFrame(std::function<void()> _action);
    Engine::Routine WaitThen(float _seconds, bool _scaled, std::function<void()> _action);
    Engine::Routine EndOfFrameThen(std::function<void()> _action);
    void StopRoutine(Engine::RoutineHandle& _handle);
    // The one pending walk, turn or rewind of a headless run; a new one replaces it.
    void StartPendingStep(float _seconds, std::function<void()> _action);
    void ShowMessage(std::string _i18nKey, std::function<void()> _callback);
    void HideMessagePanel();

    // The cube view and the star bar, when there are; without a cube walks, turns and rewinds take fixed
    // times.
    void CubeSetUp();
    void CubeReset();
    void CubeRefreshRoom(const std::shared_ptr<const Levels::Generation::RoomDescription>& _room,
                         int _roomNumber);
    void CubeShowRoom(const std::string& _overrideText, bool _withNumber);
    void CubeShowRoomNumber();
    void CubeHideText();
    void CubeFillTimer(float _percent);
    void CubeShowTimer(bool _visible);
    void CubeMovePlayer(Levels::Generation::Token _direction, bool _runBackwards,
                        std::function<void()> _onEnded);
    void CubeMovePlayerToCenter(std::function<void()> _onEnded);
    void CubeStay();
    void CubeTurn(Levels::Generation::Token _direction);
    void CubeRewind(std::function<void()> _onEnded);
    void CubeKillPlayer();
    void CubeHideSolutions();

    const Definitions::LevelDefinition* levelDefinition = nullptr;
    const Definitions::LevelDefinition* requestedLevel = nullptr;
    Engine::ObjectRef<FrontEnd::LevelsManager> levelsManager;
    Engine::SubscriptionId instantiateSubscription = 0;
    Engine::ObjectRef<GameCube> cube;
    Engine::ObjectRef<StarStepCounter> stepCounter;
    Engine::SubscriptionId rotationSubscription = 0;
    std::unique_ptr<Levels::Modifiers::NormalLevelModifier> normalModifier;
    std::vector<std::unique_ptr<Levels::Modifiers::IModifier>> levelModifiers;
    std::vector<Levels::Modifiers::ITimeModifier*> timeModifiers;
    std::vector<std::pair<Levels::Modifiers::IMessageEmitterModifier*, Engine::SubscriptionId>>
        messageSubscriptions;
    std::vector<std::pair<Levels::Modifiers::IThemeProviderModifier*, Engine::SubscriptionId>>
        themeSubscriptions;
    std::unique_ptr<Levels::Generation::GameRoomGenerator> roomGenerator;
    std::shared_ptr<const Levels::Generation::RoomDescription> currentRoomDescription;
    std::shared_ptr<const Levels::Generation::RoomDescription> firstRoom;
    std::shared_ptr<const Levels::Generation::RoomDescription> lastRoom;
    std::vector<Levels::Modifiers::MessageData> messages;
    const Definitions::ThemeDefinition* requestedTheme = nullptr;
    std::string shownMessageKey;
    std::string deathReasonKey;
    void ShowDeathReason(std::string _key);
    void HideDeathReason();

    bool inLevelSession = false;
    bool isGameOver = false;
    bool isRetry = false;
    bool hasUserInput = false;
    int continues = 0;
    bool goldIsSet = false;
    bool willHaveGold = false;
    bool willUnlockOtherTrackLevel = false;
    std::array<bool, 3> hasSpawn{};
    float timeSpent = 0.0f;
    float playTimeScale = 1.0f;
    TimerType currentTimerType = TimerType::none;
    TimerType globalLevelTimerType = TimerType::none;
    TimerBoostMode timeBoostMode = TimerBoostMode::None;
    float currentLevelPlayTime = 0.0f;
    double roomStartTime = 0.0;
    float bestReactionTimeSeconds = std::numeric_limits<float>::max();
    SaveSystem::AverageReactionTimeData averageReactionTimeData;
    Engine::RoutineHandle timeAttackNothingTimer;
    double timeAttackNothingTimerStartTime = 0.0;
    Engine::RoutineHandle boostRestore;
    Engine::RoutineHandle pendingStep;
    float rewindFilterWeight = 0.0f;
    Engine::Tween rewindFilterTween;
    std::optional<SaveSystem::LevelVictoryResult> lastVictoryResult;
    Engine::ObjectRef<GameOverManager> gameOverManager;
    Engine::ObjectRef<VictoryManager> victoryManager;
    Engine::ObjectRef<GoldCubeScreenManager> goldCubeScreenManager;
    Engine::ObjectRef<Unlock::UnlockPopup> unlockPopup;
    std::vector<std::function<void()>> screenUnsubscribers;
};

} // namespace Brindell::Zintar2::Game
