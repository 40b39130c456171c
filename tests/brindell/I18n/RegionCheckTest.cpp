/*
 * Drives the region check from start to stored rule against a loopback server that stands for both
 * web services. The fixture resets the checker and adds its component. A test then starts a server
 * through Serve, points the checker's hosts at it, sets a device locale and calls RunCheck, which
 * pumps requests and frames until the completion event arrives. The server's handlers share two
 * counters with the tests, so a test can tell a service that was asked from one that was skipped.
 * The last two tests run no check and work on stored preferences alone.
 */
#include "tests/engine/support/EngineFixture.h"
#include "tests/support/LogCount.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempPreferences.h"

#include "brindell/I18n/Runtime/PrivacySettings.h"
#include "brindell/I18n/Runtime/RegionRestrictionChecker.h"
#include "engine/device/Device.h"
#include "engine/http/Http.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using Brindell::Internationalization::PrivacySettings;
using Brindell::Internationalization::RegionRestriction;
using Brindell::Internationalization::RegionRestrictionChecker;

namespace
{
// Planted in the bodies the server sends, so that finding it in the log means an answer was
// written there.
constexpr const char* SECRET_MARKER = "where-the-player-lives";

// What one fixture server answers on one path: a status and a body, or a wait past the check's time-out.
struct Answer
{
    // With these defaults a plain {} is a 200 with an empty body; the first case uses it for a
    // geolocation that must not be requested.
    int status = 200;
    std::string body;
    // Makes the handler sleep 900 ms, three times the 0.3 s time-out set by the fixture.
    bool slow = false;
};

class RegionCheck : public EngineFixture
{
  protected:
    RegionCheck()
    {
        // The checker is set up through static functions, so hosts, certificates and time-out
        // would otherwise carry over from the test before.
        RegionRestrictionChecker::ResetForTests();
        RegionRestrictionChecker::SetTimeoutSeconds(0.3);
        Engine::GameObject::Create("Privacy")->AddComponent<RegionRestrictionChecker>();
    }
    ~RegionCheck() override
    {
        // Requests still in flight are finished first, so that none of them completes after the
        // reset below.
        Engine::Http::WaitForAll();
        RegionRestrictionChecker::ResetForTests();
        // Drops the locale and reachability a test may have overridden, which would otherwise
        // reach the next one.
        Engine::Device::ClearOverrides();
    }

    // A server answering both paths as told, counting the requests of each.
    void Serve(ZtTest::LoopbackServer& _server, Answer _eea, Answer _geo)
    {
        // Builds a handler that keeps its own copy of the answer, because Serve's parameters are
        // gone by the time a request comes in. The counter is held by reference: it is a fixture
        // member and outlives the servers, which are locals of the tests.
        const auto answer = [](const Answer& _answer, std::atomic<int>& _count)
        {
            return [_answer, &_count](const httplib::Request&, httplib::Response& _response)
            {
                // Counted before the wait, so a request the checker gives up on still counts as
                // made.
                ++_count;
                if (_answer.slow)
                    std::this_thread::sleep_for(std::chrono::milliseconds(900));
                _response.status = _answer.status;
                _response.set_content(_answer.body, "application/json");
            };
        };
        _server.Server().Get(std::string(RegionRestrictionChecker::EEA_STATUS_PATH),
                             answer(_eea, eeaRequests));
        _server.Server().Get(std::string(RegionRestrictionChecker::GEOLOCATION_PATH),
                             answer(_geo, geoRequests));
        // Both handlers are registered before the start, so the first request already finds them.
        // ASSERT_TRUE needs a function that returns void, which is why Serve reports no result.
        ASSERT_TRUE(_server.Start());
    }

