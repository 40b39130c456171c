// Feeds arbitrary bytes to the readers of the region check's two answers (the advertising provider's EEA
// status and the geolocation of the address), then judges the region that an answer read gives.
#include "brindell/I18n/Runtime/RegionRestrictionChecker.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _data, std::size_t _size)
{
    using Brindell::Internationalization::RegionRestrictionChecker;
    const std::string_view body(reinterpret_cast<const char*>(_data), _size);
    (void)RegionRestrictionChecker::ParseEEA(body);
    if (const auto geolocation = RegionRestrictionChecker::ParseGeoIPData(body))
    {
        (void)geolocation->ToString();
        (void)RegionRestrictionChecker::RestrictionFromGeoIP(*geolocation);
        if (geolocation->country_code)
            (void)RegionRestrictionChecker::IsEEACountry(*geolocation->country_code);
    }
    (void)RegionRestrictionChecker::IsAllowedAddress(body);
    return 0;
}
