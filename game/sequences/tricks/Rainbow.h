// The providers of rainbow doors. Each provider hands its recipe (Rainbow.cpp) to the catalogue.
#pragma once

#include "game/levels/RoomSequenceProviderDelegate.h"
#include "game/sequences/SequenceCatalogue.h"

#include <span>

namespace Brindell::Zintar2::Levels::Generation::Sequences
{

// Holds only static members, so a provider can be called or passed on as a plain function without
// an object. Each provider asks the catalogue for the key made of the class name, a dot and the
// method's own name. Recipes() returns a span, which owns nothing: the array behind it has to
// outlive everyone who reads it.
class Rainbow
{
  public:
    // Deleted because the class has no state to construct; an attempt to make a Rainbow stops at
    // compile time.
    Rainbow() = delete;

    // The recipes in the order the class declares its providers.
    static std::span<const SequenceRecipe> Recipes();

    // The key is plain text that the compiler does not compare with the method's name. Renaming
    // EasyStarter without changing "Rainbow.EasyStarter", or the other way round, still builds,
    // and the two then part silently.
    static std::shared_ptr<IRoomSequenceGenerator> EasyStarter()
    {
        return SequenceCatalogue::Provide("Rainbow.EasyStarter");
    }
    static std::shared_ptr<IRoomSequenceGenerator> EasySequence1()
    {
        return SequenceCatalogue::Provide("Rainbow.EasySequence1");
    }
    static std::shared_ptr<IRoomSequenceGenerator> EasySequence2()
    {
        return SequenceCatalogue::Provide("Rainbow.EasySequence2");
    }
    static std::shared_ptr<IRoomSequenceGenerator> EasySequence3()
    {
        return SequenceCatalogue::Provide("Rainbow.EasySequence3");
    }
    static std::shared_ptr<IRoomSequenceGenerator> EasySequence4()
    {
        return SequenceCatalogue::Provide("Rainbow.EasySequence4");
    }
    static std::shared_ptr<IRoomSequenceGenerator> EasySequence5()
    {
        return SequenceCatalogue::Provide("Rainbow.EasySequence5");
    }
    static std::shared_ptr<IRoomSequenceGenerator> EasySequence6()
    {
        return SequenceCatalogue::Provide("Rainbow.EasySequence6");
    }
    static std::shared_ptr<IRoomSequenceGenerator> EasySequence7()
    {
        return SequenceCatalogue::Provide("Rainbow.EasySequence7");
    }
    // The number belongs to the key as well: a body copied from NormalSequence1 for a new provider
    // would go on asking for "Rainbow.NormalSequence1" until its string is changed.
    static std::shared_ptr<IRoomSequenceGenerator> NormalSequence1()
    {
        return SequenceCatalogue::Provide("Rainbow.NormalSequence1");
    }
    static std::shared_ptr<IRoomSequenceGenerator> NormalSequence2()
    {
        return SequenceCatalogue::Provide("Rainbow.NormalSequence2");
    }
    static std::shared_ptr<IRoomSequenceGenerator> NormalSequence3()
    {
        return SequenceCatalogue::Provide("Rainbow.NormalSequence3");
    }
    static std::shared_ptr<IRoomSequenceGenerator> NormalSequence4()
    {
        return SequenceCatalogue::Provide("Rainbow.NormalSequence4");
    }
    static std::shared_ptr<IRoomSequenceGenerator> NormalSequence5()
    {
        return SequenceCatalogue::Provide("Rainbow.NormalSequence5");
    }
    // The hard providers stand last here, after the easy and the normal ones, and Recipes()
    // promises this same order, so moving a declaration means moving its recipe too.
    static std::shared_ptr<IRoomSequenceGenerator> HardSequence1()
    {
        return SequenceCatalogue::Provide("Rainbow.HardSequence1");
    }
    static std::shared_ptr<IRoomSequenceGenerator> HardSequence2()
    {
        return SequenceCatalogue::Provide("Rainbow.HardSequence2");
    }
    static std::shared_ptr<IRoomSequenceGenerator> HardSequence3()
    {
        return SequenceCatalogue::Provide("Rainbow.HardSequence3");
    }
    static std::shared_ptr<IRoomSequenceGenerator> HardSequence4()
    {
        return SequenceCatalogue::Provide("Rainbow.HardSequence4");
    }
};

} // namespace Brindell::Zintar2::Levels::Generation::Sequences
