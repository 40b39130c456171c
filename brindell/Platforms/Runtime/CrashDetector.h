// Leaves a marker in the stored preferences while the game is in the foreground, so that the next
// start can tell whether the previous run died there.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace Brindell::Platforms
{

class CrashDetector : public Engine::Component
{
  public:
    static constexpr std::string_view CRASH_DETECTOR_PLAYER_PREFS = "crashDetectorMarker";

    static bool PreviousSessionEndedWithACrash() { return s_previousSessionEndedWithACrash; }

    void OnApplicationFocus(bool _hasFocus);
    void OnApplicationQuit();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    static void SetMarker();
    static void RemoveMarker();

    static inline bool s_previousSessionEndedWithACrash = false;
    Engine::SubscriptionId m_focusSubscription = 0;
    Engine::SubscriptionId m_quitSubscription = 0;
};

} // namespace Brindell::Platforms
