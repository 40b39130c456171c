// Endless play: the level has the largest room count and the generator never counts rooms down.
#pragma once

#include "game/levels/definitions/AbstractLevelModifierDefinition.h"
#include "game/levels/modifiers/ILevelRoomCountModifier.h"
#include "game/levels/modifiers/IRemainingRoomCountModifier.h"

namespace Brindell::Zintar2::Levels::Modifiers
{

// Makes a level endless by answering both room count questions with the same huge constant.
// Nothing is stored, so the count cannot run down however often it is written.
class EndlessModifier : public Definitions::AbstractLevelModifierDefinition,
                        public ILevelRoomCountModifier,
                        public IRemainingRoomCountModifier
{
  public:
    // The largest value of a 32-bit signed int; adding even 1 to it overflows.
    static constexpr int ENDLESS_ROOM_COUNT = 2147483647;

    std::unique_ptr<AbstractLevelModifierDefinition> Clone() const override;
    const DefaultParameterMap* DefaultParameters() const override { return nullptr; }
    int LevelRoomCount() const override { return ENDLESS_ROOM_COUNT; }
    int RemainingRoomCount() const override { return ENDLESS_ROOM_COUNT; }
    // Drops the value on purpose: storing it would let a countdown reach 0 and end the level.
    void SetRemainingRoomCount(int) override {}
};

} // namespace Brindell::Zintar2::Levels::Modifiers
