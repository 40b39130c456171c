// A factory of room sequences with a declared length: what every provider returns. The room generator
// chooses sequences by Length before any of them runs, so Length must be exactly the rooms generated.
#pragma once

#include "brindell/Maths/Runtime/Random/SeededRandomizer.h"

#include <memory>

namespace Brindell::Zintar2::Levels::Generation
{

class RoomSequence;

class IRoomSequenceGenerator
{
  public:
    virtual ~IRoomSequenceGenerator() = default;
    virtual int Length() const = 0;
    // The rooms, drawn from the copy of the randomizer received. Keep the returned pointer while walking
    // the rooms: `for (auto& room : *generator->GenerateRoomSequence(r))` may destroy them mid-loop.
    virtual std::shared_ptr<RoomSequence>
    GenerateRoomSequence(Maths::Randomization::SeededRandomizer _randomizer) = 0;
};

} // namespace Brindell::Zintar2::Levels::Generation
