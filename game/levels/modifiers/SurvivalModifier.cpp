// Survival levels.
#include "game/levels/modifiers/SurvivalModifier.h"

#include "game/levels/GameRoomGenerator.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/definitions/ThemeDefinition.h"
#include "game/levels/modifiers/HardeningModifier.h"
#include "game/levels/modifiers/NormalLevelModifier.h"
#include "game/levels/modifiers/TimerType.h"

namespace Brindell::Zintar2::Levels::Modifiers
{

std::unique_ptr<Definitions::AbstractLevelModifierDefinition> SurvivalModifier::Clone() const
{
    return std::make_unique<SurvivalModifier>(*this);
}

// Meant to run once for each object: the handlers are added to the parts' events, and a second run
// would add them again and pass each message on twice. They capture this object's address, so it
// must stay alive and in place as long as the parts can raise.
void SurvivalModifier::Init(const Definitions::LevelDefinition* _levelDefinition,
                            const Definitions::AbstractCombinedLevelModifierDefinition* _combiner)
{
    // Runs before the parts are looked up, so that any setup the base does for them is done by
    // then.
    AbstractCombinedLevelModifierDefinition::Init(_levelDefinition, _combiner);
    // The parts' announcements and themes reach the play manager through this modifier's own events.
    for (IMessageEmitterModifier* part : GetAllModifiers<IMessageEmitterModifier>())
        part->OnMessageEmitted().Subscribe([this](const MessageData& _message)
                                           { onMessageEmitted.Raise(_message); });
    for (IThemeProviderModifier* part : GetAllModifiers<IThemeProviderModifier>())
        part->OnThemeRequested().Subscribe([this](const Definitions::ThemeDefinition& _theme)
                                           { onThemeRequested.Raise(_theme); });
}

int SurvivalModifier::LevelRoomCount() const
{
    // The first part that implements the interface decides alone; later ones are not asked and no
    // counts are added up.
    if (auto* part = GetFirstModifier<ILevelRoomCountModifier>())
        return part->LevelRoomCount();
    // With no level definition, as when Init was given null, the count is 0 instead of a read
    // through a null pointer.
    return LevelDefinition() != nullptr ? LevelDefinition()->RoomCount() : 0;
}

std::vector<Definitions::WeightedSequenceWithLength>& SurvivalModifier::AllSequences()
{
    if (auto* hardening = GetFirstModifier<HardeningModifier, IRoomDescriptionModifier>())
        return hardening->AllSequences();
    // The return type is a reference, so an empty list has to exist somewhere that outlives the
    // call; the member serves for that.
    return noSequences;
}

// Looks for the hardening part with the same test as AllSequences, so the sequences reported and
// the rooms handed out come from the same source.
std::shared_ptr<const Generation::RoomDescription>
SurvivalModifier::GetNextRoomDescription(Generation::GameRoomGenerator& _roomGenerator,
                                         Generation::GameRoomGeneratorCursor& _cursor,
                                         Maths::Randomization::SeededRandomizer _randomizer)
{
    if (auto* hardening = GetFirstModifier<HardeningModifier, IRoomDescriptionModifier>())
        return hardening->GetNextRoomDescription(_roomGenerator, _cursor, std::move(_randomizer));
    // Moving the randomizer here is fine although the branch above moves it too, because that
    // branch returns.
    return NormalLevelModifier::DefaultGetNextRoomDescription(_roomGenerator, _cursor,
                                                              std::move(_randomizer));
}

Game::TimerType SurvivalModifier::HandledTimerType() const
{
    return Game::TimerType::room;
}

void SurvivalModifier::InitPlayTimeForRoom(IPlayedLevel& _gameManager,
                                           const Generation::RoomDescription& _room, float& _playTime,
                                           float& _playTimeForWidth)
{
    // Only the first time part is called, so its place among the parts matters. Without one, both
    // references keep the caller's values.
    if (auto* part = GetFirstModifier<ITimeModifier>())
        part->InitPlayTimeForRoom(_gameManager, _room, _playTime, _playTimeForWidth);
}

} // namespace Brindell::Zintar2::Levels::Modifiers
