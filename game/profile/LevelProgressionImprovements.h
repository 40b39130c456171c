// What a pushed result improved in a level's record. A new gold cube always reads as a better time and
// room count too, so it is recognised by all of its bits: (flags & Gold) == Gold.
#pragma once

#include <cstdint>

namespace Brindell::Zintar2::SaveSystem
{

enum class LevelProgressionImprovements : std::int32_t
{
    None = 0,
    Stars = 1,
    Time = 2,
    RoomCount = 4,
    BestReactionTime = 8,
    Gold = 22,
};

constexpr LevelProgressionImprovements operator|(LevelProgressionImprovements _a,
                                                 LevelProgressionImprovements _b)
{
    return static_cast<LevelProgressionImprovements>(static_cast<std::int32_t>(_a) |
                                                     static_cast<std::int32_t>(_b));
}
constexpr LevelProgressionImprovements operator&(LevelProgressionImprovements _a,
                                                 LevelProgressionImprovements _b)
{
    return static_cast<LevelProgressionImprovements>(static_cast<std::int32_t>(_a) &
                                                     static_cast<std::int32_t>(_b));
}
constexpr LevelProgressionImprovements& operator|=(LevelProgressionImprovements& _a,
                                                   LevelProgressionImprovements _b)
{
    return _a = _a | _b;
}
// Every bit of _flag is set in _flags (for Gold: a new gold cube, not just a better time).
constexpr bool HasImprovement(LevelProgressionImprovements _flags, LevelProgressionImprovements _flag)
{
    return (_flags & _flag) == _flag && _flag != LevelProgressionImprovements::None;
}

} // namespace Brindell::Zintar2::SaveSystem
