// The legacy world of the liar: every rule opens with `lie`, so the room means the opposite of what its
// sentence says.
#pragma once

#include "game/legacy/RoomSequencePool.h"

#include <memory>

namespace Brindell::Zintar2::Levels::Legacy
{

class WorldLiar
{
  public:
    WorldLiar() = delete;

    static constexpr int level0_roomCount = 30;
    static constexpr int level1_roomCount = 30;
    static constexpr int level2_roomCount = 30;
    // Ten entries: lies about a colour or waiting, a direction, a chain of then, and/or.
    static std::shared_ptr<Generation::RoomSequencePool>
    level0(Maths::Randomization::SeededRandomizer& _randomGenerator);
    // Seven one-room entries: lies behind two negations, a missing door, colour pairs.
    static std::shared_ptr<Generation::RoomSequencePool>
    level1(Maths::Randomization::SeededRandomizer& _randomGenerator);
    // Six entries: lies behind three negations, an or with a direction, a chain of then.
    static std::shared_ptr<Generation::RoomSequencePool>
    level2(Maths::Randomization::SeededRandomizer& _randomGenerator);
};

} // namespace Brindell::Zintar2::Levels::Legacy
