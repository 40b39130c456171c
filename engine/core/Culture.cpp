// ICU behind the culture services. Collators and normalisers are cached per thread: they are
// costly to open and not safe to share between threads while in use.
#include "engine/core/Culture.h"

#include <unicode/coll.h>
#include <unicode/datefmt.h>
#include <unicode/gregocal.h>
#include <unicode/normalizer2.h>
#include <unicode/timezone.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/usearch.h>

#include <cstdio>
#include <map>
#include <memory>

namespace Engine
{
namespace
{
std::string g_currentCulture;

// Gives the root locale for an empty name and for a tag that ICU cannot parse, so callers have a
// locale in either case.
icu::Locale LocaleOf(std::string_view _culture)
{
    if (_culture.empty())
        return icu::Locale::getRoot();
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(
        icu::StringPiece(_culture.data(), static_cast<int32_t>(_culture.size())), status);
    return U_FAILURE(status) ? icu::Locale::getRoot() : locale;
}

// The ICU text is UTF-16, so indices and lengths taken from it count 16-bit units, not bytes;
// malformed UTF-8 becomes U+FFFD.
icu::UnicodeString ToUnicode(std::string_view _text)
{
    return icu::UnicodeString::fromUTF8(icu::StringPiece(_text.data(), static_cast<int32_t>(_text.size())));
}

std::string ToUtf8(const icu::UnicodeString& _text)
{
    std::string out;
    _text.toUTF8String(out);
    return out;
}

icu::Collator* CollatorFor(std::string_view _culture)
{
    thread_local std::map<std::string, std::unique_ptr<icu::Collator>, std::less<>> collators;
    auto found = collators.find(_culture);
    if (found != collators.end())
        return found->second.get();
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(LocaleOf(_culture), status));
    // A failure is cached as null, so it is not tried again on this thread; callers must test for
    // null. The map keeps ownership, and the pointer is for the calling thread only.
    if (U_FAILURE(status))
        collator.reset();
    icu::Collator* raw = collator.get();
    collators.emplace(std::string(_culture), std::move(collator));
    return raw;
}

bool IsAscii(std::string_view _text)
{
    // Read as unsigned, since bytes from 0x80 up are negative where char is signed and would pass
    // for ASCII.
    for (unsigned char c : _text)
    {
        if (c >= 0x80)
            return false;
    }
    return true;
}

char AsciiLower(char _c)
{
    return (_c >= 'A' && _c <= 'Z') ? static_cast<char>(_c - 'A' + 'a') : _c;
}
} // namespace

const std::string& Culture::Current()
{
    return g_currentCulture;
}
void Culture::SetCurrent(std::string_view _name)
{
    g_currentCulture = std::string(_name);
}

std::string Culture::ToLower(std::string_view _text, std::string_view _culture)
{
    // The culture changes the result: "I" lowers to a dotless i in Turkish and to "i" in English.
    icu::UnicodeString text = ToUnicode(_text);
    text.toLower(LocaleOf(_culture));
    return ToUtf8(text);
}

std::string Culture::ToUpper(std::string_view _text, std::string_view _culture)
{
    icu::UnicodeString text = ToUnicode(_text);
    text.toUpper(LocaleOf(_culture));
    return ToUtf8(text);
}

bool Culture::EqualsOrdinalIgnoreCase(std::string_view _a, std::string_view _b)
{
    // Equal lengths can be demanded only of ASCII. The folding below may change lengths, so
    // "Straße" and "STRASSE" are equal.
    if (IsAscii(_a) && IsAscii(_b))
    {
        if (_a.size() != _b.size())
            return false;
        for (std::size_t i = 0; i < _a.size(); ++i)
        {
            if (AsciiLower(_a[i]) != AsciiLower(_b[i]))
                return false;
        }
        return true;
    }
    return ToUnicode(_a).caseCompare(ToUnicode(_b), U_FOLD_CASE_DEFAULT) == 0;
}

int Culture::Compare(std::string_view _a, std::string_view _b, std::string_view _culture)
{
    icu::Collator* collator = CollatorFor(_culture);
    // Without a usable collator the order is that of the bytes. Callers should read only the sign:
    // the collator gives -1, 0 or 1, compare any int.
    if (collator == nullptr)
        return _a.compare(_b);
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult result =
        collator->compareUTF8(icu::StringPiece(_a.data(), static_cast<int32_t>(_a.size())),
                              icu::StringPiece(_b.data(), static_cast<int32_t>(_b.size())), status);
    if (U_FAILURE(status))
        return _a.compare(_b);
    return static_cast<int>(result);
}

