// Plays a level in sections, each with the sequence mix and world theme of another level, announcing each
// harder section.
#pragma once

#include "game/levels/definitions/AbstractLevelModifierDefinition.h"
#include "game/levels/definitions/HardeningLevelData.h"
#include "game/levels/definitions/WeightedSequenceWithLength.h"
#include "game/levels/modifiers/IMessageEmitterModifier.h"
#include "game/levels/modifiers/IRemainingRoomCountModifier.h"
#include "game/levels/modifiers/IRoomDescriptionModifier.h"
#include "game/levels/modifiers/IThemeProviderModifier.h"

namespace Brindell::Zintar2::Levels::Modifiers
{

// Hands out the rooms of a level section by section while also serving as the room counter, the
// message source and the theme source. The room request drives everything: it notices that a
// section is spent, opens the next one and raises the events from there. Init must come first,
// since it fills the section list and resets the position.
class HardeningModifier : public Definitions::AbstractLevelModifierDefinition,
                          public IRemainingRoomCountModifier,
                          public IRoomDescriptionModifier,
                          public IMessageEmitterModifier,
                          public IThemeProviderModifier
{
  public:
    std::unique_ptr<AbstractLevelModifierDefinition> Clone() const override;
    const DefaultParameterMap* DefaultParameters() const override { return nullptr; }
    void Init(const Definitions::LevelDefinition* _levelDefinition,
              const Definitions::AbstractCombinedLevelModifierDefinition* _combiner) override;

    // Reads the field directly and not through the combiner: a combiner may forward its count to
    // this very part, and asking it back would loop without end.
    int RemainingRoomCount() const override { return remainingRoomCount; }
    void SetRemainingRoomCount(int _value) override { remainingRoomCount = _value; }
    // Returned by reference so that edits by the generator last until the next section replaces
    // the list. It is empty until the first room has been asked for.
    std::vector<Definitions::WeightedSequenceWithLength>& AllSequences() override
    {
        return allSequencesForCurrentSection;
    }
    // May raise the theme and message events before it returns, so listeners run while the room is
    // still being chosen.
    std::shared_ptr<const Generation::RoomDescription>
    GetNextRoomDescription(Generation::GameRoomGenerator& _roomGenerator,
                           Generation::GameRoomGeneratorCursor& _cursor,
                           Maths::Randomization::SeededRandomizer _randomizer) override;
    Engine::Event<const MessageData&>& OnMessageEmitted() override { return onMessageEmitted; }
    Engine::Event<const Definitions::ThemeDefinition&>& OnThemeRequested() override
    {
        return onThemeRequested;
    }

    // An index from 0, or -1 between Init and the first room.
    int CurrentSection() const { return currentSection; }

  private:
    // Its combiner's count when the combiner keeps one, else its own.
    IRemainingRoomCountModifier& GetRemainingRoomCountModifier();
    // Expects currentSection to be moved on already; it opens that section and does not advance by
    // itself.
    void InitCurrentSection(int _levelRoomCount);

    // Taken from the level in Init, in playing order; empty without a level.
    std::vector<Definitions::HardeningLevelData> levelDataCollection;
    int currentSection = -1;
    // The mix of the open section only, a working copy that the generator may change.
    std::vector<Definitions::WeightedSequenceWithLength> allSequencesForCurrentSection;
    // Unused while the combiner keeps a count of its own and does not forward it here.
    int remainingRoomCount = 0;
    Engine::Event<const Definitions::ThemeDefinition&> onThemeRequested;
    Engine::Event<const MessageData&> onMessageEmitted;
};

} // namespace Brindell::Zintar2::Levels::Modifiers
