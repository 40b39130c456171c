// The level set-up of play: modifier slots, the sorted time modifiers, the seed, the room generator and
// the timer kind, and the hand-out of each room with its timer.
#include "game/play/GameManager.h"

#include "brindell/Debug/Runtime-Assertions/Assert.h"
#include "engine/core/Log.h"
#include "game/levels/definitions/AbstractLevelModifierDefinition.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/modifiers/NormalLevelModifier.h"

#include <algorithm>

namespace Brindell::Zintar2::Game
{

using namespace Levels::Modifiers;

GameManager::GameManager() = default;

GameManager::~GameManager()
{
    ResetLevel();
}

bool GameManager::IsNormalModifier(const IModifier* _modifier) const
{
    return normalModifier != nullptr && _modifier == static_cast<const IModifier*>(normalModifier.get());
}

void GameManager::ResetLevel()
{
    for (auto& [emitter, subscription] : messageSubscriptions)
        emitter->OnMessageEmitted().Unsubscribe(subscription);
    for (auto& [provider, subscription] : themeSubscriptions)
        provider->OnThemeRequested().Unsubscribe(subscription);
    messageSubscriptions.clear();
    themeSubscriptions.clear();
    roomGenerator.reset();
    currentRoomDescription.reset();
    timeModifiers.clear();
    levelModifiers.clear();
    messages.clear();
    requestedTheme = nullptr;
    timeSpent = 0.0f;
}

std::vector<std::unique_ptr<IModifier>>
GameManager::InstantiateModifiers(const Definitions::LevelDefinition& _level)
{
    std::vector<std::unique_ptr<IModifier>> copies;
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
    ResetLevel();
    levelDefinition = &_level;
    normalModifier = std::make_unique<NormalLevelModifier>();
    normalModifier->Init(&_level, nullptr);
    NormalLevelModifier* normal = normalModifier.get();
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
    timeModifiers.push_back(normal);

    InitModifiersFromDefinition(std::move(_levelModifiers));

    const auto priorityOf = [](const ITimeModifier* _modifier)
    {
        return ModifierTypePriorityAttribute::GetPriorityForModifierType<ITimeModifier>(
            *_modifier, ModifierPriority::normal);
    };
    std::stable_sort(timeModifiers.begin() + 1, timeModifiers.end(),
                     [&](const ITimeModifier* _first, const ITimeModifier* _second)
                     { return priorityOf(_first) > priorityOf(_second); });

    remainingRoomCountModifier->SetRemainingRoomCount(levelRoomCountModifier->LevelRoomCount());
    const int seed = overridingSeed ? *overridingSeed : seedModifier->Seed();
    roomGenerator = std::make_unique<Levels::Generation::GameRoomGenerator>(
        _level, seed, *levelRoomCountModifier, *remainingRoomCountModifier, *roomDescriptionModifier);

    timerType = normal->HandledTimerType();
    for (std::size_t index = 1; index < timeModifiers.size(); ++index)
    {
        if (timeModifiers[index]->HandledTimerType() != TimerType::none)
        {
            timerType = timeModifiers[index]->HandledTimerType();
            break;
        }
    }
    if (timerType == TimerType::level)
        for (ITimeModifier* modifier : timeModifiers)
            modifier->InitPlayTimeForLevel(*this, playTime, playTimeForWidth);
}

void GameManager::InitModifiersFromDefinition(std::vector<std::unique_ptr<IModifier>> _levelModifiers)
{
    for (std::unique_ptr<IModifier>& owned : _levelModifiers)
    {
        if (owned == nullptr)
            continue;
        IModifier* modifier = owned.get();
        modifier->Init(levelDefinition, nullptr);
        const auto take = [&](auto*& _slot)
        {
            using Capability = std::remove_reference_t<decltype(*_slot)>;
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
        levelModifiers.push_back(std::move(owned));
    }
}

bool GameManager::TryGenerateRoom()
{
    if (!DebugTools::Assert::IsNotNull(roomGenerator.get(),
                                       "GameManager.TryGenerateRoom: no level is set up"))
        return false;
    if (roomGenerator->HasReachEndOfLevel())
        return false;
    std::shared_ptr<const Levels::Generation::RoomDescription> room = roomGenerator->NextRoomDescription();
    if (room == nullptr)
    {
        // Broken content has already been logged by the generator: the level ends rather than stall.
        Engine::Log::Error("GameManager.TryGenerateRoom: no room could be generated, the level ends");
        return false;
    }
    currentRoomDescription = std::move(room);
    if (timerType == TimerType::room)
        for (ITimeModifier* modifier : timeModifiers)
            modifier->InitPlayTimeForRoom(*this, *currentRoomDescription, playTime, playTimeForWidth);
    return true;
}

bool GameManager::IsDirectionValid(Levels::Generation::Token _direction) const
{
    return currentRoomDescription != nullptr && currentRoomDescription->IsValid(_direction);
}

float GameManager::GetRoomTimeForNothingTimer() const
{
    if (currentRoomDescription == nullptr)
        return 1.4f;
    return std::max(1.4f, currentRoomDescription->GetRoomTime(NormalLevelModifier::RoomTimeFactor() * 0.6f));
}

void GameManager::OnMessageEmittedByModifierCallback(const MessageData& _message)
{
    messages.push_back(_message);
}

void GameManager::OnThemeRequestedByModifierCallback(const Definitions::ThemeDefinition& _theme)
{
    requestedTheme = &_theme;
}

} // namespace Brindell::Zintar2::Game
