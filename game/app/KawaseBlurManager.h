// The registry of the panels shown over the blurred backdrop. From the next frame the blur is on while
// any panel is registered and the device is not in low-power mode; each panel is told of every change.
#pragma once

#include "game/app/IKawaseBlurConsumer.h"

#include <vector>

namespace Brindell::Zintar2::App
{

class KawaseBlurManager
{
  public:
    KawaseBlurManager() = delete;

    static void RegisterConsumer(IKawaseBlurConsumer* _consumer);
    static void UnregisterConsumer(IKawaseBlurConsumer* _consumer);
    static bool IsBlurOn() { return blurOn; }
    static const std::vector<IKawaseBlurConsumer*>& Consumers() { return consumers; }
    // Forgets every panel (tests).
    static void Reset();

  private:
    static void ScheduleEvaluation();
    static void Evaluate();

    static inline std::vector<IKawaseBlurConsumer*> consumers;
    // Registered since the last evaluation: told the state even when it did not change.
    static inline std::vector<IKawaseBlurConsumer*> untold;
    static inline bool blurOn = false;
    static inline bool evaluationScheduled = false;
};

} // namespace Brindell::Zintar2::App
