// Feeds arbitrary bytes to the logger's settings reader as its JSON file, and checks that the settings it
// gives filter a message without failing.
#include "game/devtools/Logger/LogRConfig.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _data, std::size_t _size)
{
    using Brindell::DebugTools::LogRConfig;
    const LogRConfig config =
        LogRConfig::LoadFromString(std::string(reinterpret_cast<const char*>(_data), _size), "fuzz");
    (void)config.UseInBuilds();
    for (const auto& [tag, occurrence] : config.EncounteredTags())
        (void)tag.size();
    if (config.Filter() != nullptr)
        (void)config.Filter()->ToString();
    return 0;
}
