// The daily carousel's countdown: the target follows the recurrence of the level on show.
#include "game/levels/daily/DailyLevelTimer.h"

#include "brindell/Debug/Runtime-Assertions/Assert.h"
#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/I18n/Runtime/LanguageExtensions.h"
#include "engine/core/Clock.h"
#include "engine/ui/RadialImage.h"
#include "game/levels/ILevelCarousel.h"
#include "game/levels/definitions/RecurrentLevelDefinition.h"

#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>

#include <cstdio>
#include <map>
#include <vector>

namespace Brindell::Zintar2::Daily
{

// Finds the moment the selected daily or weekly level gives way to the next and shows it as a
// local date with clock hands. This overload gathers the clock time and the selected level, and
// the other one applies the recurrence to them in UTC. Refresh converts the result to local time,
// fills whichever widgets exist and then runs the base timer's refresh. With no usable level the
// target is the current time.
Engine::DateTime DailyLevelTimer::NextUTCDailyDate() const
{
    const bool generated = dailyLevelsManager != nullptr && dailyLevelsManager->AreItemsGenerated();
    return NextUTCDailyDate(Engine::Clock::UtcNow(), generated,
                            generated ? dailyLevelsManager->SelectedLevelDefinition() : nullptr);
}

Engine::DateTime DailyLevelTimer::NextUTCDailyDate(const Engine::DateTime& _nowUtc, bool _itemsGenerated,
                                                   const Definitions::LevelDefinition* _selectedLevel)
{
    if (!_itemsGenerated)
        return _nowUtc;
    // A null selection also casts to null, so it takes the same exit as a level of the wrong type.
    const auto* recurrent = dynamic_cast<const Definitions::RecurrentLevelDefinition*>(_selectedLevel);
    if (!DebugTools::Assert::IsNotNull(recurrent, "The selected level must have a {0} definition",
                                       "RecurrentLevelDefinition"))
        return _nowUtc;
    switch (recurrent->Recurrence())
    {
    case Definitions::LevelRecurrence::daily:
        // The day is added before the time is dropped, giving the coming UTC midnight, not the
        // past one.
        return _nowUtc.AddDays(1).Date();
    case Definitions::LevelRecurrence::weekly:
    {
        const int dayOfWeek = _nowUtc.DayOfWeek();
        // Lands on the next day numbered 1: day 3 adds 5, day 6 adds 2, and day 1 itself adds a
        // full 7. Day 0 needs its own case, since 8 - 0 would skip a week.
        return _nowUtc.AddDays(dayOfWeek == 0 ? 1 : 8 - dayOfWeek).Date();
    }
    default:
        return _nowUtc;
    }
}

std::string DailyLevelTimer::MonthText(const Engine::DateTime& _local, std::string_view _culture,
                                       bool _asNumber)
{
    // Also keeps a month below 1 away from the month - 1 index further down. The number is not
    // padded: 3 gives "3".
    if (_asNumber || _local.month < 1)
        return std::to_string(_local.month);
    // Without a culture of its own the game speaks English; an empty locale would be the process's, whose
    // root names are "M03".
    const std::string locale = _culture.empty() ? std::string("en") : std::string(_culture);
    // The panel asks every frame, and ICU builds a locale's date symbols anew each time (about a quarter
    // of a millisecond): each language's names are read once.
    static std::map<std::string, std::vector<std::string>, std::less<>> namesByLocale;
    auto found = namesByLocale.find(locale);
    if (found == namesByLocale.end())
    {
        // If ICU fails, the list stays empty and is cached like that, so this locale shows month
        // numbers from then on without another attempt.
        std::vector<std::string> names;
        UErrorCode status = U_ZERO_ERROR;
        const icu::DateFormatSymbols symbols(icu::Locale(locale.c_str()), status);
        int32_t count = 0;
        const icu::UnicodeString* months = symbols.getShortMonths(count);
        if (U_SUCCESS(status) && months != nullptr)
            for (int32_t month = 0; month < count; ++month)
                months[month].toUTF8String(names.emplace_back());
        found = namesByLocale.emplace(locale, std::move(names)).first;
    }
    const std::vector<std::string>& names = found->second;
    // A month beyond the names read falls back to its number.
    return static_cast<std::size_t>(_local.month) <= names.size() ? names[_local.month - 1]
                                                                  : std::to_string(_local.month);
}

void DailyLevelTimer::Refresh()
{
    using Internationalization::Language;
    const Engine::DateTime local = Engine::Clock::UtcToLocal(NextUTCDailyDate());
    const Language language = Internationalization::I18n::CurrentLanguage();
    // If this stays empty after the lookup, MonthText uses English names.
    std::string culture;
    Internationalization::LanguageExtensions::ExTryGetCultureInfo(language, culture);
    if (daysText != nullptr)
    {
        char day[8];
        std::snprintf(day, sizeof(day), "%02d", local.day);
        daysText->SetText(day);
    }
    if (monthText != nullptr)
        monthText->SetText(
            MonthText(local, culture,
                      language == Language::FI || language == Language::KO || language == Language::AR));
    // A full turn of 360 degrees over 12 hours is 30 per hour: 15:45 gives 15 % 12 = 3, so -90.
    // Minutes do not move this hand.
    if (hoursImage != nullptr)
        hoursImage->rotation = -30.0f * static_cast<float>(local.hour % 12);
    // 360 degrees over 60 minutes is 6 per minute: 45 gives -270.
    if (minutesImage != nullptr)
        minutesImage->rotation = -6.0f * static_cast<float>(local.minute);
    DailyTimer::Refresh();
}

} // namespace Brindell::Zintar2::Daily
