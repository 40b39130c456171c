// A track's level time for one difficulty, for time-attack play.
#pragma once

#include "engine/assets/AssetFields.h"
#include "game/levels/Difficulty.h"

namespace Brindell::Zintar2::Definitions
{

struct TimeByDifficulty
{
    Levels::Generation::Difficulty difficulty = Levels::Generation::Difficulty::Easy;
    float time = 0.0f;

    void Transfer(Engine::AssetFields& _fields)
    {
        _fields.Field("difficulty", difficulty);
        _fields.Field("time", time);
    }
};

} // namespace Brindell::Zintar2::Definitions
