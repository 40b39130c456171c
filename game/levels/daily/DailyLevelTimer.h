// The countdown of the daily or weekly level in front of the daily carousel, with the calendar page and the
// clock hands that say when the next one comes.
#pragma once

#include "game/levels/daily/DailyTimer.h"

namespace Engine::UI
{
class RadialImage;
}

namespace Brindell::Zintar2::Definitions
{
class LevelDefinition;
}

namespace Brindell::Zintar2::FrontEnd
{
class ILevelCarousel;
}

namespace Brindell::Zintar2::Daily
{

class DailyLevelTimer : public DailyTimer
{
  public:
    // The hands, pictures turned about their centre (the dial's): clockwise by the hour and the minute.
    Engine::UI::RadialImage* hoursImage = nullptr;
    Engine::UI::RadialImage* minutesImage = nullptr;
    Engine::UI::Label* daysText = nullptr;
    Engine::UI::Label* monthText = nullptr;
    // The daily carousel, whose level in front says whether a day or a week is counted down.
    const FrontEnd::ILevelCarousel* dailyLevelsManager = nullptr;

    Engine::DateTime NextUTCDailyDate() const override;
    void Refresh() override;

    // The next UTC midnight for a daily level, the next Monday 00:00 UTC for a weekly one, now otherwise
    // (and, logged, when the selected level is not a recurrent one; silently before the carousel is built).
    static Engine::DateTime NextUTCDailyDate(const Engine::DateTime& _nowUtc, bool _itemsGenerated,
                                             const Definitions::LevelDefinition* _selectedLevel);
    // The calendar page's month: a plain number in Finnish, Korean and Arabic, else the short month name.
    static std::string MonthText(const Engine::DateTime& _local, std::string_view _culture, bool _asNumber);
};

} // namespace Brindell::Zintar2::Daily
