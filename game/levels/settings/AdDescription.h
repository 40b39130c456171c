// One advertisement slot of the settings: its format, the service's unit id for each platform, whether it
// loads as soon as the service is ready, where a banner sits and how many requests make one show.
#pragma once

#include "brindell/Platforms/Runtime/OverridablePropertyTypes.h"
#include "engine/assets/AssetFields.h"
#include "game/levels/settings/AdType.h"

#include <cstdint>
#include <string>

namespace Brindell::Zintar2::App
{

struct AdDescription
{
    std::string name;
    AdType adType = AdType::Interstitial;
    mutable Platforms::OverridableStringProperty adUnit;
    bool loadAutomatically = true;
    // The service's banner position code: 0 top, 1 bottom, 2 top left, 3 top right, 4 bottom left,
    // 5 bottom right, 6 centre.
    std::int32_t bannerPosition = 1;
    std::int32_t interval = 0;

    const std::string& AdUnit() const { return adUnit.Value(); }

    void Transfer(Engine::AssetFields& _fields)
    {
        std::string unit = adUnit.DefaultValue();
        _fields.Field("name", name);
        _fields.Field("adType", adType);
        _fields.Field("adUnit", unit);
        _fields.Field("loadAutomatically", loadAutomatically);
        _fields.Field("bannerPosition", bannerPosition);
        _fields.Field("interval", interval);
        if (_fields.IsReading())
            adUnit = Platforms::OverridableStringProperty(unit);
    }
};

} // namespace Brindell::Zintar2::App
