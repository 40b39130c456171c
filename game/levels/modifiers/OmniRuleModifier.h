// One rule over many rooms: the run plays one sequence over and over from random positions, with the rule
// shown only in the first room and impossible rooms kept apart.
#pragma once

#include "game/levels/definitions/AbstractLevelModifierDefinition.h"
#include "game/levels/definitions/WeightedSequenceWithLength.h"
#include "game/levels/modifiers/IRoomDescriptionModifier.h"
#include "game/levels/modifiers/IRuleModifier.h"
#include "game/levels/modifiers/ITimeModifier.h"

namespace Brindell::Zintar2::Levels::Modifiers
{

// Brings three roles into one object: it picks the next room, rewrites the sentence that goes with
// a room and sets the time for each room. The time role works per room, since the level-wide hook
// has an empty body.
class OmniRuleModifier : public Definitions::AbstractLevelModifierDefinition,
                         public IRoomDescriptionModifier,
                         public IRuleModifier,
                         public ITimeModifier
{
  public:
    static constexpr int MIN_IMPOSSIBLE_ROOM_INTERVAL = 6;
    static constexpr float IMPOSSIBLE_TIME_THRESHOLD = 2.5f;
    static constexpr float IMPOSSIBLE_TIME_MULTIPLIER = 0.7f;
    static constexpr int MAX_ATTEMPTS = 100;

    std::unique_ptr<AbstractLevelModifierDefinition> Clone() const override;
    // Null means there is no default map, so a caller has to test the pointer before reading it.
    const DefaultParameterMap* DefaultParameters() const override { return nullptr; }
    void Init(const Definitions::LevelDefinition* _levelDefinition,
              const Definitions::AbstractCombinedLevelModifierDefinition* _combiner) override;

    // Hands out the member itself, not a copy, so edits made through the reference change this
    // modifier's own list, and the reference is good only while the modifier lives.
    std::vector<Definitions::WeightedSequenceWithLength>& AllSequences() override { return allSequences; }
    std::shared_ptr<const Generation::RoomDescription>
    GetNextRoomDescription(Generation::GameRoomGenerator& _roomGenerator,
                           Generation::GameRoomGeneratorCursor& _cursor,
                           Maths::Randomization::SeededRandomizer _randomizer) override;
    // The rule is shown for room numbers 0 and 1 only.
    std::string TransformRoomDescriptionSentence(int _roomNumber,
                                                 std::string _roomDescriptionSentence) override;

    Game::TimerType HandledTimerType() const override;
    // Both float references keep the values the caller passed in, so the caller must have given
    // them usable values first.
    void InitPlayTimeForLevel(IPlayedLevel&, float&, float&) override {}
    void InitPlayTimeForRoom(IPlayedLevel& _gameManager, const Generation::RoomDescription& _room,
                             float& _playTime, float& _playTimeForWidth) override;

  private:
    std::vector<Definitions::WeightedSequenceWithLength> allSequences;
    // Starts below room number 0, so it names no real room until one is recorded.
    int lastImpossibleRoom = -1;
};

} // namespace Brindell::Zintar2::Levels::Modifiers
