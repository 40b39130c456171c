// The providers of the lie marker. Each provider hands its recipe (Liar.cpp) to the catalogue.
#pragma once

#include "game/levels/RoomSequenceProviderDelegate.h"
#include "game/sequences/SequenceCatalogue.h"

#include <span>

namespace Brindell::Zintar2::Levels::Generation::Sequences
{

// Offers the sequences of this group as static functions, each of which asks the catalogue for one
// fixed key and passes the result on. Key and method name agree in every provider, including the
// number at the end, which is written without leading zeros. The order of the declarations carries
// meaning, because Recipes lists the recipes in that same order. The order of the calls does not,
// since the class has no state of its own.
class Liar
{
  public:
    // Deleted so that the class can serve only as a scope for its functions; callers use
    // Liar::Level0Sequence1() and never hold a Liar.
    Liar() = delete;

    // The recipes in the order the class declares its providers.
    static std::span<const SequenceRecipe> Recipes();

    // The return type is a shared pointer, so a caller can keep the generator beyond this call and
    // share it with others.
    static std::shared_ptr<IRoomSequenceGenerator> Level0Sequence1()
    {
        return SequenceCatalogue::Provide("Liar.Level0Sequence1");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Level0Sequence2()
    {
        return SequenceCatalogue::Provide("Liar.Level0Sequence2");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Level0Sequence3()
    {
        return SequenceCatalogue::Provide("Liar.Level0Sequence3");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Level0Sequence4()
    {
        return SequenceCatalogue::Provide("Liar.Level0Sequence4");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Level0Sequence5()
    {
        return SequenceCatalogue::Provide("Liar.Level0Sequence5");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Level0Sequence6()
    {
        return SequenceCatalogue::Provide("Liar.Level0Sequence6");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Level0Sequence7()
    {
        return SequenceCatalogue::Provide("Liar.Level0Sequence7");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Level0Sequence8()
    {
        return SequenceCatalogue::Provide("Liar.Level0Sequence8");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Level0Sequence9()
    {
        return SequenceCatalogue::Provide("Liar.Level0Sequence9");
    }
    // The text of Liar.Level0Sequence1 is also the start of this key and of Liar.Level0Sequence11.
    // Keys therefore tell the sequences apart only when they are compared as a whole, not by their
    // beginning.
    static std::shared_ptr<IRoomSequenceGenerator> Level0Sequence10()
    {
        return SequenceCatalogue::Provide("Liar.Level0Sequence10");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Level1Sequence1()
    {
        return SequenceCatalogue::Provide("Liar.Level1Sequence1");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Level1Sequence2()
    {
        return SequenceCatalogue::Provide("Liar.Level1Sequence2");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Level1Sequence3()
    {
        return SequenceCatalogue::Provide("Liar.Level1Sequence3");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Level1Sequence4()
    {
        return SequenceCatalogue::Provide("Liar.Level1Sequence4");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Level1Sequence5()
    {
        return SequenceCatalogue::Provide("Liar.Level1Sequence5");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Level1Sequence6()
    {
        return SequenceCatalogue::Provide("Liar.Level1Sequence6");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Level1Sequence7()
    {
        return SequenceCatalogue::Provide("Liar.Level1Sequence7");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Level1Sequence8()
    {
        return SequenceCatalogue::Provide("Liar.Level1Sequence8");
    }
    // The level is part of the key: Level0, Level1 and Level2 each have a Sequence1, and the digit
    // after Level is all that separates the three.
    static std::shared_ptr<IRoomSequenceGenerator> Level2Sequence1()
    {
        return SequenceCatalogue::Provide("Liar.Level2Sequence1");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Level2Sequence2()
    {
        return SequenceCatalogue::Provide("Liar.Level2Sequence2");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Level2Sequence3()
    {
        return SequenceCatalogue::Provide("Liar.Level2Sequence3");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Level2Sequence4()
    {
        return SequenceCatalogue::Provide("Liar.Level2Sequence4");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Level2Sequence5()
    {
        return SequenceCatalogue::Provide("Liar.Level2Sequence5");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Level2Sequence6()
    {
        return SequenceCatalogue::Provide("Liar.Level2Sequence6");
    }
    // Stands between Level2Sequence6 and Level2Sequence7, away from the other Level0 providers.
    // Since Recipes follows the order of declaration, moving this method up to its level means
    // moving its recipe too.
    static std::shared_ptr<IRoomSequenceGenerator> Level0Sequence11()
    {
        return SequenceCatalogue::Provide("Liar.Level0Sequence11");
    }
    // The Level2 providers continue here after the Level0 one above, so the levels do not form
    // unbroken blocks in the declaration order.
    static std::shared_ptr<IRoomSequenceGenerator> Level2Sequence7()
    {
        return SequenceCatalogue::Provide("Liar.Level2Sequence7");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Level2Sequence8()
    {
        return SequenceCatalogue::Provide("Liar.Level2Sequence8");
    }
};

} // namespace Brindell::Zintar2::Levels::Generation::Sequences
