// The providers of and/or rules. Each provider hands its recipe (Logic.cpp) to the catalogue.
#pragma once

#include "game/levels/RoomSequenceProviderDelegate.h"
#include "game/sequences/SequenceCatalogue.h"

#include <span>

namespace Brindell::Zintar2::Levels::Generation::Sequences
{

// Names the and/or sequences and ties each to a text key that it passes to
// SequenceCatalogue::Provide. A key consists of the class name, a dot and the method name, for
// example "Logic.Level0Sequence1". The class keeps no state, and its providers can be called in
// any order as far as this class is concerned. There are three providers for level 0, six for
// level 1 and four for level 2.
class Logic
{
  public:
    // Deleted because the class serves as a scope for static functions and is never instantiated.
    Logic() = delete;

    // The recipes in the order the class declares its providers.
    static std::span<const SequenceRecipe> Recipes();

    // The key is a plain string, so a misspelling still compiles; keep it in step with the method
    // name when either changes.
    static std::shared_ptr<IRoomSequenceGenerator> Level0Sequence1()
    {
        return SequenceCatalogue::Provide("Logic.Level0Sequence1");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Level0Sequence2()
    {
        return SequenceCatalogue::Provide("Logic.Level0Sequence2");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Level0Sequence3()
    {
        return SequenceCatalogue::Provide("Logic.Level0Sequence3");
    }
    // The numbering starts again at 1 for each level, so the level has to be part of the key:
    // "Sequence1" alone would be shared by three providers.
    static std::shared_ptr<IRoomSequenceGenerator> Level1Sequence1()
    {
        return SequenceCatalogue::Provide("Logic.Level1Sequence1");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Level1Sequence2()
    {
        return SequenceCatalogue::Provide("Logic.Level1Sequence2");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Level1Sequence3()
    {
        return SequenceCatalogue::Provide("Logic.Level1Sequence3");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Level1Sequence4()
    {
        return SequenceCatalogue::Provide("Logic.Level1Sequence4");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Level1Sequence5()
    {
        return SequenceCatalogue::Provide("Logic.Level1Sequence5");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Level1Sequence6()
    {
        return SequenceCatalogue::Provide("Logic.Level1Sequence6");
    }
    // The returned shared_ptr lets the caller hold the generator without having to free it.
    static std::shared_ptr<IRoomSequenceGenerator> Level2Sequence1()
    {
        return SequenceCatalogue::Provide("Logic.Level2Sequence1");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Level2Sequence2()
    {
        return SequenceCatalogue::Provide("Logic.Level2Sequence2");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Level2Sequence3()
    {
        return SequenceCatalogue::Provide("Logic.Level2Sequence3");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Level2Sequence4()
    {
        return SequenceCatalogue::Provide("Logic.Level2Sequence4");
    }
};

} // namespace Brindell::Zintar2::Levels::Generation::Sequences
