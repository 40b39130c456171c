// The tagged logger's configuration: the tag filter of the log lines to print, read once from
// "logRConfig.json" in the folder of files shipped with the game.
#pragma once

#include "brindell/Collections/Runtime/Tags/TagFilter/TagFilter.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Brindell::DebugTools
{

struct TagOccurence
{
    std::string tag;
    std::int64_t dateTimeTicks = 0; // ticks of 100 ns
};

class LogRConfig
{
  public:
    static constexpr const char* STREAMINGASSET_CONFIG_FILENAME = "logRConfig.json";
    static constexpr const char* CONFIG_PREFNAME = "logRConfig_SaveData";
    static constexpr const char* VERSION = "1.0";

    LogRConfig() = default;
    LogRConfig(std::map<std::string, TagOccurence> _encounteredTags, const std::string& _filter,
               bool _useInBuilds);

    static LogRConfig Load() { return LoadFromStreamingAssets(); }
    // A missing file gives the defaults silently; an unreadable one is logged and gives the defaults.
    static LogRConfig LoadFromStreamingAssets();
    // No text gives the defaults; text that is not a JSON object is logged and gives the defaults.
    static LogRConfig LoadFromString(const std::optional<std::string>& _data,
                                     std::string_view _source = "the logger configuration");

    // Null when the configuration has no filter.
    Collections::Tags::TagFilter* Filter() const { return filter.get(); }
    bool UseInBuilds() const { return useInBuilds; }
    const std::map<std::string, TagOccurence>& EncounteredTags() const { return encounteredTags; }

  private:
    std::shared_ptr<Collections::Tags::TagFilter> filter;
    bool useInBuilds = false;
    std::map<std::string, TagOccurence> encounteredTags;
};

} // namespace Brindell::DebugTools
