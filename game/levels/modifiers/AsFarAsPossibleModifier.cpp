// As far as possible in a fixed time.
#include "game/levels/modifiers/AsFarAsPossibleModifier.h"

#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/modifiers/ModifierTypePriorityAttribute.h"
#include "game/levels/modifiers/TimerType.h"

#include "brindell/I18n/Runtime/I18n.h"
#include "engine/core/CompositeFormat.h"
#include "game/levels/modifiers/IPlayedLevel.h"
#include <typeindex>

namespace Brindell::Zintar2::Levels::Modifiers
{
namespace
{
// Its level timer must win over any room timer of the level.
const ModifierTypePriorityAttribute::Declare asFarAsPossibleDeclarations{
    std::type_index(typeid(AsFarAsPossibleModifier)), {{ITimeModifier::Type(), ModifierPriority::high}}};
} // namespace

// Gives the whole level one timer and passes questions about room counts and continuing on to its
// parts. Each such question goes to the first part with that capability; without one, the level or
// a field of this object answers. The length of the timer is a parameter whose default is added to
// those of the parts.
std::unique_ptr<Definitions::AbstractLevelModifierDefinition> AsFarAsPossibleModifier::Clone() const
{
    return std::make_unique<AsFarAsPossibleModifier>(*this);
}

const Definitions::AbstractLevelModifierDefinition::DefaultParameterMap*
AsFarAsPossibleModifier::DefaultParameters() const
{
    // Built on the first call and kept, since the caller gets a pointer into this object; it stays
    // valid only as long as the object lives.
    if (!ownDefaults)
    {
        const DefaultParameterMap* parts = AbstractCombinedLevelModifierDefinition::DefaultParameters();
        // The parts may have no defaults at all, which gives an empty map. The level duration is
        // written after the copy, so it replaces an entry of the same name from a part.
        ownDefaults = parts != nullptr ? *parts : DefaultParameterMap{};
        (*ownDefaults)[LEVEL_DURATION_PARAMETER] = {Collections::SerializableUnion(DEFAULT_LEVEL_DURATION),
                                                    true};
    }
    return &*ownDefaults;
}

int AsFarAsPossibleModifier::LevelRoomCount() const
{
    if (auto* part = GetFirstModifier<ILevelRoomCountModifier>())
        return part->LevelRoomCount();
    // Before Init has bound a level there is nothing to count, hence 0.
    return LevelDefinition() != nullptr ? LevelDefinition()->RoomCount() : 0;
}

int AsFarAsPossibleModifier::RemainingRoomCount() const
{
    if (auto* part = GetFirstModifier<IRemainingRoomCountModifier>())
        return part->RemainingRoomCount();
    return remainingRoomCount;
}

// Looks up the part in the same way as the getter, so a value written here is read back from the
// same place. The own field is used only when no part keeps a count.
void AsFarAsPossibleModifier::SetRemainingRoomCount(int _value)
{
    if (auto* part = GetFirstModifier<IRemainingRoomCountModifier>())
        part->SetRemainingRoomCount(_value);
    else
        remainingRoomCount = _value;
}

bool AsFarAsPossibleModifier::CanContinue(IPlayedLevel& _gameManager)
{
    if (auto* part = GetFirstModifier<IContinueModifier>())
        return part->CanContinue(_gameManager);
    // Without a part that limits it, continuing is allowed.
    return true;
}

// Goes with the empty room hook of the class: the time is set once for the level and single rooms
// do not change it.
Game::TimerType AsFarAsPossibleModifier::HandledTimerType() const
{
    return Game::TimerType::level;
}

void AsFarAsPossibleModifier::InitPlayTimeForLevel(IPlayedLevel&, float& _playTime, float& _playTimeForWidth)
{
    // Overwrites both values instead of scaling them, so whatever the caller passed in is lost.
    _playTime = FloatParameter(LEVEL_DURATION_PARAMETER, DEFAULT_LEVEL_DURATION);
    _playTimeForWidth = 1.5f;
}

std::string AsFarAsPossibleModifier::GetTutorialDescription(IPlayedLevel& _gameManager,
                                                            bool _useShortDescription) const
{
    // The time shown is the one in force for the level in play, not the parameter, and F0 drops
    // the decimals: 60.0 reads as "60".
    return Internationalization::I18n::Tr(_useShortDescription ? TutorialShortDescriptionI18nKey()
                                                               : TutorialDescriptionI18nKey(),
                                          {"TIME", Engine::FormatArg(_gameManager.PlayTime()).ToText("F0")});
}

} // namespace Brindell::Zintar2::Levels::Modifiers
