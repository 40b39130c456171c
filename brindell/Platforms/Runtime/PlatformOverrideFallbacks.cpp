// Stored field "fallbackMatches": [{"source": IDENTIFIER, "fallback": IDENTIFIER}, ...] where an
// identifier is {"type": "Group", "platformGroup": "Mobile"} or {"type": "Platform", "platform":
// "Android", "considerSubCategory": true, "subCategory": "Android_Tablet"} or {"type": "Empty"}.
#include "brindell/Platforms/Runtime/PlatformOverrideFallbacks.h"

#include "brindell/Platforms/Runtime/PlatformGroupExtensions.h"
#include "brindell/Platforms/Runtime/PlatformOverride.h"
#include "brindell/Platforms/Runtime/RuntimePlatformSubCategoryExtensions.h"
#include "engine/assets/AssetTypeRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <memory>

namespace Brindell::Platforms
{
namespace
{
// Reads, writes and searches the list of fallback rows. Stored JSON passes through the transfer
// method into the list parser, which converts each row's two identifiers and drops rows it cannot
// read. The process-wide table held here is filled on first request or put in place by a caller. A
// lookup scans the rows in stored order for the platform and then for its group, so the order of
// rows decides which fallback wins.
std::unique_ptr<PlatformOverrideFallbacks>& Loaded()
{
    static std::unique_ptr<PlatformOverrideFallbacks> loaded;
    return loaded;
}

// Turns one stored object into an identifier, or returns false with the reason in _error. A field
// of the wrong JSON type makes value() throw instead, which the caller catches. After a failure
// the identifier may be partly filled and should be discarded.
bool ReadIdentifier(const nlohmann::json& _json, PlatformIdentifier& _identifier, std::string& _error)
{
    if (!_json.is_object())
    {
        _error = "an identifier must be an object";
        return false;
    }
    // A missing type reads as Empty and succeeds, so a row without a "fallback" is kept but
    // skipped by the lookups.
    const std::string type = _json.value("type", "Empty");
    _identifier = PlatformIdentifier{};
    if (type == "Empty")
        return true;
    if (type == "Group")
    {
        const std::string name = _json.value("platformGroup", "");
        for (PlatformGroup group : PlatformGroupExtensions::PlatformGroupValues())
        {
            if (PlatformGroupExtensions::ExGetName(group) == name)
            {
                _identifier = PlatformIdentifier::ForGroup(group);
                return true;
            }
        }
        _error = "unknown platform group \"" + name + "\"";
        return false;
    }
    if (type == "Platform")
    {
        const std::string name = _json.value("platform", "");
        // Matching uses member names, not display names, since the three editors share the display
        // name "Editor" and could not be told apart.
        for (Platform platform : AllPlatformMembers())
        {
            if (ExMemberName(platform) != name)
                continue;
            _identifier = PlatformIdentifier::ForPlatform(platform);
            _identifier.platformWithSubCategory.considerSubCategory =
                _json.value("considerSubCategory", false);
            // Sub-categories are stored by member name, whose lower case is the key ("Android_Tablet").
            const std::string subName = _json.value("subCategory", "Undefined");
            std::string subKey = subName;
            for (char& character : subKey)
                character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
            RuntimePlatformSubCategory subCategory = RuntimePlatformSubCategory::Undefined;
            // "undefined" bypasses the key lookup and stands for no sub-category. Other names are
            // checked even when considerSubCategory is false, so an unknown one still rejects the
            // row.
            if (subKey != "undefined" &&
                !RuntimePlatformSubCategoryExtensions::TryFromKey(subKey, subCategory))
            {
                _error = "unknown sub-category \"" + subName + "\"";
                return false;
            }
            _identifier.platformWithSubCategory.subCategory = subCategory;
            return true;
        }
        _error = "unknown platform \"" + name + "\"";
        return false;
    }
    _error = "unknown identifier type \"" + type + "\"";
    return false;
}
// Produces the form that ReadIdentifier accepts, so a written table can be read back.
nlohmann::json WriteIdentifier(const PlatformIdentifier& _identifier)
{
    switch (_identifier.type)
    {
    case PlatformIdentifierType::Group:
        return {{"type", "Group"},
                {"platformGroup", PlatformGroupExtensions::ExGetName(_identifier.platformGroup)}};
    case PlatformIdentifierType::Platform:
    {
        const PlatformWithSubCategory& entry = _identifier.platformWithSubCategory;
        // Stays "Undefined" unless a listed sub-category with an owning platform equals the
        // entry's.
        std::string subCategory = "Undefined";
        for (RuntimePlatformSubCategory sub : RuntimePlatformSubCategoryExtensions::SubCategoryValues())
        {
            Platform owner;
            if (sub == entry.subCategory &&
                RuntimePlatformSubCategoryExtensions::ExTryToRuntimePlatform(sub, owner))
                subCategory =
                    ExMemberName(owner) + "_" + *RuntimePlatformSubCategoryExtensions::ExGetName(sub);
        }
        return {{"type", "Platform"},
                {"platform", ExMemberName(entry.platform)},
                {"considerSubCategory", entry.considerSubCategory},
                {"subCategory", subCategory}};
    }
    default:
        return {{"type", "Empty"}};
    }
}
} // namespace

bool PlatformOverrideFallbacks::FromJson(const nlohmann::json& _matches, std::string_view _origin,
                                         PlatformOverrideFallbacks& _fallbacks)
{
    // Returning here leaves _fallbacks untouched; the table is empty afterwards because Transfer
    // clears it before calling.
    if (!_matches.is_array())
    {
        Engine::Log::Error("PlatformOverrideFallbacks: " + std::string(_origin) +
                           ": \"fallbackMatches\" must be a list; the table stays empty");
        return false;
    }
    PlatformOverrideFallbacks read;
    std::size_t index = 0;
    for (const nlohmann::json& row : _matches)
    {
        FallbackMatch match;
        std::string error;
        bool readable = false;
        // The try block sits inside the loop so that a badly typed field costs one row and not the
        // whole list.
        try
        {
            // The object check must come first, because value() throws on anything that is not an
            // object. It is also the one failure that leaves error empty, hence the "not an
            // object" text below.
            readable = row.is_object() &&
                       ReadIdentifier(row.value("source", nlohmann::json::object()), match.source, error) &&
                       ReadIdentifier(row.value("fallback", nlohmann::json::object()), match.fallback, error);
        }
        catch (const nlohmann::json::exception& _exception)
        {
            error = _exception.what();
        }
        if (!readable)
        {
            Engine::Log::Error("PlatformOverrideFallbacks.FromJson: " + std::string(_origin) +
                               ", fallbackMatches[" + std::to_string(index) +
                               "]: " + (error.empty() ? "not an object" : error) + "; the row is left out");
        }
        else
            read.fallbackMatches.push_back(match);
        // Counts rejected rows too, so the logged index is the position in the stored list.
        ++index;
    }
    _fallbacks.fallbackMatches = std::move(read.fallbackMatches);
    return true;
}

void PlatformOverrideFallbacks::Transfer(Engine::AssetFields& _fields)
{
    if (_fields.IsReading())
    {
        // Cleared before the field is looked up, so an asset without "fallbackMatches" ends with
        // an empty table and not with earlier rows.
        fallbackMatches.clear();
        if (const nlohmann::json* matches = _fields.Find("fallbackMatches"))
            FromJson(*matches, _fields.Context().file, *this);
        return;
    }
    nlohmann::json& rows = (*_fields.Output())["fallbackMatches"] = nlohmann::json::array();
    for (const FallbackMatch& match : fallbackMatches)
        rows.push_back(
            {{"source", WriteIdentifier(match.source)}, {"fallback", WriteIdentifier(match.fallback)}});
}

void PlatformOverrideFallbacks::RegisterAssetType()
{
    // The initialiser of a local static runs once, which makes repeated calls harmless.
    static const bool registered = []
    {
        Engine::AssetTypeRegistry::Register<PlatformOverrideFallbacks>("PlatformOverrideFallbacks");
        return true;
    }();
    (void)registered;
}

PlatformOverrideFallbacks& PlatformOverrideFallbacks::Instance()
{
    std::unique_ptr<PlatformOverrideFallbacks>& loaded = Loaded();
    if (!loaded)
    {
        // The empty table is stored before loading, so a failed load is not tried again on later
        // calls.
        loaded = std::make_unique<PlatformOverrideFallbacks>();
        // The type has to be known to the store before Load asks for an asset of that class.
        RegisterAssetType();
        // The store owns the loaded asset; a copy of its table stays here for the whole process.
        if (const PlatformOverrideFallbacks* authored =
                Engine::Resources::Load<PlatformOverrideFallbacks>(FILENAME))
            loaded->fallbackMatches = authored->fallbackMatches;
    }
    return *loaded;
}

void PlatformOverrideFallbacks::SetInstance(PlatformOverrideFallbacks _fallbacks)
{
    // The previous table is destroyed here, so references obtained from Instance must not be kept
    // across this call. Called before the first Instance, it also prevents the resource from being
    // loaded.
    Loaded() = std::make_unique<PlatformOverrideFallbacks>(std::move(_fallbacks));
}

bool PlatformOverrideFallbacks::TryGetFallback(Platform _platform,
                                               std::optional<RuntimePlatformSubCategory> _subCategory,
                                               PlatformIdentifier& _identifier) const
{
    for (const FallbackMatch& match : fallbackMatches)
    {
        // The first match wins. A source without a sub-category matches every sub-category of its
        // platform, so a row for Android tablets has to stand before a plain Android row to take
        // effect.
        if (match.fallback.HasValue() && match.source.MatchesPlatform(_platform, _subCategory))
        {
            _identifier = match.fallback;
            return true;
        }
    }
    // No platform row matched, so the group decides. A forced group takes precedence over the one
    // derived from _platform: under "pg:consoles", Android is looked up as Consoles.
    const PlatformGroup group = PlatformOverride::PlatformGroupOverride().value_or(
        PlatformGroupExtensions::FromRuntimePlatform(_platform));
    return TryGetFallback(group, _identifier);
}

bool PlatformOverrideFallbacks::TryGetFallback(PlatformGroup _group, PlatformIdentifier& _identifier) const
{
    for (const FallbackMatch& match : fallbackMatches)
    {
        if (match.fallback.HasValue() && match.source.type == PlatformIdentifierType::Group &&
            match.source.platformGroup == _group)
        {
            _identifier = match.fallback;
            return true;
        }
    }
    // The output is reset on a miss, so a caller's earlier identifier does not survive.
    _identifier = PlatformIdentifier{};
    return false;
}

} // namespace Brindell::Platforms
