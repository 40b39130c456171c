// Reads the configuration over its defaults: missing keys keep them, unknown keys are ignored.
#include "game/devtools/Logger/LogRConfig.h"

#include "brindell/Collections/Runtime/Tags/TagFilter/TagFilterParser.h"
#include "engine/assets/Resources.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace Brindell::DebugTools
{

namespace
{
std::shared_ptr<Collections::Tags::TagFilter> ParseFilter(const std::string& _text)
{
    // Without a filter, LoggedMessage::ShouldDisplay holds back tagged messages of type Log;
    // untagged ones and the other types are still printed.
    if (_text.empty())
        return nullptr;
    // Shared ownership lets copies of the configuration use one parsed filter.
    return std::shared_ptr<Collections::Tags::TagFilter>(Collections::Tags::TagFilterParser::Parse(_text));
}
} // namespace

LogRConfig::LogRConfig(std::map<std::string, TagOccurence> _encounteredTags, const std::string& _filter,
                       bool _useInBuilds)
    : filter(ParseFilter(_filter)), useInBuilds(_useInBuilds), encounteredTags(std::move(_encounteredTags))
{
}

LogRConfig LogRConfig::LoadFromStreamingAssets()
{
    const std::filesystem::path path = Engine::Resources::ContentDirectory() / STREAMINGASSET_CONFIG_FILENAME;
    std::error_code error;
    // With the error_code form a failed lookup does not throw; it returns false and counts as a
    // missing file.
    if (!std::filesystem::exists(path, error))
        return LoadFromString(std::nullopt);
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    // Reading through rdbuf() leaves the state flags of file alone, so what this catches is a file
    // that could not be opened: failbit is set without eofbit. An empty file passes and reaches
    // the parser as empty text.
    if (!file.good() && !file.eof())
    {
        Engine::Log::Error("Cannot read the logger configuration " + path.string() + "; the defaults stay");
        return LoadFromString(std::nullopt);
    }
    return LoadFromString(text.str(), path.string());
}

LogRConfig LogRConfig::LoadFromString(const std::optional<std::string>& _data, std::string_view _source)
{
    if (!_data)
        return LogRConfig();
    std::string error;
    const std::optional<nlohmann::json> parsed = Engine::JsonReader::Parse(*_data, _source, error);
    if (!parsed)
    {
        Engine::Log::Error("The logger configuration is not readable: " + error + "; the defaults stay");
        return LogRConfig();
    }
    const nlohmann::json& json = *parsed;
    if (!json.is_object())
    {
        Engine::Log::Error("The logger configuration is not a JSON object; the defaults stay");
        return LogRConfig();
    }
    std::string filterText;
    bool useInBuilds = false;
    std::map<std::string, TagOccurence> tags;
    // Each key is taken only with the expected type, otherwise its default stays: "useInBuilds": 1
    // is a number, so the value remains false.
    if (const auto found = json.find("filter"); found != json.end() && found->is_string())
        filterText = found->get<std::string>();
    if (const auto found = json.find("useInBuilds"); found != json.end() && found->is_boolean())
        useInBuilds = found->get<bool>();
    if (const auto found = json.find("tags"); found != json.end() && found->is_array())
    {
        for (const nlohmann::json& entry : *found)
        {
            // One malformed entry is skipped without losing the others.
            if (!entry.is_object())
                continue;
            TagOccurence occurence;
            if (const auto tag = entry.find("tag"); tag != entry.end() && tag->is_string())
                occurence.tag = tag->get<std::string>();
            // A fractional number is no integer and leaves the ticks at 0.
            if (const auto ticks = entry.find("dateTimeTicks");
                ticks != entry.end() && ticks->is_number_integer())
                occurence.dateTimeTicks = ticks->get<std::int64_t>();
            // The tag name is the key, so a later entry with the same name replaces the earlier
            // one. Entries without a text tag all share the empty name.
            tags[occurence.tag] = occurence;
        }
    }
    return LogRConfig(std::move(tags), filterText, useInBuilds);
}

} // namespace Brindell::DebugTools