    // Gives the rule carried by the completion event, or nullopt when no event came within 200
    // frames. Callers compare with a filled optional, so a check that never ends fails the test
    // instead of hanging it.
    std::optional<RegionRestriction> RunCheck()
    {
        std::optional<RegionRestriction> completed;
        // Subscribed before the start, so that a completion raised during StartRegionCheck itself
        // is not missed.
        RegionRestrictionChecker::OnceRegionRestrictionCheckComplete().Subscribe([&](RegionRestriction _rule)
                                                                                 { completed = _rule; });
        RegionRestrictionChecker::StartRegionCheck();
        // One pass is not enough when the geolocation request follows the first answer: each round
        // lets pending requests finish, then runs a frame in which the checker can act on them.
        for (int frame = 0; frame < 200 && !completed; ++frame)
        {
            Engine::Http::WaitForAll();
            RunFrames(1);
        }
        return completed;
    }

    ZtTest::TempPreferences preferences;
    Engine::LogCapture log;
    // Atomic because the server's handlers raise them while the test thread reads them.
    std::atomic<int> eeaRequests{0};
    std::atomic<int> geoRequests{0};
};

// The arguments are joined into the JSON unescaped, so they must hold no quotes or backslashes.
// The marker goes in as the city.
std::string Geo(const std::string& _code, const std::string& _code3, const std::string& _region)
{
    return "{\"country_code\": \"" + _code + "\", \"country_code3\": \"" + _code3 + "\", \"region\": \"" +
           _region + "\", \"city\": \"" + SECRET_MARKER + "\"}";
}

// A true EEA answer settles the rule as GDPR without a second request. A false or unusable one
// leads to the geolocation service, and the device's locale decides when that fails too.
TEST_F(RegionCheck, TheRuleComesFromTheFirstServiceThatAnswersThenFromTheDevice)
{
    const Answer inEea{200, std::string("{\"is_request_in_eea_or_unknown\": true, \"note\": \"") +
                                SECRET_MARKER + "\"}"};
    const Answer outOfEea{200, "{\"is_request_in_eea_or_unknown\": false}"};
    const Answer broken{500, "oops"};
    // Status 200 with a body that cannot be parsed; the marker shows whether a parsing failure
    // puts the body in the log.
    const Answer notJson{200, std::string("<html>") + SECRET_MARKER + "</html>"};
    // The device locale often contradicts the expected rule on purpose: California with fr-FR must
    // give COPPA, while the locale alone would give GDPR.
    struct Case
    {
        const char* name;
        Answer eea;
        Answer geo;
        const char* deviceLocale;
        RegionRestriction expected;
        int expectedGeoRequests;
    };
    // A geolocation in valid JSON but without a country still counts as an answer: the de-DE row
    // ends as NONE, not as the GDPR its locale would give. An EEA answer lacking its field is no
    // answer, and the Japanese geolocation decides.
    const std::vector<Case> cases = {
        {"inside the EEA", inEea, {}, "en-US", RegionRestriction::GDPR, 0},
        {"a European country code in lower case",
         outOfEea,
         {200, Geo("fr", "fra", "Brittany")},
         "en-US",
         RegionRestriction::GDPR,
         1},
        {"California", outOfEea, {200, Geo("US", "USA", "California")}, "fr-FR", RegionRestriction::COPPA, 1},
        {"California with a lower-case code",
         outOfEea,
         {200, Geo("us", "usa", "California")},
         "fr-FR",
         RegionRestriction::COPPA,
         1},
        {"another American state",
         outOfEea,
         {200, Geo("US", "USA", "Texas")},
         "fr-FR",
         RegionRestriction::NONE,
         1},
        {"an answer without the field",
         {200, "{}"},
         {200, Geo("JP", "JPN", "Tokyo")},
         "fr-FR",
         RegionRestriction::NONE,
         1},
        {"a geolocation without a country",
         outOfEea,
         {200, "{\"region\": \"Bavaria\"}"},
         "de-DE",
         RegionRestriction::NONE,
         1},
        {"both services broken, a French device", broken, broken, "fr-FR", RegionRestriction::GDPR, 1},
        {"answers that are not JSON, a German device", notJson, notJson, "de_DE.UTF-8",
         RegionRestriction::GDPR, 1},
        {"answers that are not JSON, a Brazilian device", notJson, notJson, "pt-BR", RegionRestriction::NONE,
         1},
        {"too slow, a device without a region", Answer{200, "{}", true}, Answer{200, "{}", true}, "en",
         RegionRestriction::NONE, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The rule is stored in the preferences, so one left by the previous case could satisfy
        // the stored-rule check below.
        Engine::PlayerPrefs::DeleteAll();
        eeaRequests = 0;
        geoRequests = 0;
        log.Clear();
        ZtTest::LoopbackServer server(ZtTest::LoopbackServer::Scheme::Https);
        Serve(server, c.eea, c.geo);
        // Both services share one server and are told apart by path. The hosts are set anew in
        // each case because each has its own server.
        RegionRestrictionChecker::SetHosts(server.Url(""), server.Url(""));
        RegionRestrictionChecker::SetTrustedCertificates(ZtTest::LoopbackServer::TestAuthority());
        Engine::Device::OverridePreferredLocales({c.deviceLocale});

        EXPECT_EQ(RunCheck(), std::optional<RegionRestriction>(c.expected));
        EXPECT_EQ(RegionRestrictionChecker::DetectedRegionRestriction(), c.expected);
        EXPECT_EQ(eeaRequests, 1);
        EXPECT_EQ(geoRequests, c.expectedGeoRequests);
        EXPECT_TRUE(log.Contains("Start CheckEEA"));
        EXPECT_FALSE(log.Contains(SECRET_MARKER)) << "answers are never logged";
        // The server is destroyed at the end of this pass, so no request may still be running
        // against it.
        Engine::Http::WaitForAll();
    }
}

TEST_F(RegionCheck, HostsThatAreNotSecureAreNeverAsked)
{
    ZtTest::LoopbackServer server;
    Serve(server, {200, "{\"is_request_in_eea_or_unknown\": true}"}, {200, Geo("FR", "FRA", "")});
    // Plain http, even on this machine's loopback, and another scheme.
    RegionRestrictionChecker::SetHosts(server.Url(""), "ftp://127.0.0.1:" + std::to_string(server.Port()));
    Engine::Device::OverridePreferredLocales({"sv-SE"});
    // The served answers would give GDPR as well, so the rule alone proves little; the zero count
    // below shows that the Swedish locale decided.
    EXPECT_EQ(RunCheck(), std::optional<RegionRestriction>(RegionRestriction::GDPR));
    EXPECT_EQ(eeaRequests + geoRequests, 0);
    EXPECT_TRUE(log.Contains("not a secure web address"));

    EXPECT_TRUE(RegionRestrictionChecker::IsAllowedAddress("https://adservice.example.com/getconfig"));
    EXPECT_TRUE(RegionRestrictionChecker::IsAllowedAddress("HTTPS://Geo.Example.com/v1"));
    EXPECT_FALSE(RegionRestrictionChecker::IsAllowedAddress("http://geo.example.com/v1"));
    EXPECT_FALSE(RegionRestrictionChecker::IsAllowedAddress("http://127.0.0.1.example.com/"));
    EXPECT_FALSE(RegionRestrictionChecker::IsAllowedAddress("https://"));
}

TEST_F(RegionCheck, AServerWhoseCertificateIsNotTrustedOrARunOffTheNetworkGetsNoRequest)
{
    // The server would place the player in the EEA; the device's region (Japan) decides instead.
    struct Case
    {
        const char* name;
        bool trusted;
        bool offline;
    };
    // The offline case trusts the certificate, so that reachability alone can be what stops the
    // request.
    for (const Case& c : {Case{"a certificate that no trusted authority signed", false, false},
                          Case{"a run that must not reach the network", true, true}})
    {
        SCOPED_TRACE(c.name);
        Engine::PlayerPrefs::DeleteAll();
        eeaRequests = 0;
        geoRequests = 0;
        ZtTest::LoopbackServer server(ZtTest::LoopbackServer::Scheme::Https);
        Serve(server, {200, "{\"is_request_in_eea_or_unknown\": true}"}, {200, Geo("FR", "FRA", "")});
        RegionRestrictionChecker::SetHosts(server.Url(""), server.Url(""));
        RegionRestrictionChecker::SetTrustedCertificates(c.trusted ? ZtTest::LoopbackServer::TestAuthority()
                                                                   : std::string());
        if (c.offline)
            Engine::Device::OverrideInternetReachability(Engine::NetworkReachability::NotReachable);
        Engine::Device::OverridePreferredLocales({"ja-JP"});
        EXPECT_EQ(RunCheck(), std::optional<RegionRestriction>(RegionRestriction::NONE));
        // A refused certificate ends the connection before any HTTP request is sent, so the
        // handlers count nothing.
        EXPECT_EQ(eeaRequests + geoRequests, 0);
        // Without this, an override set in one pass would last into the next.
        Engine::Device::ClearOverrides();
        Engine::Http::WaitForAll();
    }
}

// Names match with exact case: "GDPR" is read back as the rule, "gdpr" as UNDEFINED.
TEST_F(RegionCheck, TheStoredRuleIsReadBackByNameAndAnUnknownNameIsUnchecked)
{
    struct Case
    {
        const char* stored;
        RegionRestriction expected;
    };
    for (const Case& c : {Case{"GDPR", RegionRestriction::GDPR}, Case{"COPPA", RegionRestriction::COPPA},
                          Case{"NONE", RegionRestriction::NONE}, Case{"gdpr", RegionRestriction::UNDEFINED},
                          Case{"Mars", RegionRestriction::UNDEFINED}})
    {
        // Each pass overwrites the same key and reads it at once, so the rule must come from the
        // preferences and not from a value remembered earlier.
        Engine::PlayerPrefs::SetString(RegionRestrictionChecker::PREFNAME_REGION_CHECKED, c.stored);
        EXPECT_EQ(RegionRestrictionChecker::DetectedRegionRestriction(), c.expected) << c.stored;
    }
    Engine::PlayerPrefs::DeleteKey(RegionRestrictionChecker::PREFNAME_REGION_CHECKED);
    EXPECT_FALSE(RegionRestrictionChecker::RegionRestrictionChecked());
}

TEST_F(RegionCheck, TheAnswersAreKeptAsTheirNegations)
{
    // Before any answer the age is unknown under COPPA, but under NONE it counts as over the
    // limit.
    EXPECT_EQ(PrivacySettings::GetAgeOverLimit(RegionRestriction::COPPA), std::nullopt);
    EXPECT_EQ(PrivacySettings::GetAgeOverLimit(RegionRestriction::NONE), std::optional<bool>(true));
    EXPECT_FALSE(PrivacySettings::AdsConsented());
    EXPECT_FALSE(PrivacySettings::ConsentAnswered());

    PrivacySettings::SetAgeConsent(true);
    // The default of -1 tells a stored 0 from a missing key. Being of age is stored as 0 in both
    // settings.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(PrivacySettings::UNDER_AGE_OF_CONSENT, -1), 0);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(PrivacySettings::CHILD_DIRECTED_SETTING, -1), 0);
    EXPECT_EQ(PrivacySettings::GetAgeOverLimit(RegionRestriction::GDPR), std::optional<bool>(true));

    PrivacySettings::SetAdsConsent(false);
    // Refusing is stored as 1. AdsConsented was already false before any answer, so
    // ConsentAnswered is what tells a refusal from silence.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(PrivacySettings::NON_PERSONALIZED_ADS, -1), 1);
    EXPECT_TRUE(PrivacySettings::ConsentAnswered());
    EXPECT_FALSE(PrivacySettings::AdsConsented());
    PrivacySettings::SetAdsConsent(true);
    EXPECT_TRUE(PrivacySettings::AdsConsented());
}
} // namespace
