// The providers of the word nothing. Each provider hands its recipe (Nothing.cpp) to the catalogue.
#pragma once

#include "game/levels/RoomSequenceProviderDelegate.h"
#include "game/sequences/SequenceCatalogue.h"

#include <span>

namespace Brindell::Zintar2::Levels::Generation::Sequences
{

// Hands out generators for the sequences about the word nothing by passing a fixed text key to
// SequenceCatalogue::Provide. The keys must match the first field of the entries in Recipes()
// letter for letter. The class is stateless and cannot be instantiated.
class Nothing
{
  public:
    Nothing() = delete;

    // The recipes in the order the class declares its providers.
    static std::span<const SequenceRecipe> Recipes();

    // The trailing underscore is needed because C++ does not let a static member function bear the
    // name of its class. The key carries the underscore as well, so it must stay in both.
    static std::shared_ptr<IRoomSequenceGenerator> Nothing_()
    {
        return SequenceCatalogue::Provide("Nothing.Nothing_");
    }
    static std::shared_ptr<IRoomSequenceGenerator> NotNothing()
    {
        return SequenceCatalogue::Provide("Nothing.NotNothing");
    }
    static std::shared_ptr<IRoomSequenceGenerator> NotNotNothing()
    {
        return SequenceCatalogue::Provide("Nothing.NotNotNothing");
    }
    static std::shared_ptr<IRoomSequenceGenerator> NotNotNotNothing()
    {
        return SequenceCatalogue::Provide("Nothing.NotNotNotNothing");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Level0Sequence4()
    {
        return SequenceCatalogue::Provide("Nothing.Level0Sequence4");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Level1Sequence3()
    {
        return SequenceCatalogue::Provide("Nothing.Level1Sequence3");
    }
    // Has its own key and difficulty, but its recipe refers to Level1Sequence3 instead of listing
    // rooms.
    static std::shared_ptr<IRoomSequenceGenerator> Level2Sequence3()
    {
        return SequenceCatalogue::Provide("Nothing.Level2Sequence3");
    }
};

} // namespace Brindell::Zintar2::Levels::Generation::Sequences
