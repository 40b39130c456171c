// Hardening sections.
#include "game/levels/modifiers/HardeningModifier.h"

#include "brindell/Debug/Runtime-Assertions/Assert.h"
#include "game/levels/GameRoomGenerator.h"
#include "game/levels/definitions/AbstractCombinedLevelModifierDefinition.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/definitions/ThemeDefinition.h"
#include "game/levels/definitions/WorldDefinition.h"
#include "game/levels/modifiers/ModifierTypePriorityAttribute.h"
#include "game/levels/modifiers/NormalLevelModifier.h"

#include <typeindex>

namespace Brindell::Zintar2::Levels::Modifiers
{
namespace
{
// Its own count of the section's rooms must win over the level's.
const ModifierTypePriorityAttribute::Declare hardeningDeclarations{
    std::type_index(typeid(HardeningModifier)),
    {{IRemainingRoomCountModifier::Type(), ModifierPriority::high}}};
} // namespace

// Splits a level into sections and swaps the sequence mix when one is used up. Init loads the
// section list but opens none; the first request for a room opens section 0, and later requests
// open the next one once the current count is spent. Opening a section sets the remaining count,
// replaces the mix, and raises the theme and message events. The count may live in the combiner,
// so it is read and written through one helper.
std::unique_ptr<Definitions::AbstractLevelModifierDefinition> HardeningModifier::Clone() const
{
    return std::make_unique<HardeningModifier>(*this);
}

void HardeningModifier::Init(const Definitions::LevelDefinition* _levelDefinition,
                             const Definitions::AbstractCombinedLevelModifierDefinition* _combiner)
{
    AbstractLevelModifierDefinition::Init(_levelDefinition, _combiner);
    levelDataCollection = _levelDefinition != nullptr ? _levelDefinition->HardeningLevelDataList()
                                                      : std::vector<Definitions::HardeningLevelData>{};
    // Marks that no section is open yet, so a replay starts again from section 0.
    currentSection = -1;
}

IRemainingRoomCountModifier& HardeningModifier::GetRemainingRoomCountModifier()
{
    // The combiner is held as const, but its count has to be written, hence the const_cast. A null
    // combiner is fine: dynamic_cast of null gives null, and the modifier falls back to itself.
    auto* combined = const_cast<Definitions::AbstractCombinedLevelModifierDefinition*>(Combiner());
    if (auto* count = dynamic_cast<IRemainingRoomCountModifier*>(combined))
        return *count;
    return *this;
}

std::shared_ptr<const Generation::RoomDescription>
HardeningModifier::GetNextRoomDescription(Generation::GameRoomGenerator& _roomGenerator,
                                          Generation::GameRoomGeneratorCursor& _cursor,
                                          Maths::Randomization::SeededRandomizer _randomizer)
{
    IRemainingRoomCountModifier& remaining = GetRemainingRoomCountModifier();
    // The first room opens section 0 without looking at the count, which has not been set yet.
    // Later changes need three things: the count is 0, another section follows, and the cursor has
    // finished its sequence, so that a running sequence is not cut short.
    if (currentSection < 0)
    {
        currentSection += 1;
        InitCurrentSection(_roomGenerator.LevelRoomCount());
    }
    else if (remaining.RemainingRoomCount() == 0 &&
             currentSection < static_cast<int>(levelDataCollection.size()) - 1 &&
             _cursor.HasReachedEndOfSequence())
    {
        currentSection += 1;
        InitCurrentSection(_roomGenerator.LevelRoomCount());
    }
    // Comes after the possible change of section, so the first room of a new section is already
    // drawn from the new mix.
    return NormalLevelModifier::DefaultGetNextRoomDescription(_roomGenerator, _cursor,
                                                              std::move(_randomizer));
}

void HardeningModifier::InitCurrentSection(int _levelRoomCount)
{
    // A level without sections has nothing to harden: its rooms keep coming from no mix, and the
    // generator ends the level with its own message.
    if (!DebugTools::Assert::IsStrictlyLesserThan(
            currentSection, static_cast<int>(levelDataCollection.size()),
            BuildDetailedMessage("The level has no hardening section {0}", {currentSection})))
    {
        // Drops the mix of the section before, which would otherwise keep supplying rooms.
        allSequencesForCurrentSection.clear();
        return;
    }
    const Definitions::HardeningLevelData& section =
        levelDataCollection[static_cast<std::size_t>(currentSection)];
    IRemainingRoomCountModifier& remaining = GetRemainingRoomCountModifier();
    // The last section takes whatever the level has left, and its own roomCount is not used.
    const bool last = currentSection == static_cast<int>(levelDataCollection.size()) - 1;
    if (!last)
        remaining.SetRemainingRoomCount(section.roomCount);
    else if (_levelRoomCount == Generation::GameRoomGenerator::ENDLESS_ROOM_COUNT)
        remaining.SetRemainingRoomCount(Generation::GameRoomGenerator::ENDLESS_ROOM_COUNT);
    else
    {
        // Sums all sections but the last. With sections of 10, 15 and 20 rooms in a level of 50,
        // earlier is 25 and the last section gets 50 - 25 = 25 rooms, not 20.
        int earlier = 0;
        for (std::size_t index = 0; index + 1 < levelDataCollection.size(); ++index)
            earlier += levelDataCollection[index].roomCount;
        remaining.SetRemainingRoomCount(_levelRoomCount - earlier);
    }
    // The count is already set at this point, so a section whose level is missing still has its
    // number of rooms but an empty mix.
    const Definitions::LevelDefinition* sectionLevel = section.LevelDefinition();
    if (!DebugTools::Assert::IsNotNull(sectionLevel,
                                       BuildDetailedMessage("The hardening section's level {0} is missing",
                                                            {section.levelDefinitionId})))
    {
        allSequencesForCurrentSection.clear();
        return;
    }
    // Stored in a list of this object, because the generator edits the mix in place and the other
    // level's definition must stay as it is.
    allSequencesForCurrentSection = sectionLevel->AllSequences();
    // A section level without a world or theme raises no request. Section 0 does raise one, so the
    // level starts in the theme of its first section.
    if (const Definitions::WorldDefinition* world = sectionLevel->World())
        if (const Definitions::ThemeDefinition* theme = world->Theme())
            onThemeRequested.Raise(*theme);
    // Section 0 is the start of the level and nothing has become harder yet, so it is not
    // announced.
    if (currentSection > 0)
        onMessageEmitted.Raise(
            MessageData{"game.messages.harder", MessageContext::roomStart, ModifierPriority::normal});
}

} // namespace Brindell::Zintar2::Levels::Modifiers
