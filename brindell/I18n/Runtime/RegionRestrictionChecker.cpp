// Each web request is awaited by the checker's routine on the main thread. Answers are read, never
// logged: they describe where the player is.
#include "brindell/I18n/Runtime/RegionRestrictionChecker.h"

#include "brindell/I18n/Runtime/RegionRestrictionExtensions.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/http/Http.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/routines/WaitUntil.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>

namespace Brindell::Internationalization
{
namespace
{
// The size must match the number of entries: a surplus slot would be an empty name, and
// IsEEACountry would then accept an empty code. Greece and the United Kingdom appear under two
// codes each (GR and EL, GB and UK).
constexpr std::array<std::string_view, 44> EEA_COUNTRY_NAMES = {
    "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT",
    "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB", "GF", "PF",
    "TF", "EL", "UK", "IS", "LI", "NO", "CH", "AL", "BA", "MK", "XK", "ME", "RS", "TR"};

// Settings and the completion event live outside the component, so they can be set or subscribed
// to before any checker is awake and they outlast a scene's instance.
struct CheckerState
{
    // While a host is empty its step is skipped, with a warning.
    std::string eeaStatusHost;
    std::string geolocationHost;
    std::string trustedCertificates;
    double timeoutSeconds = RegionRestrictionChecker::TIMEOUT;
    Engine::OnceEvent<RegionRestriction> onceComplete;
};

CheckerState& State()
{
    // Created on first use, which avoids depending on the order in which static objects are
    // initialised.
    static CheckerState state;
    return state;
}

std::string Upper(std::string_view _text)
{
    std::string upper(_text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char _c) { return static_cast<char>(std::toupper(_c)); });
    return upper;
}

bool EqualsIgnoringCase(std::string_view _a, std::string_view _b)
{
    return _a.size() == _b.size() && Upper(_a) == Upper(_b);
}

std::optional<nlohmann::json> ParseObject(std::string_view _body)
{
    // The last argument turns exceptions off, so malformed text comes back as a discarded value.
    // Valid JSON that isn't an object, such as an array, is refused too, because the field
    // look-ups need an object.
    nlohmann::json json = nlohmann::json::parse(_body, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return std::nullopt;
    return json;
}

std::optional<std::string> StringField(const nlohmann::json& _json, const char* _name)
{
    const auto found = _json.find(_name);
    // A missing field, a null and a number all count as absent. Without the type test, get would
    // throw on a non-string.
    if (found == _json.end() || !found->is_string())
        return std::nullopt;
    return found->get<std::string>();
}

// Starts a GET and hands back the slot its answer lands in; null when it could not start.
std::shared_ptr<std::optional<Engine::HttpResponse>> StartRequest(const std::string& _host,
                                                                  std::string_view _path)
{
    const std::string address = _host + std::string(_path);
    if (_host.empty() || !RegionRestrictionChecker::IsAllowedAddress(address))
    {
        Engine::Log::Warning("RegionRestrictionChecker: the host \"" + _host +
                             "\" is not a secure web address; that step is skipped");
        return nullptr;
    }
    // A run that must not reach the network (a replay) goes on as if the request had failed.
    if (Engine::Device::InternetReachability() == Engine::NetworkReachability::NotReachable)
        return nullptr;
    // The callback and the routine share ownership of the slot, so a late answer still has
    // somewhere to land if the routine is gone.
    auto slot = std::make_shared<std::optional<Engine::HttpResponse>>();
    Engine::HttpGetOptions options;
    // Settings are copied when a request starts; a later change affects only later requests.
    options.timeoutSeconds = State().timeoutSeconds;
    options.trustedCertificates = State().trustedCertificates;
    options.redirectLimit = 0;
    options.maxBodyBytes = 64 * 1024;
    // CheckRoutine waits for the slot with no limit of its own. Once Get reports success, the
    // callback must therefore run for failures and timeouts too, or the check would never end.
    if (!Engine::Http::Get(address, options,
                           [slot](const Engine::HttpResponse& _response) { *slot = _response; }))
        return nullptr;
    return slot;
}
} // namespace

std::string RegionRestrictionChecker::GeoIPData::ToString() const
{
    // Absent parts become empty but the two spaces stay, so the three positions remain
    // recognisable: "US USA CA".
    return country_code.value_or("") + " " + country_code3.value_or("") + " " + region.value_or("");
}

RegionRestriction RegionRestrictionChecker::DetectedRegionRestriction()
{
    RegionRestriction restriction = RegionRestriction::UNDEFINED;
    const std::string name = Engine::PlayerPrefs::GetString(PREFNAME_REGION_CHECKED, "UNDEFINED");
    // An unrecognised stored name reads as UNDEFINED, the same as never having checked.
    if (!RegionRestrictionExtensions::TryGetFromName(name, restriction))
        return RegionRestriction::UNDEFINED;
    return restriction;
}

// Stores first and raises second, so a listener that reads DetectedRegionRestriction already sees
// the new value. UNDEFINED is stored without raising, since it isn't a result.
void RegionRestrictionChecker::SetDetectedRegionRestriction(RegionRestriction _restriction)
{
    const std::optional<std::string> name = RegionRestrictionExtensions::ExGetName(_restriction);
    Engine::PlayerPrefs::SetString(PREFNAME_REGION_CHECKED, name.value_or("UNDEFINED"));
    if (_restriction != RegionRestriction::UNDEFINED)
        State().onceComplete.Raise(_restriction);
}

Engine::OnceEvent<RegionRestriction>& RegionRestrictionChecker::OnceRegionRestrictionCheckComplete()
{
    return State().onceComplete;
}

void RegionRestrictionChecker::StartRegionCheck()
{
    // Without a usable checker the result is settled inside this call, from the device's region,
    // and listeners are raised before it returns.
    if (instance == nullptr || !instance->IsActiveAndEnabled())
    {
        Engine::Log::Error(
            "RegionRestrictionChecker.StartRegionCheck: no RegionRestrictionChecker in the loaded "
            "scenes; the device's region decides");
        SetDetectedRegionRestriction(RestrictionFromSystemRegion());
        return;
    }
    // A request made during a run is dropped; the caller gets that run's result through the event.
    if (instance->checking)
        return;
    instance->StartCoroutine(instance->CheckRoutine());
}

// Each host is read only when its own step starts, so both should be set before StartRegionCheck.
void RegionRestrictionChecker::SetHosts(std::string _eeaStatusHost, std::string _geolocationHost)
{
    State().eeaStatusHost = std::move(_eeaStatusHost);
    State().geolocationHost = std::move(_geolocationHost);
}

void RegionRestrictionChecker::SetTrustedCertificates(std::string _pemFile)
{
    State().trustedCertificates = std::move(_pemFile);
}

double RegionRestrictionChecker::TimeoutSeconds()
{
    return State().timeoutSeconds;
}

void RegionRestrictionChecker::SetTimeoutSeconds(double _seconds)
{
    State().timeoutSeconds = _seconds;
}

bool RegionRestrictionChecker::IsAllowedAddress(std::string_view _address)
{
    const std::string lower = [&]
    {
        std::string text(_address);
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char _c) { return static_cast<char>(std::tolower(_c)); });
        return text;
    }();
    return lower.starts_with("https://") && lower.size() > 8;
}

