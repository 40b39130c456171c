// The providers of chains of "then". Each provider hands its recipe (Then.cpp) to the catalogue.
#pragma once

#include "game/levels/RoomSequenceProviderDelegate.h"
#include "game/sequences/SequenceCatalogue.h"

#include <span>

namespace Brindell::Zintar2::Levels::Generation::Sequences
{

// Turns each provider call into a request to SequenceCatalogue::Provide and hands back what the
// catalogue returns. The link between the two is a text key made of the class name, a dot and the
// method name, letter for letter. The class holds no data and its methods are static, so a
// provider can be stored and called as a plain function without arguments.
class Then
{
  public:
    // With only static members there is nothing an object could hold, so creating one is a compile
    // error; callers write Then::Level0Sequence2().
    Then() = delete;

    // The recipes in the order the class declares its providers.
    static std::span<const SequenceRecipe> Recipes();

    // The compiler does not compare the key with the method name. Renaming the method leaves the
    // key behind, and a copied body that keeps its old key still compiles but asks for another
    // sequence.
    static std::shared_ptr<IRoomSequenceGenerator> Level0Sequence2()
    {
        return SequenceCatalogue::Provide("Then.Level0Sequence2");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Level0Sequence3()
    {
        return SequenceCatalogue::Provide("Then.Level0Sequence3");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Level0Sequence4()
    {
        return SequenceCatalogue::Provide("Then.Level0Sequence4");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Level0Sequence5()
    {
        return SequenceCatalogue::Provide("Then.Level0Sequence5");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Level0Sequence6()
    {
        return SequenceCatalogue::Provide("Then.Level0Sequence6");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Level0Sequence7()
    {
        return SequenceCatalogue::Provide("Then.Level0Sequence7");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Level1Sequence2()
    {
        return SequenceCatalogue::Provide("Then.Level1Sequence2");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Level1Sequence3()
    {
        return SequenceCatalogue::Provide("Then.Level1Sequence3");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Level1Sequence4()
    {
        return SequenceCatalogue::Provide("Then.Level1Sequence4");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Level1Sequence5()
    {
        return SequenceCatalogue::Provide("Then.Level1Sequence5");
    }
    // The lower case belongs to the key as well as to the method name. As strings,
    // Then.level1sequence6 and Then.Level1Sequence6 are different, so the spelling has to change
    // in both places or in neither.
    static std::shared_ptr<IRoomSequenceGenerator> level1sequence6()
    {
        return SequenceCatalogue::Provide("Then.level1sequence6");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Level1Sequence7()
    {
        return SequenceCatalogue::Provide("Then.Level1Sequence7");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Level2Sequence2()
    {
        return SequenceCatalogue::Provide("Then.Level2Sequence2");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Level2Sequence3()
    {
        return SequenceCatalogue::Provide("Then.Level2Sequence3");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Level2Sequence4()
    {
        return SequenceCatalogue::Provide("Then.Level2Sequence4");
    }
    // This provider and the next one are also spelled in lower case, in name and key alike, unlike
    // the other Level2 providers.
    static std::shared_ptr<IRoomSequenceGenerator> level2sequence5()
    {
        return SequenceCatalogue::Provide("Then.level2sequence5");
    }
    static std::shared_ptr<IRoomSequenceGenerator> level2sequence6()
    {
        return SequenceCatalogue::Provide("Then.level2sequence6");
    }
};

} // namespace Brindell::Zintar2::Levels::Generation::Sequences
