// The consent flow in the real game: over the first screen it asks the region services named in the
// settings (here a local https server whose certificate the settings trust), stores the rule, and asks the
// player's age where a rule applies; the answer is kept by the next run, which asks nothing again.
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <filesystem>
#include <fstream>

namespace
{
// The shipped content, with the region services and their trusted authority set to _host's.
void CopyContentWithRegionServices(const std::filesystem::path& _to, const std::string& _host)
{
    std::filesystem::copy(ZtTest::ContentDir(), _to, std::filesystem::copy_options::recursive);
    const std::filesystem::path file = _to / "resources/Configuration.json";
    nlohmann::json records = nlohmann::json::parse(ZtTest::ReadFile(file));
    for (nlohmann::json& record : records)
        if (record.value("class", "") == "GlobalSettings")
        {
            record["fields"]["regionCheckEeaHost"] = _host;
            record["fields"]["regionCheckGeolocationHost"] = _host;
            record["fields"]["regionCheckCertificates"] = ZtTest::LoopbackServer::TestAuthority();
        }
    ZtTest::WriteFile(file, records.dump());
}

nlohmann::json Preferences(const std::filesystem::path& _folder)
{
    const nlohmann::json file =
        nlohmann::json::parse(ZtTest::ReadFile(_folder / "preferences.json"), nullptr, false);
    return file.is_object() ? file.value("values", nlohmann::json::object()) : nlohmann::json::object();
}
} // namespace

TEST(ConsentApp, TheGameAsksTheRegionServicesOfItsSettingsOverHttpsAndAsksTheAgeWhereARuleApplies)
{
    struct Case
    {
        const char* name;
        const char* eea;
        const char* geolocation;
        const char* rule;
        bool asksAge;
        int geolocationRequests;
    };
    for (const Case& c : {
             Case{"inside the EEA", R"({"is_request_in_eea_or_unknown": true})", "{}", "GDPR", true, 0},
             Case{"California", R"({"is_request_in_eea_or_unknown": false})",
                  R"({"country_code": "US", "country_code3": "USA", "region": "California"})", "COPPA", true,
                  1},
             Case{"elsewhere in the United States", R"({"is_request_in_eea_or_unknown": false})",
                  R"({"country_code": "US", "country_code3": "USA", "region": "Texas"})", "NONE", false, 1},
         })
    {
        SCOPED_TRACE(c.name);
        std::atomic<int> eeaRequests{0};
        std::atomic<int> geolocationRequests{0};
        ZtTest::LoopbackServer server(ZtTest::LoopbackServer::Scheme::Https);
        const auto answer = [](const char* _body, std::atomic<int>& _count)
        {
            return [_body, &_count](const httplib::Request&, httplib::Response& _response)
            {
                ++_count;
                _response.set_content(_body, "application/json");
            };
        };
        server.Server().Get("/getconfig/pubvendors", answer(c.eea, eeaRequests));
        server.Server().Get("/v1/ip/geo.json", answer(c.geolocation, geolocationRequests));
        ASSERT_TRUE(server.Start());
        ZtTest::TempDir content;
        CopyContentWithRegionServices(content.Path(), server.Url(""));
        ZtTest::TempDir data;
        const auto script = data.Path() / "answer.txt";
        // Return answers yes to the age question. A run on the real clock (a recorded run, --stepped-clock
        // or --headless, asks nothing of the network), so the question may come late on a loaded machine:
        // Return is pressed again until the run ends, and a press after the answer only starts the first
        // level, which no preference records.
        ZtTest::WriteFile(script, "1.5 key return\n3 key return\n4.5 key return\n6 key return\n7 quit\n");
        const std::vector<std::string> arguments = {"--content", content.Path().string(), "--data-dir",
                                                    data.Path().string()};
        std::vector<std::string> first = arguments;
        first.insert(first.end(), {"--script", script.string()});
        const auto run = ZtTest::RunGame(first);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(eeaRequests, 1);
        EXPECT_EQ(geolocationRequests, c.geolocationRequests);
        nlohmann::json values = Preferences(data.Path());
        EXPECT_EQ(values.value("regionChecked", nlohmann::json()), nlohmann::json({{"string", c.rule}}))
            << values.dump();
        if (c.asksAge)
        {
            // Over the age: under neither rule's age.
            EXPECT_EQ(values.value("underAgeOfConsent", nlohmann::json()), nlohmann::json({{"int", 0}}))
                << values.dump();
            EXPECT_EQ(values.value("childDirectedSetting", nlohmann::json()), nlohmann::json({{"int", 0}}));
            EXPECT_FALSE(values.contains("consentAnswered")) << "the age answer ends the flow";
        }
        else
        {
            EXPECT_FALSE(values.contains("underAgeOfConsent")) << values.dump();
            EXPECT_EQ(values.value("consentAnswered", nlohmann::json()), nlohmann::json({{"int", 1}}));
            EXPECT_EQ(values.value("non_personalized_ads", nlohmann::json()), nlohmann::json({{"int", 0}}));
        }

        // The next run keeps the rule and the answers and asks the services nothing.
        std::vector<std::string> second = arguments;
        second.insert(second.end(), {"--frames", "150"});
        const auto again = ZtTest::RunGame(second);
        ASSERT_EQ(again.exitCode, 0) << again.err;
        EXPECT_EQ(eeaRequests + geolocationRequests, 1 + c.geolocationRequests);
        EXPECT_EQ(Preferences(data.Path()), values);
    }
}
