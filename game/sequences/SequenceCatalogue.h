// Every provider written as a SequenceRecipe, found by id, with the sequence function each one keeps
// from its first call for the rest of the run. The theme classes' providers call Provide with their id.
#pragma once

#include "game/levels/IRoomSequenceGenerator.h"
#include "game/sequences/SequenceRecipe.h"

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Brindell::Zintar2::Levels::Generation::Sequences
{

class SequencePlan;

class SequenceCatalogue
{
  public:
    SequenceCatalogue() = delete;

    // The recipes of every theme class, class by class in declaration order.
    static const std::vector<const SequenceRecipe*>& All();
    // The recipe of an id (compared exactly), or none.
    static const SequenceRecipe* Find(std::string_view _id);
    // A new generator for the recipe of _id: the fixed sequence itself for a fixed recipe, otherwise a
    // generator over the recipe's plan of its declared length. An unknown id logs and gives none.
    static std::shared_ptr<IRoomSequenceGenerator> Provide(std::string_view _id);
    // The plan a recipe runs (following "same rooms as"), read on first use and kept.
    static std::shared_ptr<const SequencePlan> PlanOf(std::string_view _id);
};

} // namespace Brindell::Zintar2::Levels::Generation::Sequences
