// The providers of axis words. Each provider hands its recipe (Geometrist.cpp) to the catalogue.
#pragma once

#include "game/levels/RoomSequenceProviderDelegate.h"
#include "game/sequences/SequenceCatalogue.h"

#include <span>

namespace Brindell::Zintar2::Levels::Generation::Sequences
{

// Gives callers one function per axis sequence and leaves the work to SequenceCatalogue::Provide.
// A provider passes its key, which is also the first field of its row in Geometrist.cpp, and
// returns the catalogue's result as it is. The key is therefore written in two places, and both
// must agree with each other. Nothing is stored in the class, so no provider depends on an earlier
// call to another.
class Geometrist
{
  public:
    // The class only groups static functions under one name, so making an object of it is ruled
    // out at compile time.
    Geometrist() = delete;

    // The recipes in the order the class declares its providers.
    static std::span<const SequenceRecipe> Recipes();

    // This key belongs to a row of two rooms, while the six Easy rows that follow it have one room
    // each. The room count is kept in the row and not here, so a change of length does not touch
    // this method.
    static std::shared_ptr<IRoomSequenceGenerator> EasySequenceStarter()
    {
        return SequenceCatalogue::Provide("Geometrist.EasySequenceStarter");
    }
    static std::shared_ptr<IRoomSequenceGenerator> EasySequence1()
    {
        return SequenceCatalogue::Provide("Geometrist.EasySequence1");
    }
    static std::shared_ptr<IRoomSequenceGenerator> EasySequence2()
    {
        return SequenceCatalogue::Provide("Geometrist.EasySequence2");
    }
    static std::shared_ptr<IRoomSequenceGenerator> EasySequence3()
    {
        return SequenceCatalogue::Provide("Geometrist.EasySequence3");
    }
    static std::shared_ptr<IRoomSequenceGenerator> EasySequence4()
    {
        return SequenceCatalogue::Provide("Geometrist.EasySequence4");
    }
    static std::shared_ptr<IRoomSequenceGenerator> EasySequence5()
    {
        return SequenceCatalogue::Provide("Geometrist.EasySequence5");
    }
    static std::shared_ptr<IRoomSequenceGenerator> EasySequence6()
    {
        return SequenceCatalogue::Provide("Geometrist.EasySequence6");
    }
    // Declared ahead of NormalSequence1, just as its row comes first in the table. Sorting the
    // methods by number without moving the row would break the shared order that Recipes promises.
    static std::shared_ptr<IRoomSequenceGenerator> NormalSequence6()
    {
        return SequenceCatalogue::Provide("Geometrist.NormalSequence6");
    }
    static std::shared_ptr<IRoomSequenceGenerator> NormalSequence1()
    {
        return SequenceCatalogue::Provide("Geometrist.NormalSequence1");
    }
    static std::shared_ptr<IRoomSequenceGenerator> NormalSequence2()
    {
        return SequenceCatalogue::Provide("Geometrist.NormalSequence2");
    }
    static std::shared_ptr<IRoomSequenceGenerator> NormalSequence3()
    {
        return SequenceCatalogue::Provide("Geometrist.NormalSequence3");
    }
    static std::shared_ptr<IRoomSequenceGenerator> NormalSequence4()
    {
        return SequenceCatalogue::Provide("Geometrist.NormalSequence4");
    }
    static std::shared_ptr<IRoomSequenceGenerator> NormalSequence5()
    {
        return SequenceCatalogue::Provide("Geometrist.NormalSequence5");
    }
    static std::shared_ptr<IRoomSequenceGenerator> HardSequence1()
    {
        return SequenceCatalogue::Provide("Geometrist.HardSequence1");
    }
    static std::shared_ptr<IRoomSequenceGenerator> HardSequence2()
    {
        return SequenceCatalogue::Provide("Geometrist.HardSequence2");
    }
    static std::shared_ptr<IRoomSequenceGenerator> HardSequence3()
    {
        return SequenceCatalogue::Provide("Geometrist.HardSequence3");
    }
};

} // namespace Brindell::Zintar2::Levels::Generation::Sequences
