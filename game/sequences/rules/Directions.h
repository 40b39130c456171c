// The providers of the plainest rules: a direction under zero to three `not`, in rooms of four plain
// doors. Each provider hands its recipe (Directions.cpp) to the catalogue.
#pragma once

#include "game/levels/RoomSequenceProviderDelegate.h"
#include "game/sequences/SequenceCatalogue.h"

#include <span>

namespace Brindell::Zintar2::Levels::Generation::Sequences
{

// Hands out generators for direction sequences by passing a fixed text key to
// SequenceCatalogue::Provide. Each key is the class name, a dot and the method name, and the same
// text opens the matching entry in Recipes(). The compiler cannot check that the two agree, so a
// provider and its recipe must be added, renamed or removed together. The class holds no state of
// its own.
class Directions
{
  public:
    // Deleted because every member is static and an instance would have no use.
    Directions() = delete;

    // The recipes in the order the class declares its providers.
    static std::span<const SequenceRecipe> Recipes();

    // The four plain providers name their direction in the recipe and draw nothing, so each play
    // gives the same room.
    static std::shared_ptr<IRoomSequenceGenerator> Up()
    {
        return SequenceCatalogue::Provide("Directions.Up");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Down()
    {
        return SequenceCatalogue::Provide("Directions.Down");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Left()
    {
        return SequenceCatalogue::Provide("Directions.Left");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Right()
    {
        return SequenceCatalogue::Provide("Directions.Right");
    }
    // With d drawn as up, the rooms ask for up, up and then any door but up.
    static std::shared_ptr<IRoomSequenceGenerator> CpxDirDirNotDir()
    {
        return SequenceCatalogue::Provide("Directions.CpxDirDirNotDir");
    }
    // With d drawn as up, the last room forbids down, so up still obeys there, as do left and
    // right.
    static std::shared_ptr<IRoomSequenceGenerator> CpxDirDirNotOppDir()
    {
        return SequenceCatalogue::Provide("Directions.CpxDirDirNotOppDir");
    }
    // With d drawn as up, the double negation in the second room cancels out and asks for up
    // again; the third forbids down.
    static std::shared_ptr<IRoomSequenceGenerator> CpxDirNotNotDirNotOppDir()
    {
        return SequenceCatalogue::Provide("Directions.CpxDirNotNotDirNotOppDir");
    }
    // With d drawn as up, the second room accepts down, left or right, since three negations act
    // as one, and the third accepts down alone.
    static std::shared_ptr<IRoomSequenceGenerator> CpxDirNotNotNotDirNotNotOppDir()
    {
        return SequenceCatalogue::Provide("Directions.CpxDirNotNotNotDirNotNotOppDir");
    }
    // With d drawn as up, the first room forbids up and the next two both ask for down, the last
    // through a double negation.
    static std::shared_ptr<IRoomSequenceGenerator> CpxNotNotNotDirOppDirNotNotOppDir()
    {
        return SequenceCatalogue::Provide("Directions.CpxNotNotNotDirOppDirNotNotOppDir");
    }
    // One negation leaves three of the four doors as right answers.
    static std::shared_ptr<IRoomSequenceGenerator> NotUp()
    {
        return SequenceCatalogue::Provide("Directions.NotUp");
    }
    static std::shared_ptr<IRoomSequenceGenerator> NotDown()
    {
        return SequenceCatalogue::Provide("Directions.NotDown");
    }
    static std::shared_ptr<IRoomSequenceGenerator> NotLeft()
    {
        return SequenceCatalogue::Provide("Directions.NotLeft");
    }
    static std::shared_ptr<IRoomSequenceGenerator> NotRight()
    {
        return SequenceCatalogue::Provide("Directions.NotRight");
    }
    // Two negations cancel out, so a single door obeys, the same one as for the plain word.
    static std::shared_ptr<IRoomSequenceGenerator> NotNotUp()
    {
        return SequenceCatalogue::Provide("Directions.NotNotUp");
    }
    static std::shared_ptr<IRoomSequenceGenerator> NotNotDown()
    {
        return SequenceCatalogue::Provide("Directions.NotNotDown");
    }
    static std::shared_ptr<IRoomSequenceGenerator> NotNotLeft()
    {
        return SequenceCatalogue::Provide("Directions.NotNotLeft");
    }
    static std::shared_ptr<IRoomSequenceGenerator> NotNotRight()
    {
        return SequenceCatalogue::Provide("Directions.NotNotRight");
    }
    // Three negations reduce to one, so the same three doors obey as in NotUp, though the recipe
    // is rated Hard instead of Easy.
    static std::shared_ptr<IRoomSequenceGenerator> NotNotNotUp()
    {
        return SequenceCatalogue::Provide("Directions.NotNotNotUp");
    }
    static std::shared_ptr<IRoomSequenceGenerator> NotNotNotDown()
    {
        return SequenceCatalogue::Provide("Directions.NotNotNotDown");
    }
    static std::shared_ptr<IRoomSequenceGenerator> NotNotNotLeft()
    {
        return SequenceCatalogue::Provide("Directions.NotNotNotLeft");
    }
    static std::shared_ptr<IRoomSequenceGenerator> NotNotNotRight()
    {
        return SequenceCatalogue::Provide("Directions.NotNotNotRight");
    }
};

} // namespace Brindell::Zintar2::Levels::Generation::Sequences
