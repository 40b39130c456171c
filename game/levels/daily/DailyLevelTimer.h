// The countdown of the selected daily or weekly level, with its calendar page and clock hands.
#pragma once

#include "game/levels/daily/DailyTimer.h"

namespace Engine
{
class Transform;
}

namespace Brindell::Zintar2::Definitions
{
class LevelDefinition;
}

namespace Brindell::Zintar2::Daily
{

class DailyLevelTimer : public DailyTimer
{
  public:
    Engine::Transform* hoursImage = nullptr;
    Engine::Transform* minutesImage = nullptr;
    Engine::UI::Label* daysText = nullptr;
    Engine::UI::Label* monthText = nullptr;

    // The selected level of the daily carousel (LevelsManager).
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
