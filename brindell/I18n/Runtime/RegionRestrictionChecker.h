// Works out which privacy rule applies to the player: first the advertising provider's answer to
// whether the request comes from the European Economic Area, then a geolocation of the network address,
// last the device's own region. The rule found is stored once per installation. The two hosts come from
// the settings and are reached over verified HTTPS only.
#pragma once

#include "brindell/I18n/Runtime/RegionRestriction.h"
#include "engine/core/OnceEvent.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>
#include <string_view>

namespace Brindell::Internationalization
{

class RegionRestrictionChecker : public Engine::Component
{
  public:
    static constexpr std::string_view PREFNAME_REGION_CHECKED = "regionChecked";
    static constexpr std::string_view USA_COUNTRY_CODE_3 = "USA";
    static constexpr std::string_view CALIFORNIA = "California";
    static constexpr std::string_view EEA_STATUS_PATH = "/getconfig/pubvendors";
    static constexpr std::string_view GEOLOCATION_PATH = "/v1/ip/geo.json";
    static constexpr double TIMEOUT = 5.0;

    // The EEA-status answer.
    struct EEA
    {
        bool is_request_in_eea_or_unknown = false;
    };
    // The geolocation answer; a field it lacks is absent.
    struct GeoIPData
    {
        std::optional<std::string> country_code;
        std::optional<std::string> country_code3;
        std::optional<std::string> region;
        // The three fields joined by single spaces.
        std::string ToString() const;
    };
    // The countries under the European rule, in their stored order.
    enum class EEACountries
    {
        AT,
        BE,
        BG,
        HR,
        CY,
        CZ,
        DK,
        EE,
        FI,
        FR,
        DE,
        GR,
        HU,
        IE,
        IT,
        LV,
        LT,
        LU,
        MT,
        NL,
        PL,
        PT,
        RO,
        SK,
        SI,
        ES,
        SE,
        GB,
        GF,
        PF,
        TF,
        EL,
        UK,
        IS,
        LI,
        NO,
        CH,
        AL,
        BA,
        MK,
        XK,
        ME,
        RS,
        TR,
    };

    // The stored rule; UNDEFINED before a check and for a stored name that is none of the four.
    static RegionRestriction DetectedRegionRestriction();
    // Stores the rule and, for a rule other than UNDEFINED, raises the one-shot completion.
    static void SetDetectedRegionRestriction(RegionRestriction _restriction);
    static bool RegionRestrictionChecked()
    {
        return DetectedRegionRestriction() != RegionRestriction::UNDEFINED;
    }
    static Engine::OnceEvent<RegionRestriction>& OnceRegionRestrictionCheckComplete();

    // Starts the check on the checker of the loaded scenes. Without one the device's region decides at once.
    static void StartRegionCheck();

    // The hosts of the two services ("https://host" or "https://host:port"); the fixed paths are added.
    static void SetHosts(std::string _eeaStatusHost, std::string _geolocationHost);
    // The certificate authorities trusted for both hosts (a PEM file), in place of the system's; empty
    // keeps the system's.
    static void SetTrustedCertificates(std::string _pemFile);
    static double TimeoutSeconds();
    static void SetTimeoutSeconds(double _seconds);
    // An https:// address: the answers decide what the player is asked, so they come over verified TLS.
    static bool IsAllowedAddress(std::string_view _address);

    // A country code of the European list, whatever its case.
    static bool IsEEACountry(std::string_view _countryCode);
    // None for an answer that is not a JSON object.
    static std::optional<EEA> ParseEEA(std::string_view _body);
    static std::optional<GeoIPData> ParseGeoIPData(std::string_view _body);
    static RegionRestriction RestrictionFromGeoIP(const GeoIPData& _data);
    // The region of the device's first preferred locale ("fr-FR" gives FR); NONE without one.
    static RegionRestriction RestrictionFromSystemRegion();

    bool IsChecking() const { return checking; }
    // Forgets the hosts, the trusted certificates, the time-out and the listeners (tests).
    static void ResetForTests();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    Engine::Routine CheckRoutine();

    bool checking = false;
    static inline RegionRestrictionChecker* instance = nullptr;
};

} // namespace Brindell::Internationalization
