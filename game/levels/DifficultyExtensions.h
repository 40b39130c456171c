// Difficulty helpers for content that borrows from a world's levels.
#pragma once

#include "game/levels/Difficulty.h"

namespace Brindell::Zintar2::Levels::Generation
{

class DifficultyExtensions
{
  public:
    DifficultyExtensions() = delete;

    // The order in its world of the level that stands for a difficulty: Easy 2, Normal 5, Hard 8.
    static int ExToLevelOrderInWorld(Difficulty _difficulty)
    {
        switch (_difficulty)
        {
        case Difficulty::Normal:
            return 5;
        case Difficulty::Hard:
            return 8;
        case Difficulty::Easy:
        default:
            return 2;
        }
    }
};

} // namespace Brindell::Zintar2::Levels::Generation
