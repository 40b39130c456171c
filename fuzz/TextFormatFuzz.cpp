// Feeds arbitrary bytes to the text formatting of messages and translations: composite formats with
// every kind of argument, the digit formats of numbers, and the variables of translated texts.
#include "brindell/I18n/Runtime/I18n.h"
#include "engine/core/CompositeFormat.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _data, std::size_t _size)
{
    const std::string text(reinterpret_cast<const char*>(_data), _size);
    const std::array<Engine::FormatArg, 7> arguments = {
        Engine::FormatArg(-42),  Engine::FormatArg(3.25f), Engine::FormatArg(1e300), Engine::FormatArg("t"),
        Engine::FormatArg(true), Engine::FormatArg(),      Engine::FormatArg(~0ull)};
    if (const auto formatted = Engine::TryCompositeFormat(text, arguments))
    {
        // Nothing a placeholder asks for outgrows its bound.
        const std::size_t placeholderBound = Engine::MAX_FORMAT_ALIGNMENT + Engine::MAX_FORMAT_DIGITS + 400;
        if (formatted->size() > text.size() * placeholderBound + 1)
            std::abort();
    }
    (void)Engine::CompositeFormat(text, arguments);
    // The text as the format of one value: "F2", "D9", "N0" and whatever else.
    for (const Engine::FormatArg& argument : arguments)
        if (argument.ToText(text).size() > 1000)
            std::abort();
    const Brindell::Internationalization::TransVars variables = {"COUNT", "2", "NAME", "{{COUNT}}"};
    (void)Brindell::Internationalization::I18n::ReplaceVariables(text, "COUNT", 2, variables);
    (void)Brindell::Internationalization::I18n::GetAllReplacementVarsFromString(text);
    return 0;
}
