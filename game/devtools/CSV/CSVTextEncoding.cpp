/*
 * Converts table text between a named encoding and UTF-8 through ICU, with UTF-16 as the step in
 * between. The constructor settles the mode: without an open converter both directions pass the
 * bytes on, except that decoding drops a leading byte-order mark. With one, the same handle serves
 * both directions, which keep separate state. Decoding starts afresh on each call, while encoding
 * carries its state from piece to piece, so pieces must be passed in file order.
 */
#include "game/devtools/CSV/CSVTextEncoding.h"

#include "engine/core/Log.h"

#include <unicode/ucnv.h>
#include <unicode/ustring.h>

#include <vector>

namespace Brindell::Productivity::CSV
{
namespace
{
constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";

bool SameName(std::string_view _a, std::string_view _b)
{
    // ICU ignores case and punctuation such as dashes here, so utf8 matches UTF-8. The copies
    // supply the terminating zero that a string_view need not have.
    return ucnv_compareNames(std::string(_a).c_str(), std::string(_b).c_str()) == 0;
}

std::string WithoutBom(std::string _text)
{
    if (_text.starts_with(UTF8_BOM))
        _text.erase(0, UTF8_BOM.size());
    return _text;
}
} // namespace

CSVTextEncoding::CSVTextEncoding(std::string_view _name) : name(UTF8)
{
    // Leaving early keeps converter null and name at UTF-8, the pair of values that marks
    // pass-through mode.
    if (_name.empty() || SameName(_name, UTF8))
        return;
    UErrorCode status = U_ZERO_ERROR;
    UConverter* opened = ucnv_open(std::string(_name).c_str(), &status);
    if (U_FAILURE(status) || opened == nullptr)
    {
        Engine::Log::Error("CSVTextEncoding: the encoding " + std::string(_name) +
                           " is not known; the table is read and written as UTF-8");
        if (opened != nullptr)
            ucnv_close(opened);
        return;
    }
    converter = opened;
    name = std::string(_name);
}

CSVTextEncoding::~CSVTextEncoding()
{
    if (converter != nullptr)
        ucnv_close(converter);
}

std::string CSVTextEncoding::Decode(std::string_view _bytes) const
{
    if (converter == nullptr)
        return WithoutBom(std::string(_bytes));
    UErrorCode status = U_ZERO_ERROR;
    ucnv_resetToUnicode(converter);
    // This first pass has no output buffer and only measures the length in UTF-16 units.
    const int32_t length =
        ucnv_toUChars(converter, nullptr, 0, _bytes.data(), static_cast<int32_t>(_bytes.size()), &status);
    // A buffer overflow is the expected outcome of measuring, so it is let through; another
    // failure gives empty text.
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status))
        return {};
    std::vector<UChar> units(static_cast<std::size_t>(length) + 1);
    // ICU functions do nothing when handed a failed status, so the overflow left by the measuring
    // pass must be cleared before the real one.
    status = U_ZERO_ERROR;
    ucnv_toUChars(converter, units.data(), static_cast<int32_t>(units.size()), _bytes.data(),
                  static_cast<int32_t>(_bytes.size()), &status);
    // A byte-order mark decodes to U+FEFF: it is no part of the table.
    const UChar* start = units.data();
    int32_t count = length;
    if (count > 0 && start[0] == 0xFEFF)
    {
        ++start;
        --count;
    }
    int32_t bytes = 0;
    status = U_ZERO_ERROR;
    u_strToUTF8(nullptr, 0, &bytes, start, count, &status);
    std::string text(static_cast<std::size_t>(bytes), '\0');
    status = U_ZERO_ERROR;
    u_strToUTF8(text.data(), bytes, &bytes, start, count, &status);
    return text;
}

std::string CSVTextEncoding::Encode(std::string_view _text)
{
    if (converter == nullptr)
        return std::string(_text);
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    u_strFromUTF8(nullptr, 0, &length, _text.data(), static_cast<int32_t>(_text.size()), &status);
    std::vector<UChar> units(static_cast<std::size_t>(length) + 1);
    status = U_ZERO_ERROR;
    u_strFromUTF8(units.data(), static_cast<int32_t>(units.size()), &length, _text.data(),
                  static_cast<int32_t>(_text.size()), &status);
    // The converter keeps its state between pieces (no flush): a byte-order mark is written once.
    std::string out;
    const UChar* source = units.data();
    char chunk[1024];
    // An overflow means the chunk is full while output remains; source has moved on, so the next
    // round continues from there. 3000 characters in a single-byte encoding leave as 1024, 1024
    // and 952 bytes.
    do
    {
        char* target = chunk;
        status = U_ZERO_ERROR;
        ucnv_fromUnicode(converter, &target, chunk + sizeof(chunk), &source, units.data() + length, nullptr,
                         false, &status);
        out.append(chunk, static_cast<std::size_t>(target - chunk));
    } while (status == U_BUFFER_OVERFLOW_ERROR);
    return out;
}

} // namespace Brindell::Productivity::CSV
