// One section of a hardening run: how many rooms it lasts and the level whose mix it plays.
#pragma once

#include <cstdint>
#include <string>

namespace Brindell::Zintar2::Definitions
{

class LevelDefinition;

struct HardeningLevelData
{
    std::int32_t roomCount = 0;
    std::string levelDefinitionId;

    // The "_levels" definition of that id, or none.
    const Definitions::LevelDefinition* LevelDefinition() const;

    template <class Fields> void Transfer(Fields& _fields)
    {
        _fields.Field("roomCount", roomCount);
        _fields.Field("levelDefinitionId", levelDefinitionId);
    }
};

} // namespace Brindell::Zintar2::Definitions
