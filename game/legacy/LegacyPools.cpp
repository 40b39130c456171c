// Building legacy pools and their entries.
#include "game/legacy/LegacyPools.h"

#include "game/levels/RoomRule.h"
#include "game/levels/RoomSequenceFromFunction.h"
#include "game/sequences/SequencePlan.h"

namespace Brindell::Zintar2::Levels::Legacy
{

using namespace Levels::Generation;

// Builds a level's pool and the entries put in it. Fixed entries hold their rooms from the moment
// they are made, while a generated entry keeps only a compiled plan and makes rooms when it is
// played. The pool gets its own child generator, so its later draws do not depend on the caller's.
std::shared_ptr<Generation::RoomSequencePool> LegacyPools::NewPool(SeededRandomizer& _randomGenerator)
{
    return std::make_shared<Generation::RoomSequencePool>(_randomGenerator.CreateChild(-1));
}

std::shared_ptr<RoomDescription> LegacyPools::SingleWordRoom(Token _token)
{
    return std::make_shared<RoomDescription>(std::make_shared<const RoomRule>(_token));
}

std::shared_ptr<RoomSequence> LegacyPools::Fixed(std::vector<std::shared_ptr<IRoomGenerator>> _rooms)
{
    return std::make_shared<RoomSequence>(std::move(_rooms));
}

std::shared_ptr<RoomSequence>
LegacyPools::FixedWords(std::initializer_list<std::initializer_list<Token>> _rooms)
{
    auto sequence = std::make_shared<RoomSequence>();
    for (const auto& words : _rooms)
        sequence->AddRoom(words);
    return sequence;
}

std::shared_ptr<IRoomSequenceGenerator> LegacyPools::Generated(const Sequences::SequenceRecipe& _recipe)
{
    // The recipe is compiled once, here, and the lambda shares ownership of the plan, which
    // therefore lives as long as the entry.
    std::shared_ptr<const Sequences::SequencePlan> plan = Sequences::SequencePlan::Compile(_recipe);
    return std::make_shared<RoomSequenceFromFunction>(
        [plan](SeededRandomizer _randomizer) { return plan->Generate(_randomizer); }, _recipe.length);
}

} // namespace Brindell::Zintar2::Levels::Legacy
