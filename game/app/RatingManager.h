// Why the game will next ask the player for a rating.
#pragma once

#include <cstdint>

namespace Brindell::Zintar2::App
{

enum class RatingTrigger : std::int32_t
{
    None = 0,
    Launch = 1,
    Victory = 2,
};

class RatingManager
{
  public:
    RatingManager() = delete;

    static inline RatingTrigger nextTrigger = RatingTrigger::None;
};

} // namespace Brindell::Zintar2::App
