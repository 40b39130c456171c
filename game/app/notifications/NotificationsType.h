// What a menu badge counts.
#pragma once

#include <cstdint>

namespace Brindell::Zintar2::App
{

enum class NotificationsType : std::int32_t
{
    None = 0,
    Collections = 1,
    Characters = 2,
    Backgrounds = 3,
    Cubes = 4,
    Classic = 5,
    Extra = 6,
    Challenge = 7,
    Daily = 8,
};

} // namespace Brindell::Zintar2::App
