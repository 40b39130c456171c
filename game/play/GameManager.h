// The play manager: sets a level up with its modifiers (each capability slot held by the modifier of
// highest priority), creates the room generator and hands out the rooms with their timers. The room flow,
// judging, death and victory of play build on this set-up.
#pragma once

#include "engine/core/Event.h"
#include "game/levels/GameRoomGenerator.h"
#include "game/levels/modifiers/IContinueModifier.h"
#include "game/levels/modifiers/IControlRemappingModifier.h"
#include "game/levels/modifiers/ILevelRoomCountModifier.h"
#include "game/levels/modifiers/IMessageEmitterModifier.h"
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
#include "game/play/TimerType.h"

#include <memory>
#include <optional>
#include <vector>

namespace Brindell::Zintar2::Levels::Modifiers
{
class NormalLevelModifier;
}

namespace Brindell::Zintar2::Game
{

class GameManager
{
  public:
    GameManager();
    ~GameManager();
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    // Sets the level up: the normal modifier in every slot, then fresh copies of the level's modifiers, in
    // the level's order, take the slots they win; then the seed, the room generator and the timer kind.
    // The level must outlive the run.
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

    // False when the level is over (won); otherwise the next room is on the cube with its timer set.
    bool TryGenerateRoom();
    bool IsDirectionValid(Levels::Generation::Token _direction) const;
    float GetRoomTimeForNothingTimer() const;

    void OnMessageEmittedByModifierCallback(const Levels::Modifiers::MessageData& _message);
    void OnThemeRequestedByModifierCallback(const Definitions::ThemeDefinition& _theme);

    const Definitions::LevelDefinition* LevelDefinition() const { return levelDefinition; }
    int CurrentRoom() const { return roomGenerator != nullptr ? roomGenerator->CurrentRoom() : -1; }
    int LevelRoomCount() const { return levelRoomCountModifier->LevelRoomCount(); }
    float TimeSpent() const { return timeSpent; }
    TimerType CurrentTimerType() const { return timerType; }
    const std::shared_ptr<const Levels::Generation::RoomDescription>& CurrentRoomDescription() const
    {
        return currentRoomDescription;
    }
    Levels::Generation::GameRoomGenerator* RoomGenerator() const { return roomGenerator.get(); }
    const std::vector<Levels::Modifiers::MessageData>& Messages() const { return messages; }
    const Definitions::ThemeDefinition* RequestedTheme() const { return requestedTheme; }
    // The level's own modifiers, in the level's order (the modifier buttons show them).
    const std::vector<std::unique_ptr<Levels::Modifiers::IModifier>>& LevelModifiers() const
    {
        return levelModifiers;
    }
    const std::vector<Levels::Modifiers::ITimeModifier*>& TimeModifiers() const { return timeModifiers; }

    // A seed that replaces the seed slot's (a replay, a developer choice).
    std::optional<int> overridingSeed;
    // Whether the first-run tutorial has been seen: room numbers are shown only after it.
    bool tutorialSeen = true;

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

  private:
    bool IsNormalModifier(const Levels::Modifiers::IModifier* _modifier) const;
    void ResetLevel();
    void
    InitModifiersFromDefinition(std::vector<std::unique_ptr<Levels::Modifiers::IModifier>> _levelModifiers);

    const Definitions::LevelDefinition* levelDefinition = nullptr;
    std::unique_ptr<Levels::Modifiers::NormalLevelModifier> normalModifier;
    std::vector<std::unique_ptr<Levels::Modifiers::IModifier>> levelModifiers;
    std::vector<Levels::Modifiers::ITimeModifier*> timeModifiers;
    std::vector<std::pair<Levels::Modifiers::IMessageEmitterModifier*, Engine::SubscriptionId>>
        messageSubscriptions;
    std::vector<std::pair<Levels::Modifiers::IThemeProviderModifier*, Engine::SubscriptionId>>
        themeSubscriptions;
    std::unique_ptr<Levels::Generation::GameRoomGenerator> roomGenerator;
    std::shared_ptr<const Levels::Generation::RoomDescription> currentRoomDescription;
    TimerType timerType = TimerType::none;
    float timeSpent = 0.0f;
    std::vector<Levels::Modifiers::MessageData> messages;
    const Definitions::ThemeDefinition* requestedTheme = nullptr;
};

} // namespace Brindell::Zintar2::Game
