// How hard a sequence or a level is meant to be.
#pragma once

#include <cstdint>

namespace Brindell::Zintar2::Levels::Generation
{

enum class Difficulty : std::int32_t
{
    Easy = 0,
    Normal = 1,
    Hard = 2,
};

} // namespace Brindell::Zintar2::Levels::Generation
