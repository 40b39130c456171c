// The pieces every legacy world builds its pools from: a new pool on its own child, fixed entries whose
// rooms exist from the start, and generated entries written in the sequence notation of the live game.
#pragma once

#include "game/legacy/RoomSequencePool.h"
#include "game/levels/RoomDescription.h"
#include "game/levels/RoomSequence.h"
#include "game/levels/Token.h"
#include "game/sequences/SequenceRecipe.h"

#include <initializer_list>
#include <memory>
#include <vector>

namespace Brindell::Zintar2::Levels::Legacy
{

class LegacyPools
{
  public:
    LegacyPools() = delete;

    using SeededRandomizer = Maths::Randomization::SeededRandomizer;
    using Token = Levels::Generation::Token;

    // A pool on one child of _randomGenerator: building a pool moves the caller's generator by one draw.
    static std::shared_ptr<Generation::RoomSequencePool> NewPool(SeededRandomizer& _randomGenerator);

    // A room of the one word, not parsed, four plain doors, the default ink.
    static std::shared_ptr<Levels::Generation::RoomDescription> SingleWordRoom(Token _token);
    // A fixed entry of these rooms, played in order.
    static std::shared_ptr<Levels::Generation::RoomSequence>
    Fixed(std::vector<std::shared_ptr<Levels::Generation::IRoomGenerator>> _rooms);
    // A fixed entry of one room per word list (four plain doors, the default ink).
    static std::shared_ptr<Levels::Generation::RoomSequence>
    FixedWords(std::initializer_list<std::initializer_list<Token>> _rooms);
    // A generated entry: the recipe's picks are drawn on children 0, 1... of the generator it is played
    // with, and its rooms are built anew each time. The recipe must outlive the entry.
    static std::shared_ptr<Levels::Generation::IRoomSequenceGenerator>
    Generated(const Levels::Generation::Sequences::SequenceRecipe& _recipe);
};

} // namespace Brindell::Zintar2::Levels::Legacy
