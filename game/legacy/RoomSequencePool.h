// One legacy level's room sequences: sequence 0 opens the level, the others are drawn by the room budget
// left. The pool owns its randomizer, so the same pool asked in the same order gives the same rooms.
#pragma once

#include "brindell/Maths/Runtime/Random/SeededRandomizer.h"
#include "game/levels/IRoomSequenceGenerator.h"
#include "game/levels/RoomSequence.h"

#include <memory>
#include <vector>

namespace Brindell::Zintar2::Levels::Legacy::Generation
{

class RoomSequencePool
{
  public:
    using SeededRandomizer = Maths::Randomization::SeededRandomizer;
    using SequenceGenerator = std::shared_ptr<Levels::Generation::IRoomSequenceGenerator>;

    explicit RoomSequencePool(SeededRandomizer _randomizer) : randomizer(_randomizer) {}
    RoomSequencePool(std::vector<SequenceGenerator> _sequences, SeededRandomizer _randomizer)
        : sequences(std::move(_sequences)), randomizer(_randomizer)
    {
    }

    void AddSequence(SequenceGenerator _sequence);

    // The opening sequence, built on a fresh child; an empty pool logs and gives none.
    std::shared_ptr<Levels::Generation::RoomSequence> First();
    // A sequence from index 1 on whose declared length fits, each listed entry with equal chance; none,
    // without a draw, when no entry fits.
    std::shared_ptr<Levels::Generation::RoomSequence> DrawSequence(int _maxSize);

    const std::vector<SequenceGenerator>& Sequences() const { return sequences; }
    const SeededRandomizer& Randomizer() const { return randomizer; }

  private:
    std::vector<SequenceGenerator> sequences;
    SeededRandomizer randomizer;
};

} // namespace Brindell::Zintar2::Levels::Legacy::Generation