std::optional<int> Culture::IndexOf(std::string_view _text, std::string_view _value, int _startIndex,
                                    std::string_view _culture)
{
    const icu::UnicodeString text = ToUnicode(_text);
    const icu::UnicodeString value = ToUnicode(_value);
    // The start and the result both count UTF-16 units. The end itself is a valid start, where an
    // empty value is still found.
    if (_startIndex < 0 || _startIndex > text.length())
        return std::nullopt;
    if (value.isEmpty())
        return _startIndex;
    // A non-empty value cannot start at the end. This also keeps an empty text from the search,
    // which accepts none.
    if (_startIndex == text.length())
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    const std::string locale = LocaleOf(_culture).getName();
    // The search reads the buffers of both strings in place, so text and value must live until it
    // is closed.
    UStringSearch* search = usearch_open(value.getBuffer(), value.length(), text.getBuffer(), text.length(),
                                         locale.c_str(), nullptr, &status);
    if (U_FAILURE(status))
    {
        // Without a collator the search falls back to an ordinal one.
        const int32_t index = text.indexOf(value, _startIndex);
        return index < 0 ? std::nullopt : std::optional<int>(index);
    }
    const int32_t found = usearch_following(search, _startIndex, &status);
    // Closed before the status is looked at, so that both ways out release it.
    usearch_close(search);
    if (U_FAILURE(status) || found == USEARCH_DONE)
        return std::nullopt;
    return found;
}

std::string Culture::NormalizeD(std::string_view _text)
{
    UErrorCode status = U_ZERO_ERROR;
    // ICU owns this shared instance, so it must not be deleted. NFD splits U+00E9 into "e" and
    // U+0301; on failure the text comes back as it was.
    const icu::Normalizer2* normalizer = icu::Normalizer2::getNFDInstance(status);
    if (U_FAILURE(status))
        return std::string(_text);
    const icu::UnicodeString out = normalizer->normalize(ToUnicode(_text), status);
    return U_FAILURE(status) ? std::string(_text) : ToUtf8(out);
}

std::string Culture::NormalizeC(std::string_view _text)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status))
        return std::string(_text);
    const icu::UnicodeString out = normalizer->normalize(ToUnicode(_text), status);
    return U_FAILURE(status) ? std::string(_text) : ToUtf8(out);
}

// Drops marks that stand as code points of their own. A composed U+00E9 passes unchanged, so
// NormalizeD must run first to turn it into a bare "e".
std::string Culture::RemoveNonSpacingMarks(std::string_view _text)
{
    const icu::UnicodeString text = ToUnicode(_text);
    icu::UnicodeString out;
    for (int32_t i = 0; i < text.length();)
    {
        const UChar32 c = text.char32At(i);
        if (u_charType(c) != U_NON_SPACING_MARK)
            out.append(c);
        i += U16_LENGTH(c);
    }
    return ToUtf8(out);
}

std::string Culture::Trim(std::string_view _text)
{
    const icu::UnicodeString text = ToUnicode(_text);
    int32_t start = 0;
    int32_t end = text.length();
    while (start < end && u_isUWhiteSpace(text.char32At(start)))
        start += U16_LENGTH(text.char32At(start));
    while (end > start)
    {
        // char32At gives the whole code point even from the second half of a pair, so stepping
        // back by its length lands on its start.
        const UChar32 last = text.char32At(end - 1);
        if (!u_isUWhiteSpace(last))
            break;
        end -= U16_LENGTH(last);
    }
    // The substring borrows the buffer of text, so it is converted while text is alive.
    return ToUtf8(text.tempSubStringBetween(start, end));
}

int Culture::Utf16Length(std::string_view _text)
{
    return ToUnicode(_text).length();
}

std::string Culture::FormatShortDate(int _year, int _month, int _day, std::string_view _culture)
{
    if (_culture.empty())
    {
        char text[16];
        // Month first: 5 March 2024 gives "03/05/2024".
        std::snprintf(text, sizeof(text), "%02d/%02d/%04d", _month, _day, _year);
        return text;
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = LocaleOf(_culture);
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale));
    // The date is a calendar day: formatted in UTC so that no zone moves it.
    icu::GregorianCalendar calendar(icu::TimeZone::getGMT()->clone(), locale, status);
    if (format == nullptr || U_FAILURE(status))
        return FormatShortDate(_year, _month, _day, INVARIANT);
    // Drops the current time the calendar starts with, leaving midnight.
    calendar.clear();
    calendar.set(_year, _month - 1, _day);
    // With the formatter in a zone at UTC-5, midnight UTC would print as the day before.
    format->setTimeZone(*icu::TimeZone::getGMT());
    const UDate date = calendar.getTime(status);
    if (U_FAILURE(status))
        return FormatShortDate(_year, _month, _day, INVARIANT);
    icu::UnicodeString text;
    format->format(date, text);
    return ToUtf8(text);
}

} // namespace Engine
