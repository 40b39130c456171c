// The default rules of play, and the default step of the room generator's cursor.
#include "game/levels/modifiers/NormalLevelModifier.h"

#include "brindell/Debug/Runtime-Assertions/Assert.h"
#include "game/levels/GameRoomGenerator.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/modifiers/ModifierTypePriorityAttribute.h"
#include "game/levels/modifiers/TimerType.h"
#include "game/levels/settings/ColorblindPreference.h"
#include "game/levels/settings/GlobalSettingsManager.h"

#include <typeindex>

namespace Brindell::Zintar2::Levels::Modifiers
{
namespace
{
// Names IModifier, which is never an asked capability: the normal modifier therefore ranks normal everywhere.
const ModifierTypePriorityAttribute::Declare normalLevelDeclarations{
    std::type_index(typeid(NormalLevelModifier)), {{IModifier::Type(), ModifierPriority::lowest}}};

// The configuration can be null, so each caller here checks it and has a fallback.
const Settings::GlobalSettings* Settings()
{
    return Settings::GlobalSettingsManager::Configuration();
}
} // namespace

float NormalLevelModifier::RoomTimeFactor()
{
    const Settings::GlobalSettings* settings = Settings();
    // With no configuration, or with remote parameters off, the factor is 1.
    if (settings == nullptr || !settings->RemoteParametersActivated())
        return 1.0f;
    return settings->GetFloatValue(Settings::RemoteParameters::TimePerRoomFactor, 2.0f);
}

std::shared_ptr<const Generation::RoomDescription>
NormalLevelModifier::DefaultGetNextRoomDescription(Generation::GameRoomGenerator& _roomGenerator,
                                                   Generation::GameRoomGeneratorCursor& _cursor,
                                                   Maths::Randomization::SeededRandomizer _randomizer)
{
    using Brindell::DebugTools::Assert;
    // Worked out in advance, but used only if the current sequence goes on: after index 2 comes 3,
    // while a new draw resets it to 0.
    int index = _cursor.indexInSequence + 1;
    if (_cursor.currentSequence == nullptr || _cursor.HasReachedEndOfSequence())
    {
        // The result goes straight into the cursor, so after a failed draw the sequence is null
        // and the next call draws again.
        _cursor.currentSequence = _roomGenerator.DrawSequence();
        if (!Assert::IsNotNull(_cursor.currentSequence, "Unable to draw sequence !"))
            return nullptr;
        index = 0;
    }
    // The cursor moves before the room is built, so a room that fails to generate is passed over
    // by the next call and not tried again.
    _cursor.indexInSequence = index;
    Generation::IRoomGenerator* roomFactory = _cursor.currentSequence->RoomAt(index);
    const Maths::Randomization::SeededRandomizer child = _randomizer.CreateChild(-1);
    std::shared_ptr<const Generation::RoomDescription> room =
        roomFactory != nullptr ? roomFactory->GetRoom(child) : nullptr;
    Assert::IsNotNull(room, "Unable to generate Room description !");
    return room;
}

const std::string& NormalLevelModifier::Id() const
{
    // Static because the method returns a reference, which must outlive the call.
    static const std::string none;
    return none;
}

void NormalLevelModifier::Init(const Definitions::LevelDefinition* _levelDefinition,
                               const Definitions::AbstractCombinedLevelModifierDefinition*)
{
    // Only the pointer is kept, and LevelRoomCount() and StarThresholds() read through it later,
    // so the definition must outlive its use here.
    levelDefinition = _levelDefinition;
    // Held as a member because AllSequences() hands out a reference that callers can modify;
    // running Init again replaces the list and drops such changes.
    allSequences = levelDefinition != nullptr ? levelDefinition->AllSequences()
                                              : std::vector<Definitions::WeightedSequenceWithLength>{};
}

Game::TimerType NormalLevelModifier::HandledTimerType() const
{
    return Game::TimerType::room;
}

void NormalLevelModifier::InitPlayTimeForRoom(IPlayedLevel&, const Generation::RoomDescription& _room,
                                              float& _playTime, float& _playTimeForWidth)
{
    // The width time always uses factor 1, whatever factor applies to the play time. Both values
    // are overwritten, so any modifier that adjusts the room timer has to run after this one.
    _playTimeForWidth = _room.GetRoomTime(1.0f);
    _playTime = _room.GetRoomTime(RoomTimeFactor());
}

int NormalLevelModifier::LevelRoomCount() const
{
    // Before Init, or after Init with a null definition, the level counts 0 rooms.
    return levelDefinition != nullptr ? levelDefinition->RoomCount() : 0;
}

const Engine::Material* NormalLevelModifier::HaloMaterial() const
{
    return Settings() != nullptr ? Settings()->GetHaloMaterial(false) : nullptr;
}

const Engine::Material* NormalLevelModifier::PortalMaterial() const
{
    return Settings() != nullptr ? Settings()->GetPortalMaterial(false) : nullptr;
}

bool NormalLevelModifier::ShouldShowColorblindIndicators() const
{
    return Settings::ColorblindPreference::IsActivated();
}

Engine::Color NormalLevelModifier::RemapTokenColorValue(Generation::Token _color,
                                                        std::optional<Generation::Token>)
{
    // The direction is ignored, so a token has the same colour on a door as in the sentence; white
    // stands in when there is no configuration.
    return Settings() != nullptr ? Settings()->GetColorFor(_color, false) : Engine::Color::White();
}

std::vector<int> NormalLevelModifier::StarThresholds() const
{
    // Without a definition the list is empty, so callers cannot count on three entries.
    return levelDefinition != nullptr ? levelDefinition->StarThresholds() : std::vector<int>{};
}

} // namespace Brindell::Zintar2::Levels::Modifiers
