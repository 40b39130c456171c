// Feeds arbitrary bytes to the reader of the desktop's language as the four locale variables (LANGUAGE,
// LC_ALL, LC_MESSAGES and LANG, separated by NUL bytes; a missing one is unset), then chooses the game's
// language from the tags it gives, which must be one of the game's languages.
#include "brindell/I18n/Runtime/LanguageExtensions.h"
#include "engine/device/SystemLocales.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _data, std::size_t _size)
{
    constexpr std::array<const char*, 4> NAMES{"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::array<std::optional<std::string>, 4> values;
    std::size_t variable = 0;
    values[0] = std::string();
    for (std::size_t i = 0; i < _size && variable < values.size(); ++i)
    {
        if (_data[i] == 0)
        {
            if (++variable < values.size())
                values[variable] = std::string();
        }
        else
            values[variable]->push_back(static_cast<char>(_data[i]));
    }
    const auto lookup = [&](const char* _name) -> const char*
    {
        for (std::size_t i = 0; i < NAMES.size(); ++i)
            if (std::string_view(NAMES[i]) == _name)
                return values[i] ? values[i]->c_str() : nullptr;
        return nullptr;
    };
    using Brindell::Internationalization::LanguageExtensions;
    std::vector<std::string> tags = Engine::SystemLocales::FromEnvironment(lookup);
    for (const std::string& tag : tags)
        if (tag.empty())
            std::abort();
    if (tags.empty())
        tags.push_back("en-US");
    if (!LanguageExtensions::ExIsMember(static_cast<int>(LanguageExtensions::GetLanguageFromLocales(tags))))
        std::abort();
    for (const auto& value : values)
        if (value)
            (void)Engine::SystemLocales::TagOfLocaleName(*value);
    return 0;
}
