/*
 * Runs the privacy flow from the region check through the age question to the start of the ads,
 * and checks what each answer leaves in the preferences. The fixture installs a fake advertising
 * service and a region checker. A test first sets the hosts, the device's locale or a stored rule,
 * then starts the flow, which either stops at a popup or ends. Closing the popup plays the part of
 * the player's answer. What is stored decides the next start, so the order of these steps matters.
 */
#include "tests/game/app/FakeAdvertisingService.h"
#include "tests/game/app/ServicesFixture.h"
#include "tests/support/LoopbackServer.h"

#include "brindell/I18n/Runtime/PrivacySettings.h"
#include "engine/http/Http.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

using Brindell::Internationalization::I18n;
using Brindell::Internationalization::PrivacySettings;
using Brindell::Internationalization::RegionRestriction;
using Brindell::Internationalization::RegionRestrictionChecker;
using Brindell::Zintar2::App::AdManager;
using Brindell::Zintar2::App::PopupManager;
using Brindell::Zintar2::App::PrivacyManager;

namespace
{
class ConsentFlow : public ZtTest::ServicesFixture
{
  protected:
    ConsentFlow()
    {
        auto fake = std::make_unique<ZtTest::FakeAdvertisingService>();
        // Taken before the move, which hands ownership to the service registry. The pointer holds
        // only while this fake stays the current service.
        service = fake.get();
        Engine::Services::AdvertisingService::SetCurrent(std::move(fake));
        Engine::GameObject::Create("Privacy")->AddComponent<RegionRestrictionChecker>();
        // Keeps a check that gets no answer from holding up the test for long.
        RegionRestrictionChecker::SetTimeoutSeconds(0.3);
    }
    // Runs before the members and the base fixture are destroyed, so no request is still in flight
    // while they go away.
    ~ConsentFlow() override { Engine::Http::WaitForAll(); }

    void Start()
    {
        // Subscribed before the flow starts, because the announcement is raised inside the call
        // below and a later listener would miss it.
        PrivacyManager::OnceStartingRegionCheck().Subscribe([this] { ++regionChecksAnnounced; });
        PrivacyManager::StartPrivacySettingCollection([this] { ++ended; });
        // Ends at the first popup or at the end of the flow; the cap turns a stuck flow into a
        // failed expectation instead of a hang. If ended is already above 0, no frame runs at all.
        for (int frame = 0; frame < 100 && !PopupManager::IsShown() && ended == 0; ++frame)
        {
            // Requests finish first, then a frame gives the flow the chance to act on their
            // result.
            Engine::Http::WaitForAll();
            RunFrames(1);
        }
    }
    // The fake's Initialize only keeps its callback, so a stored callback means that the ads were
    // asked to start.
    bool AdsInitRequested() const { return static_cast<bool>(service->initialization); }