// Compares with two-letter codes, ignoring case: "fr" matches, "FRA" doesn't.
bool RegionRestrictionChecker::IsEEACountry(std::string_view _countryCode)
{
    return std::any_of(EEA_COUNTRY_NAMES.begin(), EEA_COUNTRY_NAMES.end(),
                       [&](std::string_view _name) { return EqualsIgnoringCase(_name, _countryCode); });
}

std::optional<RegionRestrictionChecker::EEA> RegionRestrictionChecker::ParseEEA(std::string_view _body)
{
    const std::optional<nlohmann::json> json = ParseObject(_body);
    if (!json)
        return std::nullopt;
    EEA eea;
    const auto found = json->find("is_request_in_eea_or_unknown");
    // A missing or non-boolean field counts as false, which doesn't settle the matter:
    // CheckRoutine then goes on to geolocation.
    eea.is_request_in_eea_or_unknown = found != json->end() && found->is_boolean() && found->get<bool>();
    return eea;
}

std::optional<RegionRestrictionChecker::GeoIPData>
RegionRestrictionChecker::ParseGeoIPData(std::string_view _body)
{
    const std::optional<nlohmann::json> json = ParseObject(_body);
    if (!json)
        return std::nullopt;
    GeoIPData data;
    // Absent fields don't make the parse fail. An empty object gives data with nothing in it,
    // which RestrictionFromGeoIP turns into NONE.
    data.country_code = StringField(*json, "country_code");
    data.country_code3 = StringField(*json, "country_code3");
    data.region = StringField(*json, "region");
    return data;
}

RegionRestriction RegionRestrictionChecker::RestrictionFromGeoIP(const GeoIPData& _data)
{
    // The European list is tried first and needs only the two-letter code. The American rule needs
    // both the three-letter country code, in any case, and an exactly matching region.
    if (_data.country_code && IsEEACountry(*_data.country_code))
        return RegionRestriction::GDPR;
    if (_data.country_code3 && EqualsIgnoringCase(*_data.country_code3, USA_COUNTRY_CODE_3) && _data.region &&
        *_data.region == CALIFORNIA)
        return RegionRestriction::COPPA;
    return RegionRestriction::NONE;
}

