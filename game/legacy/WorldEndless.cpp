// The endless pools. The direction pools draw their opening direction when they are built; every other
// level hands a child of the caller's generator to a story world's builder, which takes its own pool
// generator as a child of that child.
#include "game/legacy/WorldEndless.h"

#include "game/legacy/LegacyPools.h"
#include "game/legacy/WorldColor.h"
#include "game/legacy/WorldColorToken.h"
#include "game/legacy/WorldImpossible.h"
#include "game/legacy/WorldLiar.h"
#include "game/legacy/WorldLogic.h"
#include "game/legacy/WorldMissingDoor.h"
#include "game/legacy/WorldNot.h"
#include "game/legacy/WorldNothing.h"
#include "game/legacy/WorldThen.h"
#include "game/levels/TokenExtensions.h"

namespace Brindell::Zintar2::Levels::Legacy
{
namespace
{
using Levels::Generation::Token;
using Levels::Generation::TokenExtensions;
using Levels::Generation::Sequences::SequenceRecipe;
using Pool = WorldEndless::Pool;
using SeededRandomizer = WorldEndless::SeededRandomizer;

// Supplies thirty pools in three rows of ten. The first pool of each row starts in DirectionPool,
// which makes the pool and its opening room, and is then completed by the level method. The other
// twenty-seven go through OnChild, which runs another world's builder on a fresh child generator
// and returns its pool unchanged. The only state they share is the caller's generator, so the
// order in which levels are built decides what each one draws. This recipe serves the second and
// third rows.
const SequenceRecipe anyDirection{"WorldEndless.anyDirection", {}, 1, {}, "d:direction",
                                  {{"single d", "", "plain"}}};

// The pool and its opening room of d, drawn now on the caller's second child.
Pool DirectionPool(SeededRandomizer& _randomGenerator)
{
    // Making the pool takes the first child, so this has to stay ahead of the direction draw to
    // keep the same results for a seed.
    Pool pool = LegacyPools::NewPool(_randomGenerator);
    SeededRandomizer directionRandomizer = _randomGenerator.CreateChild(-1);
    const Token direction = TokenExtensions::GetRandomDirection(directionRandomizer, std::nullopt);
    // The direction is settled here and stays the same for the life of this pool, unlike the one
    // in anyDirection.
    pool->AddSequence(LegacyPools::Fixed({LegacyPools::SingleWordRoom(direction)}));
    return pool;
}

// The caller's generator gives up exactly one child, however many draws the builder makes, so a
// change inside one world's builder does not shift the levels built after it.
Pool OnChild(SeededRandomizer& _randomGenerator, Pool (*_builder)(SeededRandomizer&))
{
    // A named local is needed because builders take a non-const reference. It ends with this call,
    // so a builder may use that reference only while it runs.
    SeededRandomizer child = _randomGenerator.CreateChild(-1);
    return _builder(child);
}
} // namespace

// Five entries in all. The drawn direction is there twice: if left was drawn, left is both the
// opening and one of the four added here.
Pool WorldEndless::level0(SeededRandomizer& _randomGenerator)
{
    Pool pool = DirectionPool(_randomGenerator);
    for (Token direction : {Token::up, Token::down, Token::left, Token::right})
        pool->AddSequence(LegacyPools::Fixed({LegacyPools::SingleWordRoom(direction)}));
    return pool;
}

// The name means row two, level 0; level1 without a suffix is the second level of the first row.
Pool WorldEndless::level1_0(SeededRandomizer& _randomGenerator)
{
    Pool pool = DirectionPool(_randomGenerator);
    pool->AddSequence(LegacyPools::Generated(anyDirection));
    return pool;
}

// Built exactly like level1_0; the two differ only in what the generator yields.
Pool WorldEndless::level2_0(SeededRandomizer& _randomGenerator)
{
    Pool pool = DirectionPool(_randomGenerator);
    pool->AddSequence(LegacyPools::Generated(anyDirection));
    return pool;
}

// From here to level9 the first row passes level0 builders. The digit in this name is the place in
// the row, not the level of the world behind it.
Pool WorldEndless::level1(SeededRandomizer& _randomGenerator)
{
    return OnChild(_randomGenerator, &WorldNot::level0);
}

Pool WorldEndless::level2(SeededRandomizer& _randomGenerator)
{
    return OnChild(_randomGenerator, &WorldNothing::level0);
}

Pool WorldEndless::level3(SeededRandomizer& _randomGenerator)
{
    return OnChild(_randomGenerator, &WorldColor::level0);
}

Pool WorldEndless::level4(SeededRandomizer& _randomGenerator)
{
    return OnChild(_randomGenerator, &WorldLogic::level0);
}

Pool WorldEndless::level5(SeededRandomizer& _randomGenerator)
{
    return OnChild(_randomGenerator, &WorldColorToken::level0);
}

Pool WorldEndless::level6(SeededRandomizer& _randomGenerator)
{
    return OnChild(_randomGenerator, &WorldImpossible::level0);
}

Pool WorldEndless::level7(SeededRandomizer& _randomGenerator)
{
    return OnChild(_randomGenerator, &WorldMissingDoor::level0);
}

Pool WorldEndless::level8(SeededRandomizer& _randomGenerator)
{
    return OnChild(_randomGenerator, &WorldThen::level0);
}

// The liar pool holds ten entries of one or two rooms, twelve rooms in all, so a level of 572
// rooms must return to the same entries many times; their colours and directions are drawn anew at
// each play.
Pool WorldEndless::level9(SeededRandomizer& _randomGenerator)
{
    return OnChild(_randomGenerator, &WorldLiar::level0);
}

// The second row repeats the order of worlds with their level1 builders, so the suffix after the
// underscore selects the world.
Pool WorldEndless::level1_1(SeededRandomizer& _randomGenerator)
{
    return OnChild(_randomGenerator, &WorldNot::level1);
}

Pool WorldEndless::level1_2(SeededRandomizer& _randomGenerator)
{
    return OnChild(_randomGenerator, &WorldNothing::level1);
}

Pool WorldEndless::level1_3(SeededRandomizer& _randomGenerator)
{
    return OnChild(_randomGenerator, &WorldColor::level1);
}

Pool WorldEndless::level1_4(SeededRandomizer& _randomGenerator)
{
    return OnChild(_randomGenerator, &WorldLogic::level1);
}

Pool WorldEndless::level1_5(SeededRandomizer& _randomGenerator)
{
    return OnChild(_randomGenerator, &WorldColorToken::level1);
}

Pool WorldEndless::level1_6(SeededRandomizer& _randomGenerator)
{
    return OnChild(_randomGenerator, &WorldImpossible::level1);
}

Pool WorldEndless::level1_7(SeededRandomizer& _randomGenerator)
{
    return OnChild(_randomGenerator, &WorldMissingDoor::level1);
}

Pool WorldEndless::level1_8(SeededRandomizer& _randomGenerator)
{
    return OnChild(_randomGenerator, &WorldThen::level1);
}

Pool WorldEndless::level1_9(SeededRandomizer& _randomGenerator)
{
    return OnChild(_randomGenerator, &WorldLiar::level1);
}

// The third row does the same with the level2 builders.
Pool WorldEndless::level2_1(SeededRandomizer& _randomGenerator)
{
    return OnChild(_randomGenerator, &WorldNot::level2);
}

Pool WorldEndless::level2_2(SeededRandomizer& _randomGenerator)
{
    return OnChild(_randomGenerator, &WorldNothing::level2);
}

Pool WorldEndless::level2_3(SeededRandomizer& _randomGenerator)
{
    return OnChild(_randomGenerator, &WorldColor::level2);
}

Pool WorldEndless::level2_4(SeededRandomizer& _randomGenerator)
{
    return OnChild(_randomGenerator, &WorldLogic::level2);
}

Pool WorldEndless::level2_5(SeededRandomizer& _randomGenerator)
{
    return OnChild(_randomGenerator, &WorldColorToken::level2);
}

Pool WorldEndless::level2_6(SeededRandomizer& _randomGenerator)
{
    return OnChild(_randomGenerator, &WorldImpossible::level2);
}

Pool WorldEndless::level2_7(SeededRandomizer& _randomGenerator)
{
    return OnChild(_randomGenerator, &WorldMissingDoor::level2);
}

Pool WorldEndless::level2_8(SeededRandomizer& _randomGenerator)
{
    return OnChild(_randomGenerator, &WorldThen::level2);
}

// Half of this pool's six entries are the same triple negation, so it dominates this long level.
Pool WorldEndless::level2_9(SeededRandomizer& _randomGenerator)
{
    return OnChild(_randomGenerator, &WorldLiar::level2);
}

} // namespace Brindell::Zintar2::Levels::Legacy
