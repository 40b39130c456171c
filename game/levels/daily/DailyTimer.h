// The countdown label shown until the next daily event (the next daily or weekly level, the next daily
// gift), refreshed every frame.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

#include <cstdint>
#include <string>

namespace Brindell::Zintar2::Daily
{

class DailyTimer : public Engine::Component
{
  public:
    Engine::UI::Label* remainingTimeText = nullptr;

    // When the countdown ends, in UTC.
    virtual Engine::DateTime NextUTCDailyDate() const = 0;
    // Writes the time left until NextUTCDailyDate into the label.
    virtual void Refresh();

    // "hh:mm:ss" with the whole hours of the span (158:00:00 for six days and fourteen hours); a span
    // already over reads 00:00:00.
    static std::string FormatRemainingTime(std::int64_t _seconds);

  protected:
    void Update() override { Refresh(); }
};

} // namespace Brindell::Zintar2::Daily
