// Which concept a provider needs: the latest-taught word or device found in the rooms it builds. Levels
// must never draw a provider whose concept their world has not taught yet.
#pragma once

#include "game/content/ProviderConcept.h"

#include <optional>
#include <string_view>

namespace Brindell::Zintar2::Content
{

class ProviderConcepts
{
  public:
    ProviderConcepts() = delete;

    static constexpr int COUNT = 14;

    // The concept of a registered provider, found by building its rooms for a few seeds; none for an id
    // the registry does not know.
    static std::optional<ProviderConcept> Of(std::string_view _providerId);
    // The test and showcase providers, which no level may draw.
    static bool IsShowcase(std::string_view _providerId);
    // The concept's name as content writes it ("directions", "not", ... "showcase"); none when unknown.
    static std::string_view Name(ProviderConcept _concept);
    static std::optional<ProviderConcept> FromName(std::string_view _name);
};

} // namespace Brindell::Zintar2::Content
