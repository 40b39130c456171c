// The authored table of which platform or group stands in for another when a per-platform value
// has no entry of its own. Loaded once from the resource "PlatformOverrideFallbacks".
#pragma once

#include "brindell/Platforms/Runtime/FallbackMatch.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetFields.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Brindell::Platforms
{

class PlatformOverrideFallbacks : public Engine::Asset
{
  public:
    static constexpr std::string_view FILENAME = "PlatformOverrideFallbacks";

    std::vector<FallbackMatch> fallbackMatches;

    // Makes the class known to the asset store (done by Instance; once is enough).
    static void RegisterAssetType();
    // Loaded on first use; an empty table when the resource is missing or broken.
    static PlatformOverrideFallbacks& Instance();
    // Replaces the loaded table (tests; the authoring tools).
    static void SetInstance(PlatformOverrideFallbacks _fallbacks);

    // The stored list names platforms, groups and sub-categories by their member names.
    void Transfer(Engine::AssetFields& _fields);
    // Reads the stored list; false (and a log entry naming _origin) when it is not a list.
    static bool FromJson(const nlohmann::json& _matches, std::string_view _origin,
                         PlatformOverrideFallbacks& _fallbacks);

    bool TryGetFallback(Platform _platform, std::optional<RuntimePlatformSubCategory> _subCategory,
                        PlatformIdentifier& _identifier) const;
    bool TryGetFallback(PlatformGroup _group, PlatformIdentifier& _identifier) const;
};

} // namespace Brindell::Platforms
