// The providers of one rule over several rooms. Each provider hands its recipe (OmniRule.cpp) to the
// catalogue.
#pragma once

#include "game/levels/RoomSequenceProviderDelegate.h"
#include "game/sequences/SequenceCatalogue.h"

#include <span>

namespace Brindell::Zintar2::Levels::Generation::Sequences
{

class OmniRule
{
  public:
    OmniRule() = delete;

    // The recipes in the order the class declares its providers.
    static std::span<const SequenceRecipe> Recipes();

    static std::shared_ptr<IRoomSequenceGenerator> Test()
    {
        return SequenceCatalogue::Provide("OmniRule.Test");
    }
    static std::shared_ptr<IRoomSequenceGenerator> OmniExtra5_1()
    {
        return SequenceCatalogue::Provide("OmniRule.OmniExtra5_1");
    }
    static std::shared_ptr<IRoomSequenceGenerator> OmniExtra5_2()
    {
        return SequenceCatalogue::Provide("OmniRule.OmniExtra5_2");
    }
    static std::shared_ptr<IRoomSequenceGenerator> OmniExtra5_3()
    {
        return SequenceCatalogue::Provide("OmniRule.OmniExtra5_3");
    }
    static std::shared_ptr<IRoomSequenceGenerator> OmniExtra5_4()
    {
        return SequenceCatalogue::Provide("OmniRule.OmniExtra5_4");
    }
    static std::shared_ptr<IRoomSequenceGenerator> OmniExtra5_5()
    {
        return SequenceCatalogue::Provide("OmniRule.OmniExtra5_5");
    }
};

} // namespace Brindell::Zintar2::Levels::Generation::Sequences
