// One level of a legacy campaign table: its room count, its pool and the pool's weight in the draw.
#pragma once

#include "game/legacy/RoomSequencePool.h"

#include <memory>
#include <vector>

namespace Brindell::Zintar2::Levels::Legacy::Generation
{

struct LevelDef
{
    LevelDef(int _roomCount, std::shared_ptr<RoomSequencePool> _sequencePool, float _weight)
        : roomCount(_roomCount), sequencePool(std::move(_sequencePool)), weight(_weight)
    {
    }

    int roomCount = 0;
    std::shared_ptr<RoomSequencePool> sequencePool;
    float weight = 1.0f;
};

// Worlds in order, each the list of its levels in order.
using CampaignTable = std::vector<std::vector<LevelDef>>;

} // namespace Brindell::Zintar2::Levels::Legacy::Generation
