// When the game would ask the player for a rating: the play time of this session and what next calls for
// it. The asking itself is off: TryRequest decides nothing yet, so the prompt opens only on demand.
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

    static constexpr const char* PREFNAME_RATING_VERSION = "rating.version";
    static constexpr const char* PREFNAME_RATING_REQUEST_COUNT = "rating.requestCount";
    static constexpr const char* PREFNAME_RATING_LAST_REQUEST_DATE = "rating.lastRequestDate";

    // A new version of the game forgets how often the player was asked.
    static void Init();
    static void ResetSession() { sessionTime = 0.0f; }
    static void SetNextTrigger(RatingTrigger _trigger) { nextTrigger = _trigger; }
    // Unscaled seconds, every frame.
    static void UpdateSession(float _deltaTime) { sessionTime += _deltaTime; }
    static float SessionTime() { return sessionTime; }
    // Called as each menu transition ends; asks nothing.
    static void TryRequest() {}

    static inline RatingTrigger nextTrigger = RatingTrigger::None;

  private:
    static inline float sessionTime = 0.0f;
};

} // namespace Brindell::Zintar2::App
