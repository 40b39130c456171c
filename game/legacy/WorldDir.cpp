// The direction world's one pool.
#include "game/legacy/WorldDir.h"

#include "game/legacy/LegacyPools.h"

namespace Brindell::Zintar2::Levels::Legacy
{

// Builds a pool of undrawn direction rooms: one sequence of all four directions, then each
// direction as a sequence of its own.
std::shared_ptr<Generation::RoomSequencePool>
WorldDir::level0(Maths::Randomization::SeededRandomizer& _randomGenerator)
{
    using Levels::Generation::Token;
    auto pool = LegacyPools::NewPool(_randomGenerator);
    // A single entry of four rooms, so they are played in this order.
    pool->AddSequence(LegacyPools::Fixed(
        {LegacyPools::SingleWordRoom(Token::up), LegacyPools::SingleWordRoom(Token::down),
         LegacyPools::SingleWordRoom(Token::left), LegacyPools::SingleWordRoom(Token::right)}));
    // Four separate entries, so each direction can come up alone.
    for (Token direction : {Token::up, Token::down, Token::left, Token::right})
        pool->AddSequence(LegacyPools::Fixed({LegacyPools::SingleWordRoom(direction)}));
    return pool;
}

} // namespace Brindell::Zintar2::Levels::Legacy
