// The built-in modifier that answers every capability no level modifier takes: the game's default rules
// (room timers from the room's own time, the level's room count, thresholds and sequence mix, straight
// controls, no fixed seed, the normal look of doors).
#pragma once

#include "brindell/Maths/Runtime/Random/SeededRandomizer.h"
#include "engine/render/Color.h"
#include "game/levels/definitions/WeightedSequenceWithLength.h"
#include "game/levels/modifiers/IContinueModifier.h"
#include "game/levels/modifiers/IControlRemappingModifier.h"
#include "game/levels/modifiers/ILevelRoomCountModifier.h"
#include "game/levels/modifiers/IPlayerAnimationModifier.h"
#include "game/levels/modifiers/IPortalModifier.h"
#include "game/levels/modifiers/IRemainingRoomCountModifier.h"
#include "game/levels/modifiers/IRoomDescriptionModifier.h"
#include "game/levels/modifiers/IRuleModifier.h"
#include "game/levels/modifiers/ISeedModifier.h"
#include "game/levels/modifiers/IStarThresholdsModifier.h"
#include "game/levels/modifiers/ITimeModifier.h"
#include "game/levels/modifiers/ITokenColorModifier.h"

#include <memory>
#include <string>
#include <vector>

namespace Brindell::Zintar2::Levels::Modifiers
{

class NormalLevelModifier : public IContinueModifier,
                            public ITimeModifier,
                            public IControlRemappingModifier,
                            public ISeedModifier,
                            public ILevelRoomCountModifier,
                            public IRemainingRoomCountModifier,
                            public IRoomDescriptionModifier,
                            public IRuleModifier,
                            public IPlayerAnimationModifier,
                            public ITokenColorModifier,
                            public IPortalModifier,
                            public IStarThresholdsModifier
{
  public:
    // 1 unless remote parameters are in use, which they never are here: then TimePerRoomFactor (default 2).
    static float RoomTimeFactor();

    // The default step through the cursor, which other room-description modifiers reuse: the next room of
    // the current sequence, or the first of a newly drawn one. None (logged) when nothing can be drawn.
    static std::shared_ptr<const Generation::RoomDescription>
    DefaultGetNextRoomDescription(Generation::GameRoomGenerator& _roomGenerator,
                                  Generation::GameRoomGeneratorCursor& _cursor,
                                  Maths::Randomization::SeededRandomizer _randomizer);

    // Never set: the normal modifier is no authored definition.
    const std::string& Id() const override;
    void Init(const Definitions::LevelDefinition* _levelDefinition,
              const Definitions::AbstractCombinedLevelModifierDefinition* _combiner) override;

    bool CanContinue(IPlayedLevel&) override { return true; }

    Game::TimerType HandledTimerType() const override;
    void InitPlayTimeForLevel(IPlayedLevel&, float&, float&) override {}
    void InitPlayTimeForRoom(IPlayedLevel& _gameManager, const Generation::RoomDescription& _room,
                             float& _playTime, float& _playTimeForWidth) override;

    int Seed() const override { return -1; }
    bool ShouldPlayerRunBackwards() const override { return false; }
    Generation::Token RemapDirection(Generation::Token _direction) override { return _direction; }
    std::string TransformRoomDescriptionSentence(int, std::string _roomDescriptionSentence) override
    {
        return _roomDescriptionSentence;
    }

    int RemainingRoomCount() const override { return remainingRoomCount; }
    void SetRemainingRoomCount(int _value) override { remainingRoomCount = _value; }
    int LevelRoomCount() const override;

    std::vector<Definitions::WeightedSequenceWithLength>& AllSequences() override { return allSequences; }
    std::shared_ptr<const Generation::RoomDescription>
    GetNextRoomDescription(Generation::GameRoomGenerator& _roomGenerator,
                           Generation::GameRoomGeneratorCursor& _cursor,
                           Maths::Randomization::SeededRandomizer _randomizer) override
    {
        return DefaultGetNextRoomDescription(_roomGenerator, _cursor, std::move(_randomizer));
    }

    const Engine::Material* HaloMaterial() const override;
    const Engine::Material* PortalMaterial() const override;
    bool ShouldShowColorblindIndicators() const override;
    Engine::Color RemapTokenColorValue(Generation::Token _color,
                                       std::optional<Generation::Token> _forDirection) override;

    std::vector<int> StarThresholds() const override;

  private:
    const Definitions::LevelDefinition* levelDefinition = nullptr;
    std::vector<Definitions::WeightedSequenceWithLength> allSequences;
    int remainingRoomCount = 0;
};

} // namespace Brindell::Zintar2::Levels::Modifiers
