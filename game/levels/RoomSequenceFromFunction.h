// A sequence generator that builds a new sequence on every call from a function and declares its length
// up front: the shape of every provider whose rooms depend on picks.
#pragma once

#include "game/levels/IRoomSequenceGenerator.h"
#include "game/levels/RoomSequence.h"

#include <functional>
#include <memory>

namespace Brindell::Zintar2::Levels::Generation
{

class RoomSequenceFromFunction : public IRoomSequenceGenerator
{
  public:
    // Receives its own copy of the randomizer; numbers its picks CreateChild(0), CreateChild(1)...
    using RoomSequenceFunc =
        std::function<std::shared_ptr<RoomSequence>(Maths::Randomization::SeededRandomizer)>;

    // _sequenceLength is trusted: it must equal the rooms the function adds.
    RoomSequenceFromFunction(RoomSequenceFunc _function, int _sequenceLength)
        : sequenceLength(_sequenceLength), sequenceFunc(std::move(_function))
    {
    }

    int Length() const override { return sequenceLength; }
    // A new sequence from the function; a function that gives none yields an empty sequence (logged).
    std::shared_ptr<RoomSequence>
    GenerateRoomSequence(Maths::Randomization::SeededRandomizer _randomizer) override;

  private:
    int sequenceLength;
    RoomSequenceFunc sequenceFunc;
};

} // namespace Brindell::Zintar2::Levels::Generation
