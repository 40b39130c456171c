// Entries sanitise every text they store, so that packs compare and diff cleanly.
#include "brindell/I18n/Runtime/Translation.h"

#include "engine/core/Culture.h"

#include <chrono>
#include <cstdio>

namespace Brindell::Internationalization
{
namespace
{
// Ticks between 0001-01-01 and 1970-01-01.
constexpr std::int64_t UNIX_EPOCH_TICKS = 621355968000000000LL;
constexpr std::int64_t TICKS_PER_SECOND = 10000000LL;
} // namespace

// Without _setTimestamp the entry keeps tick 0 and the date text made from it,
// 0001-01-01T00:00:00.
Translation::Translation(std::string _id, std::string_view _text, bool _setTimestamp, bool _autoTranslated)
    : translationId(std::move(_id)), translationText(SanitizeText(_text)), autoTranslated(_autoTranslated)
{
    if (_setTimestamp)
        UpdateTimestamp();
}

// The listeners belong to the original entry, not to its copy.
Translation::Translation(const Translation& _other)
    : translationId(_other.translationId), translationText(_other.translationText),
      translationComment(_other.translationComment), translationContextURL(_other.translationContextURL),
      lastModificationTicks(_other.lastModificationTicks), humanlyReadableDate(_other.humanlyReadableDate),
      autoTranslated(_other.autoTranslated)
{
}

// The assigned entry keeps its own listeners and takes over the other's timestamp; OnUpdated is
// not raised.
Translation& Translation::operator=(const Translation& _other)
{
    translationId = _other.translationId;
    translationText = _other.translationText;
    translationComment = _other.translationComment;
    translationContextURL = _other.translationContextURL;
    lastModificationTicks = _other.lastModificationTicks;
    humanlyReadableDate = _other.humanlyReadableDate;
    autoTranslated = _other.autoTranslated;
    return *this;
}

// Setting the same id again leaves the timestamp alone and raises nothing.
void Translation::SetId(std::string _id)
{
    if (_id == translationId)
        return;
    translationId = std::move(_id);
    UpdateTimestamp();
}

void Translation::SetText(std::string_view _text)
{
    const std::string sanitized = SanitizeText(_text);
    // Cleared before the comparison, so confirming a machine translation word for word still marks
    // it as not automatic, though its timestamp stays.
    autoTranslated = false;
    if (sanitized == translationText)
        return;
    translationText = Engine::Culture::Trim(sanitized);
    UpdateTimestamp();
}

// The flag has to be set after SetText, which clears it. The timestamp is then renewed even if the
// text was the same.
void Translation::SetAutoTranslatedText(std::string_view _text)
{
    SetText(_text);
    autoTranslated = true;
    UpdateTimestamp();
}

// Comments and context URLs are trimmed but not sanitised, and changing them neither renews the
// timestamp nor raises OnUpdated.
void Translation::SetComment(std::string_view _comment)
{
    if (_comment != translationComment)
        translationComment = Engine::Culture::Trim(_comment);
}

void Translation::SetContextURL(std::string_view _url)
{
    if (_url != translationContextURL)
        translationContextURL = Engine::Culture::Trim(_url);
}

void Translation::UpdateTimestamp()
{
    lastModificationTicks = NowTicks();
    humanlyReadableDate = SortableDate(lastModificationTicks);
    // Raised last, so listeners already see the new ticks and the matching date text.
    OnUpdated.Raise(*this);
}

// The fields are handed over directly, past the setters, so this raises no OnUpdated and sets no
// new time. The quoted names identify the stored fields.
void Translation::Transfer(Engine::AssetFields& _fields)
{
    _fields.Field("translationId", translationId);
    _fields.Field("translationText", translationText);
    _fields.Field("translationComment", translationComment);
    _fields.Field("translationContextURL", translationContextURL);
    _fields.Field("lastModificationTicks", lastModificationTicks);
    _fields.Field("humanlyReadableDate", humanlyReadableDate);
    _fields.Field("autoTranslated", autoTranslated);
}

std::string Translation::SanitizeText(std::string_view _text)
{
    std::string out;
    out.reserve(_text.size());
    for (std::size_t i = 0; i < _text.size(); ++i)
    {
        const char character = _text[i];
        if (character == '\r')
            continue; // "\r\n" becomes "\n" and a lone carriage return goes
        if (character == ' ' && !out.empty() && out.back() == ' ')
            continue;
        // Runs of spaces are already down to one, so a single pop is enough: "a  \r\nb" becomes
        // "a\nb". A space after a line break stays.
        if (character == '\n' && !out.empty() && out.back() == ' ')
            out.pop_back();
        out += character;
    }
    return out;
}

std::int64_t Translation::NowTicks()
{
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // A microsecond is ten ticks, so the result is always a multiple of ten.
    return UNIX_EPOCH_TICKS + std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count() * 10;
}

// Tick 0 shows the path: day 0 shifts to 306, which gives era 0, year 0 and month index 10, that
// is January 1; the year then goes up to 1.
std::string Translation::SortableDate(std::int64_t _ticks)
{
    // Civil date from a day count (days since 0001-01-01, proleptic Gregorian).
    const std::int64_t totalSeconds = _ticks / TICKS_PER_SECOND;
    std::int64_t days = totalSeconds / 86400;
    const std::int64_t secondsOfDay = totalSeconds % 86400;
    // Shift to days since 0000-03-01 for the usual era arithmetic.
    days += 306;
    // 146097 is the number of days in 400 Gregorian years, after which the calendar repeats.
    const std::int64_t era = days / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    // Takes the leap days out before dividing by 365. The last term matters on the final day of an
    // era: 146096 - 100 + 4 - 1 = 145999 gives year 399, where 146000 would give 400.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    std::int64_t year = yearOfEra + era * 400;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months count from March as 0, which puts the leap day at the end of the year. Day 306 gives
    // 1532 / 153 = 10, January.
    const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    const std::int64_t day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    const std::int64_t month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    // January and February belong to the March-based year that began before them, so the calendar
    // year is one higher.
    if (month <= 2)
        ++year;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04lld-%02lld-%02lldT%02lld:%02lld:%02lld",
                  static_cast<long long>(year), static_cast<long long>(month), static_cast<long long>(day),
                  static_cast<long long>(secondsOfDay / 3600), static_cast<long long>(secondsOfDay / 60 % 60),
                  static_cast<long long>(secondsOfDay % 60));
    return buffer;
}

} // namespace Brindell::Internationalization
