// The providers of the two showcase rooms. Each provider hands its recipe (ScreenshotsSequences.cpp)
// to the catalogue.
#pragma once

#include "game/levels/RoomSequenceProviderDelegate.h"
#include "game/sequences/SequenceCatalogue.h"

#include <span>

namespace Brindell::Zintar2::Levels::Generation::Sequences
{

class ScreenshotsSequences
{
  public:
    ScreenshotsSequences() = delete;

    // The recipes in the order the class declares its providers.
    static std::span<const SequenceRecipe> Recipes();

    static std::shared_ptr<IRoomSequenceGenerator> ScreenshotConcept()
    {
        return SequenceCatalogue::Provide("ScreenshotsSequences.ScreenshotConcept");
    }
    static std::shared_ptr<IRoomSequenceGenerator> ScreenshotGameOver()
    {
        return SequenceCatalogue::Provide("ScreenshotsSequences.ScreenshotGameOver");
    }
};

} // namespace Brindell::Zintar2::Levels::Generation::Sequences
