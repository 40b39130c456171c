// The id index over the theme classes' recipes and the kept sequence function of each provider.
#include "game/sequences/SequenceCatalogue.h"

#include "engine/core/Log.h"
#include "game/levels/RoomSequenceFromFunction.h"
#include "game/sequences/SequencePlan.h"
#include "game/sequences/rules/ColorTokens.h"
#include "game/sequences/rules/Colors.h"
#include "game/sequences/rules/Directions.h"
#include "game/sequences/rules/Impossible.h"
#include "game/sequences/rules/Logic.h"
#include "game/sequences/rules/Nothing.h"
#include "game/sequences/rules/ScreenshotsSequences.h"
#include "game/sequences/rules/Then.h"
#include "game/sequences/tricks/Geometrist.h"
#include "game/sequences/tricks/Liar.h"
#include "game/sequences/tricks/MissingDoor.h"
#include "game/sequences/tricks/OmniRule.h"
#include "game/sequences/tricks/Rainbow.h"

#include <string>
#include <unordered_map>

namespace Brindell::Zintar2::Levels::Generation::Sequences
{
namespace
{
// One recipe with what is made from it on demand. The recipe is only pointed to, and the map's key
// is a view of its id, so the recipe tables must outlive the index.
struct Entry
{
    const SequenceRecipe* recipe = nullptr;
    // Filled at the provider's first call, like a theme class's slot, and kept.
    std::shared_ptr<const SequencePlan> plan;
    RoomSequenceFromFunction::RoomSequenceFunc function;
};

std::unordered_map<std::string_view, Entry>& Entries()
{
    static std::unordered_map<std::string_view, Entry> entries = []
    {
        std::unordered_map<std::string_view, Entry> byId;
        // The first recipe with an id keeps it. A later one with the same id is logged and cannot
        // be found by id, though All() still lists it.
        for (const SequenceRecipe* recipe : SequenceCatalogue::All())
            if (!byId.emplace(recipe->id, Entry{recipe, nullptr, nullptr}).second)
                Engine::Log::Error("SequenceCatalogue: the id " + std::string(recipe->id) +
                                   " is written twice");
        return byId;
    }();
    return entries;
}

// The pointer can be kept and written through: no entry is added or removed once the index is
// built, so it stays valid for the run.
Entry* FindEntry(std::string_view _id)
{
    auto& entries = Entries();
    const auto found = entries.find(_id);
    return found == entries.end() ? nullptr : &found->second;
}
} // namespace

const std::vector<const SequenceRecipe*>& SequenceCatalogue::All()
{
    // Holds the addresses of the elements in each class's table, so Recipes() must return a view
    // of storage that stays in place for the whole run.
    static const std::vector<const SequenceRecipe*> all = []
    {
        std::vector<const SequenceRecipe*> recipes;
        for (std::span<const SequenceRecipe> table :
             {Directions::Recipes(), Colors::Recipes(), ColorTokens::Recipes(), Nothing::Recipes(),
              ScreenshotsSequences::Recipes(), Impossible::Recipes(), Logic::Recipes(), Then::Recipes(),
              Liar::Recipes(), Geometrist::Recipes(), MissingDoor::Recipes(), Rainbow::Recipes(),
              OmniRule::Recipes()})
            for (const SequenceRecipe& recipe : table)
                recipes.push_back(&recipe);
        return recipes;
    }();
    return all;
}

const SequenceRecipe* SequenceCatalogue::Find(std::string_view _id)
{
    const Entry* entry = FindEntry(_id);
    return entry != nullptr ? entry->recipe : nullptr;
}

std::shared_ptr<const SequencePlan> SequenceCatalogue::PlanOf(std::string_view _id)
{
    Entry* entry = FindEntry(_id);
    if (entry == nullptr)
    {
        Engine::Log::Error("SequenceCatalogue.PlanOf: no recipe has the id " + std::string(_id));
        return nullptr;
    }
    // The slot is filled without a lock, so the first calls for an id must not overlap on
    // different threads.
    if (!entry->plan)
    {
        // A recipe may borrow rooms only from one that writes its own. If A repeats B, both
        // entries share B's plan; if B repeats C in turn, or A names itself, A is refused. This
        // keeps the call to PlanOf below to a single step and rules out endless recursion.
        const std::string_view original = entry->recipe->sameRoomsAs;
        if (original.empty())
            entry->plan = SequencePlan::Compile(*entry->recipe);
        else if (original == _id || FindEntry(original) == nullptr ||
                 !FindEntry(original)->recipe->sameRoomsAs.empty())
        {
            Engine::Log::Error("SequenceCatalogue.PlanOf: " + std::string(_id) +
                               " repeats the rooms of a recipe that writes none: " + std::string(original));
            // A plan compiled from the id alone fills the slot, so callers still get a plan that
            // is not null and the error is logged once instead of at each call.
            entry->plan = SequencePlan::Compile(SequenceRecipe{_id});
        }
        else
            entry->plan = PlanOf(original);
    }
    return entry->plan;
}

std::shared_ptr<IRoomSequenceGenerator> SequenceCatalogue::Provide(std::string_view _id)
{
    Entry* entry = FindEntry(_id);
    if (entry == nullptr)
    {
        Engine::Log::Error("SequenceCatalogue.Provide: no recipe has the id " + std::string(_id));
        return nullptr;
    }
    // PlanOf cannot give null here, as the entry for this id was found above and Compile returns a
    // plan even for a recipe with mistakes.
    if (!entry->function)
    {
        // The entry keeps its plan for the whole run, so the function only observes it: a function that
        // holds nothing but a pointer is copied into every generator without an allocation.
        const SequencePlan* plan = PlanOf(_id).get();
        entry->function = [plan](Maths::Randomization::SeededRandomizer _randomizer)
        { return plan->Generate(_randomizer); };
    }
    // A fixed sequence draws nothing: it is built now and is its own generator.
    if (entry->recipe->fixedSequence)
        return entry->function(Maths::Randomization::SeededRandomizer());
    // The length is the one declared by this recipe, even when its rooms come from another, so
    // both recipes must declare the length that is really built.
    return std::make_shared<RoomSequenceFromFunction>(entry->function, entry->recipe->length);
}

} // namespace Brindell::Zintar2::Levels::Generation::Sequences