    ZtTest::FakeAdvertisingService* service = nullptr;
    int ended = 0;
    int regionChecksAnnounced = 0;
};

TEST_F(ConsentFlow, WithoutNetworkAFrenchDeviceIsAskedItsAgeUnderTheEuropeanRule)
{
    // Both services refuse the connection; the device's region decides.
    const std::string closed = "https://127.0.0.1:" + std::to_string(ZtTest::ClosedLoopbackPort());
    RegionRestrictionChecker::SetHosts(closed, closed);
    Engine::Device::OverridePreferredLocales({"fr-FR"});
    // The fixture ships English texts only: the player reads English, the device's region stays French.
    I18n::SetCurrentLanguage(Brindell::Internationalization::Language::EN, false, false);
    Start();
    EXPECT_EQ(regionChecksAnnounced, 1);
    EXPECT_EQ(Engine::PlayerPrefs::GetString("regionChecked"), "GDPR");
    ASSERT_TRUE(PopupManager::IsShown());
    EXPECT_EQ(PopupManager::Current()->description, "Are you 16 or older?");
    EXPECT_FALSE(PopupManager::Current()->pause);

    // True is the "yes, old enough" answer. The flow ends inside this call: the counter is read
    // without another frame.
    PopupManager::Close(true);
    EXPECT_EQ(ended, 1);
    // The default of -1 separates a stored 0 from a key that was never written.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("underAgeOfConsent", -1), 0);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("childDirectedSetting", -1), 0);
    EXPECT_EQ(PrivacySettings::GetAgeOverLimit(RegionRestriction::GDPR), std::optional<bool>(true));
    EXPECT_FALSE(PopupManager::IsShown()) << "the age answer ends the flow";
    // Under this rule the flow ends after the age answer without asking the ads to start.
    EXPECT_FALSE(AdsInitRequested());
    EXPECT_FALSE(PrivacyManager::IsCheckingRegion());

    // The next start knows the rule and the answer: it asks nothing again.
    Start();
    // The counter stood at 1, so Start ran no frames: this second end came within the call itself.
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(regionChecksAnnounced, 1);
    EXPECT_FALSE(PopupManager::IsShown()) << "the age is asked once";
}

TEST_F(ConsentFlow, ALateListenerCanTellThatTheFlowWaitsForTheRegionCheck)
{
    const std::string closed = "https://127.0.0.1:" + std::to_string(ZtTest::ClosedLoopbackPort());
    RegionRestrictionChecker::SetHosts(closed, closed);
    Engine::Device::OverridePreferredLocales({"ja-JP"});
    EXPECT_FALSE(PrivacyManager::IsCheckingRegion());
    // Called directly because Start would run frames until the flow ended, and the waiting state
    // could no longer be seen.
    PrivacyManager::StartPrivacySettingCollection([this] { ++ended; });
    EXPECT_TRUE(PrivacyManager::IsCheckingRegion()) << "the event has been raised already";
    for (int frame = 0; frame < 100 && ended == 0; ++frame)
    {
        Engine::Http::WaitForAll();
        RunFrames(1);
    }
    // With no rule for the region there is no question to answer, so the flow ends by itself and
    // stores "NONE".
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(PrivacyManager::IsCheckingRegion());
    EXPECT_EQ(Engine::PlayerPrefs::GetString("regionChecked"), "NONE");
}

TEST_F(ConsentFlow, TheStoredRuleDecidesWithoutAnyRequest)
{
    struct Case
    {
        const char* stored;
        const char* ageText; // empty: no popup
        bool consentStored;
    };
    for (const Case& c : {Case{"COPPA", "Are you 13 or older?", false},
                          Case{"GDPR", "Are you 16 or older?", false}, Case{"NONE", "", true}})
    {
        SCOPED_TRACE(c.stored);
        // The cases share one fixture, so each begins by undoing the last. The preferences must be
        // cleared before the rule is stored below, or the rule would be wiped as well.
        Engine::PlayerPrefs::DeleteAll();
        PopupManager::Reset();
        // A callback left from an earlier case would make AdsInitRequested true.
        service->initialization = nullptr;
        ended = 0;
        regionChecksAnnounced = 0;
        RegionRestrictionChecker::SetHosts("https://unused.example.org", "https://unused.example.org");
        Engine::PlayerPrefs::SetString("regionChecked", c.stored);
        Start();
        EXPECT_EQ(regionChecksAnnounced, 0);
        EXPECT_EQ(Engine::Http::InFlightCount(), 0u);
        EXPECT_EQ(PopupManager::IsShown(), c.ageText[0] != '\0');
        if (PopupManager::IsShown())
        {
            EXPECT_EQ(PopupManager::Current()->description, c.ageText);
        }
        EXPECT_EQ(PrivacySettings::ConsentAnswered(), c.consentStored);
        EXPECT_EQ(PrivacySettings::AdsConsented(), c.consentStored);
        EXPECT_EQ(AdsInitRequested(), c.consentStored) << "no rule: consent given and the ads start";
        // While the age popup is open the flow still waits, so the end is counted only for the
        // case without a question.
        EXPECT_EQ(ended, c.consentStored ? 1 : 0);
    }
}

TEST_F(ConsentFlow, AnAnsweredConsentCompletesAtOnce)
{
    // A refusal is an answer too: the flow ends at once and the ads still start.
    PrivacySettings::SetAdsConsent(false);
    Start();
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(AdsInitRequested());
    EXPECT_FALSE(PopupManager::IsShown());
}

TEST_F(ConsentFlow, TheConsentPopupAloneStoresItsAnswerAndOpensThePolicyWithoutClosing)
{
    // The callback is optional; closing this popup with a refusal only stores the answer.
    PrivacyManager::ShowAdsConsentPopup(nullptr);
    ASSERT_TRUE(PopupManager::IsShown());
    EXPECT_EQ(PopupManager::Current()->description, "<size=60%>May we show ads chosen for you?</size>");
    EXPECT_EQ(PopupManager::Current()->thirdLabel, "More");
    PopupManager::ClickThirdButton();
    EXPECT_EQ(openedUrls, std::vector<std::string>{"https://zintar2.example.org/privacy-policy"});
    EXPECT_TRUE(PopupManager::IsShown());

    PopupManager::Close(false);
    // The stored flag is the reverse of the consent: a refusal writes 1.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("non_personalized_ads", -1), 1);
    EXPECT_TRUE(PrivacySettings::ConsentAnswered());
    EXPECT_FALSE(PrivacySettings::AdsConsented());
    EXPECT_FALSE(AdsInitRequested()) << "nothing else happens";
    PopupManager::ClickThirdButton();
    EXPECT_EQ(openedUrls.size(), 1u) << "the closed popup's third button is forgotten";

    bool accepted = false;
    // The popup appears again although an answer is stored, and accepting it calls the callback.
    PrivacyManager::ShowAdsConsentPopup([&] { accepted = true; });
    PopupManager::Close(true);
    EXPECT_TRUE(accepted);
    EXPECT_TRUE(PrivacySettings::AdsConsented()) << "each showing overwrites the answer";
}
} // namespace
