// Survival: hardening sections combined with other parts (acceleration, for instance) in one modifier,
// which keeps the room count its hardening part works on.
#pragma once

#include "game/levels/definitions/AbstractCombinedLevelModifierDefinition.h"
#include "game/levels/modifiers/ILevelRoomCountModifier.h"
#include "game/levels/modifiers/IMessageEmitterModifier.h"
#include "game/levels/modifiers/IRemainingRoomCountModifier.h"
#include "game/levels/modifiers/IRoomDescriptionModifier.h"
#include "game/levels/modifiers/IThemeProviderModifier.h"
#include "game/levels/modifiers/ITimeModifier.h"

namespace Brindell::Zintar2::Levels::Modifiers
{

class HardeningModifier;

// Acts as one modifier toward the play manager while its parts do the work: questions about rooms,
// room count and time go down to the first fitting part, and the parts' messages and themes come
// up through the two events held here. The remaining room count is the exception, being stored in
// this object and not in a part. Init has to run before the events carry anything from the parts.
class SurvivalModifier : public Definitions::AbstractCombinedLevelModifierDefinition,
                         public ILevelRoomCountModifier,
                         public IRemainingRoomCountModifier,
                         public IRoomDescriptionModifier,
                         public IMessageEmitterModifier,
                         public IThemeProviderModifier,
                         public ITimeModifier
{
  public:
    std::unique_ptr<AbstractLevelModifierDefinition> Clone() const override;
    void Init(const Definitions::LevelDefinition* _levelDefinition,
              const Definitions::AbstractCombinedLevelModifierDefinition* _combiner) override;

    // Returns the last value set, and 0 until then. It is not worked out from LevelRoomCount, so
    // whoever plays the rooms has to keep it up to date.
    int RemainingRoomCount() const override { return remainingRoomCount; }
    // Stores the number as given, with no clamping, so a negative count would be kept.
    void SetRemainingRoomCount(int _value) override { remainingRoomCount = _value; }
    // Without a part that answers, the level's own count.
    int LevelRoomCount() const override;
    // The list belongs to the hardening part when there is one and to this object otherwise; in
    // both cases the caller gets a reference and must not outlive its owner with it.
    std::vector<Definitions::WeightedSequenceWithLength>& AllSequences() override;
    std::shared_ptr<const Generation::RoomDescription>
    GetNextRoomDescription(Generation::GameRoomGenerator& _roomGenerator,
                           Generation::GameRoomGeneratorCursor& _cursor,
                           Maths::Randomization::SeededRandomizer _randomizer) override;
    // Raised when any part raises its own.
    Engine::Event<const MessageData&>& OnMessageEmitted() override { return onMessageEmitted; }
    // This is the event that Init's handlers raise, so a listener subscribes once here and need
    // not know which part asked for the theme.
    Engine::Event<const Definitions::ThemeDefinition&>& OnThemeRequested() override
    {
        return onThemeRequested;
    }

    Game::TimerType HandledTimerType() const override;
    // Left empty to match HandledTimerType, which reports a room timer: time is given out room by
    // room.
    void InitPlayTimeForLevel(IPlayedLevel&, float&, float&) override {}
    void InitPlayTimeForRoom(IPlayedLevel& _gameManager, const Generation::RoomDescription& _room,
                             float& _playTime, float& _playTimeForWidth) override;

  private:
    int remainingRoomCount = 0;
    std::vector<Definitions::WeightedSequenceWithLength> noSequences;
    Engine::Event<const MessageData&> onMessageEmitted;
    Engine::Event<const Definitions::ThemeDefinition&> onThemeRequested;
};

} // namespace Brindell::Zintar2::Levels::Modifiers