// Can answer only GDPR or NONE: a locale names a country but no state, so COPPA can't be derived
// from it.
RegionRestriction RegionRestrictionChecker::RestrictionFromSystemRegion()
{
    const std::vector<std::string> locales = Engine::Device::PreferredLocales();
    if (locales.empty())
        return RegionRestriction::NONE;
    // "fr-FR", "zh-Hant-TW", "pt_BR.UTF-8": the first two-letter part after the language.
    std::string tag = locales.front();
    // Cuts an encoding or modifier first, so that "pt_BR.UTF-8" becomes "pt_BR" and its last part
    // is exactly "BR".
    tag = tag.substr(0, tag.find_first_of(".@"));
    // Starts at the first separator, which leaves out the language itself; otherwise the "fr" of
    // "fr-CA" would be taken for France. A tag without a separator skips the loop and gives NONE.
    std::size_t start = tag.find_first_of("-_");
    while (start != std::string::npos)
    {
        const std::size_t end = tag.find_first_of("-_", start + 1);
        const std::string part =
            tag.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
        // The first two-letter part decides. In "zh-Hant-TW" the four-letter "Hant" is passed over
        // and "TW" gives NONE, while "fr-FR" gives GDPR.
        if (part.size() == 2 && std::isalpha(static_cast<unsigned char>(part[0])) &&
            std::isalpha(static_cast<unsigned char>(part[1])))
            return IsEEACountry(Upper(part)) ? RegionRestriction::GDPR : RegionRestriction::NONE;
        start = end;
    }
    return RegionRestriction::NONE;
}

// Resets the shared state only; the stored restriction and the current instance are kept.
void RegionRestrictionChecker::ResetForTests()
{
    State().eeaStatusHost.clear();
    State().geolocationHost.clear();
    State().trustedCertificates.clear();
    State().timeoutSeconds = TIMEOUT;
    State().onceComplete.Clear();
}

void RegionRestrictionChecker::Awake()
{
    // The first checker awake stays in charge. A second one logs an error and is never registered,
    // so StartRegionCheck doesn't use it.
    if (instance != nullptr && instance != this)
    {
        Engine::Log::Error("Can't have multiple instances of RegionRestrictionChecker");
        return;
    }
    instance = this;
}

void RegionRestrictionChecker::OnDestroy()
{
    // Only the registered checker clears the pointer, so destroying a duplicate leaves the working
    // one in place.
    if (instance == this)
        instance = nullptr;
}

// Tries up to three sources in turn: the EEA status, the geolocation, then the device's region. An
// empty result means undecided, and a failed or skipped step leaves it empty so that the next one
// runs.
Engine::Routine RegionRestrictionChecker::CheckRoutine()
{
    checking = true;
    Engine::Log::Info("Start CheckEEA");
    std::optional<RegionRestriction> found;

    // The answers' slots live at the routine's own scope: they are awaited across frames.
    std::shared_ptr<std::optional<Engine::HttpResponse>> eeaAnswer =
        StartRequest(State().eeaStatusHost, EEA_STATUS_PATH);
    if (eeaAnswer)
    {
        // A named awaiter: this compiler mishandles temporaries in a co_await expression.
        Engine::WaitUntil answered([eeaAnswer] { return eeaAnswer->has_value(); });
        co_await answered;
    }
    if (eeaAnswer)
    {
        // A reference into the slot, so the slot may be released only after its last use below.
        const Engine::HttpResponse& response = **eeaAnswer;
        if (!response.Succeeded())
            Engine::Log::Warning("RegionRestrictionChecker.CheckEEA: " + response.error);
        else if (const std::optional<EEA> eea = ParseEEA(response.body); !eea)
            Engine::Log::Warning("RegionRestrictionChecker.CheckEEA: the answer is not a JSON object");
        else if (eea->is_request_in_eea_or_unknown)
            found = RegionRestriction::GDPR;
        eeaAnswer.reset();
    }

    std::shared_ptr<std::optional<Engine::HttpResponse>> geoAnswer;
    // A GDPR answer from the first step makes the second request needless, and the location is
    // then never asked for.
    if (!found)
        geoAnswer = StartRequest(State().geolocationHost, GEOLOCATION_PATH);
    if (geoAnswer)
    {
        Engine::WaitUntil answered([geoAnswer] { return geoAnswer->has_value(); });
        co_await answered;
    }
    if (geoAnswer)
    {
        const Engine::HttpResponse& response = **geoAnswer;
        if (!response.Succeeded())
            Engine::Log::Warning("RegionRestrictionChecker.CheckGeolocation: " + response.error);
        else if (const std::optional<GeoIPData> data = ParseGeoIPData(response.body); !data)
            Engine::Log::Warning(
                "RegionRestrictionChecker.CheckGeolocation: the answer is not a JSON object");
        else
            found = RestrictionFromGeoIP(*data);
        geoAnswer.reset();
    }

    // Reached undecided only when geolocation gave no readable answer, since RestrictionFromGeoIP
    // always returns a value, even if that is NONE.
    if (!found)
        found = RestrictionFromSystemRegion();
    // Cleared before the result is published, because a listener may call StartRegionCheck again
    // and would otherwise be ignored.
    checking = false;
    SetDetectedRegionRestriction(*found);
}

} // namespace Brindell::Internationalization
