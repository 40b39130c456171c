// The waiting pools: fixed `nothing` rooms under negations, and drills that end on a room to wait in.
#include "game/legacy/WorldNothing.h"

#include "game/legacy/LegacyPools.h"

namespace Brindell::Zintar2::Levels::Legacy
{
namespace
{
using Levels::Generation::Token;
using Levels::Generation::Sequences::SequenceRecipe;
using Pool = std::shared_ptr<Generation::RoomSequencePool>;

// Fills a new pool for each level with rooms about waiting, where `nothing` asks the player to
// stay and each `not` turns that around. Level 0 lists its own entries; levels 1 and 2 differ only
// in their opening words and share OpeningTwiceThenDrill. The drills put moves before the wait:
// with d up, this one asks for up, up, any door but up, up, and then no door.
const SequenceRecipe drillThenWait{"WorldNothing.drillThenWait",
                                   {},
                                   5,
                                   {},
                                   "d:direction",
                                   {{"d", "", "plain"},
                                    {"d", "", "plain"},
                                    {"not d", "", "plain"},
                                    {"d", "", "plain"},
                                    {"nothing", "", "plain"}}};
// Only the first room uses d. The other two both mean waiting, once behind two negations and once
// in plain words.
const SequenceRecipe notNotThenWait{
    "WorldNothing.notNotThenWait",
    {},
    3,
    {},
    "d:direction",
    {{"not not d", "", "plain"}, {"not not nothing", "", "plain"}, {"nothing", "", "plain"}}};

// The opening is listed again so that it can come back later in the run.
Pool OpeningTwiceThenDrill(Maths::Randomization::SeededRandomizer& _randomGenerator,
                           std::initializer_list<Token> _opening)
{
    Pool pool = LegacyPools::NewPool(_randomGenerator);
    // The braces make the words the single room of this entry. _opening only refers to the
    // caller's list, which lives until the call ends, so it must not be kept beyond that.
    pool->AddSequence(LegacyPools::FixedWords({_opening}));
    pool->AddSequence(LegacyPools::FixedWords({_opening}));
    pool->AddSequence(LegacyPools::Generated(notNotThenWait));
    return pool;
}
} // namespace

Pool WorldNothing::level0(Maths::Randomization::SeededRandomizer& _randomGenerator)
{
    Pool pool = LegacyPools::NewPool(_randomGenerator);
    // One entry with both rooms, so waiting is followed at once by its opposite; the next two
    // entries offer each room alone.
    pool->AddSequence(LegacyPools::FixedWords({{Token::nothing}, {Token::not_, Token::nothing}}));
    pool->AddSequence(LegacyPools::FixedWords({{Token::nothing}}));
    pool->AddSequence(LegacyPools::FixedWords({{Token::not_, Token::nothing}}));
    pool->AddSequence(LegacyPools::Generated(drillThenWait));
    return pool;
}

Pool WorldNothing::level1(Maths::Randomization::SeededRandomizer& _randomGenerator)
{
    // Two negations cancel, so this opening asks for waiting.
    return OpeningTwiceThenDrill(_randomGenerator, {Token::not_, Token::not_, Token::nothing});
}

Pool WorldNothing::level2(Maths::Randomization::SeededRandomizer& _randomGenerator)
{
    // The third negation turns it round: this opening asks for a move.
    return OpeningTwiceThenDrill(_randomGenerator, {Token::not_, Token::not_, Token::not_, Token::nothing});
}

} // namespace Brindell::Zintar2::Levels::Legacy
