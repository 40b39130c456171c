// The negation pools: openings on `up`, then a drawn direction d under one to three negations, with
// its opposite o to check the player reads the words rather than the last answer.
#include "game/legacy/WorldNot.h"

#include "game/legacy/LegacyPools.h"

namespace Brindell::Zintar2::Levels::Legacy
{
namespace
{
using Levels::Generation::Token;
using Levels::Generation::Sequences::SequenceRecipe;
using Pool = std::shared_ptr<Generation::RoomSequencePool>;

// Fills a new pool for each level with rooms that differ only in how many negations stand before a
// direction: an even number leaves the direction itself, an odd number leaves the three other
// doors. Each level adds a fixed opening on `up` first, then recipes that draw d. A recipe draws d
// once for all its rooms, so opp(d) in a last room is the opposite of the direction just
// practised.
const SequenceRecipe notD{"WorldNot.notD", {}, 1, {}, "d:direction", {{"not d", "", "plain"}}};
// With d left, the player goes left twice, and then left is the one wrong door.
const SequenceRecipe dDNotD{"WorldNot.dDNotD",
                            {},
                            3,
                            {},
                            "d:direction",
                            {{"d", "", "plain"}, {"d", "", "plain"}, {"not d", "", "plain"}}};
// Starts like dDNotD, but with d left the last room forbids right, so left still works. With both
// in level 0, the first two rooms do not give the third away.
const SequenceRecipe dDNotO{"WorldNot.dDNotO",
                            {},
                            3,
                            {},
                            "d:direction",
                            {{"d", "", "plain"}, {"d", "", "plain"}, {"not opp(d)", "", "plain"}}};
const SequenceRecipe notNotD{"WorldNot.notNotD", {}, 1, {}, "d:direction", {{"not not d", "", "plain"}}};
// Going d is right in all three rooms: with d right they read `right`, `not not right` and `not
// left`.
const SequenceRecipe dNotNotDNotO{
    "WorldNot.dNotNotDNotO",
    {},
    3,
    {},
    "d:direction",
    {{"d", "", "plain"}, {"not not d", "", "plain"}, {"not opp(d)", "", "plain"}}};
const SequenceRecipe notNotNotD{"WorldNot.notNotNotD",           {}, 1, {}, "d:direction",
                                {{"not not not d", "", "plain"}}};
// Here repeating d fails twice. With d left, the second room accepts any door but left, and the
// third accepts only right.
const SequenceRecipe dNotNotNotDNotNotO{
    "WorldNot.dNotNotNotDNotNotO",
    {},
    3,
    {},
    "d:direction",
    {{"d", "", "plain"}, {"not not not d", "", "plain"}, {"not not opp(d)", "", "plain"}}};
} // namespace

Pool WorldNot::level0(Maths::Randomization::SeededRandomizer& _randomGenerator)
{
    Pool pool = LegacyPools::NewPool(_randomGenerator);
    // The inner braces hold the words of one room, the outer ones the rooms of the entry.
    pool->AddSequence(LegacyPools::FixedWords({{Token::not_, Token::up}}));
    pool->AddSequence(LegacyPools::Generated(notD));
    pool->AddSequence(LegacyPools::Generated(dDNotD));
    pool->AddSequence(LegacyPools::Generated(dDNotO));
    return pool;
}

Pool WorldNot::level1(Maths::Randomization::SeededRandomizer& _randomGenerator)
{
    Pool pool = LegacyPools::NewPool(_randomGenerator);
    pool->AddSequence(LegacyPools::FixedWords({{Token::not_, Token::not_, Token::up}}));
    pool->AddSequence(LegacyPools::Generated(notNotD));
    pool->AddSequence(LegacyPools::Generated(dNotNotDNotO));
    return pool;
}

Pool WorldNot::level2(Maths::Randomization::SeededRandomizer& _randomGenerator)
{
    Pool pool = LegacyPools::NewPool(_randomGenerator);
    // Two rooms, one `not` apart: up is the only wrong door in the first and the only right one in
    // the second.
    pool->AddSequence(LegacyPools::FixedWords(
        {{Token::not_, Token::not_, Token::not_, Token::up}, {Token::not_, Token::not_, Token::up}}));
    pool->AddSequence(LegacyPools::Generated(notNotNotD));
    // Listed twice on purpose: these rooms come up twice as often as the single word.
    pool->AddSequence(LegacyPools::Generated(dNotNotNotDNotNotO));
    pool->AddSequence(LegacyPools::Generated(dNotNotNotDNotNotO));
    return pool;
}

} // namespace Brindell::Zintar2::Levels::Legacy
