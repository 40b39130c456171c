/*
 * Drives the static ad facade through a fake advertising service, frame by frame, and checks what
 * reaches callers, the analytics stream and the screen. A typical test installs the fake,
 * initialises the facade, answers a pending load, asks for an ad and then plays the service's part
 * by opening, closing or failing it. News from the service is queued, so frames have to run before
 * its effects can be checked. The facade, the current service, the blur manager and the analytics
 * event are process-wide, which is why the shared fixture resets or detaches them around each
 * test.
 */
#include "tests/brindell/Collections/Definitions/ContentScope.h"
#include "tests/engine/support/EngineFixture.h"
#include "tests/game/app/FakeAdvertisingService.h"
#include "tests/game/app/RootJobQueue.h"
#include "tests/support/LogCount.h"
#include "tests/support/TempPreferences.h"

#include "brindell/I18n/Runtime/PrivacySettings.h"
#include "brindell/I18n/Runtime/RegionRestrictionChecker.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIElement.h"
#include "game/app/KawaseBlurManager.h"
#include "game/app/ads/AdLoadingCanvas.h"
#include "game/app/ads/AdManager.h"
#include "game/app/ads/InterstitialAdHandler.h"
#include "game/frontend/MovableControl.h"
#include "game/levels/definitions/GameContentTypes.h"
#include "game/profile/analytics/AnalyticsHelpers.h"

#include <gtest/gtest.h>

using Brindell::Zintar2::App::AbstractAdHandler;
using Brindell::Zintar2::App::AdLoadingCanvas;
using Brindell::Zintar2::App::AdManager;
using Brindell::Zintar2::App::AdPlacement;
using Brindell::Zintar2::App::AdType;
using Brindell::Zintar2::App::AnalyticsHelpers;
using Brindell::Zintar2::App::AnalyticsParameter;
using Engine::Services::FullScreenAdFormat;
using ZtTest::FakeAdvertisingService;

namespace
{
// An analytics event flattened to text, so a test can compare a whole parameter list with plain
// strings such as "placement=back", order included.
struct LoggedEvent
{
    std::string name;
    std::vector<std::string> parameters; // "name=value"
};

// Tries the text alternative first, then the integer, and takes what is left as a real number;
// std::get would throw if the variant held a fourth kind. A real is written by std::to_string with
// six decimals, so 1.5 becomes "name=1.500000".
std::string Text(const AnalyticsParameter& _parameter)
{
    if (const auto* text = std::get_if<std::string>(&_parameter.value))
        return _parameter.name + "=" + *text;
    if (const auto* integer = std::get_if<std::int64_t>(&_parameter.value))
        return _parameter.name + "=" + std::to_string(*integer);
    return _parameter.name + "=" + std::to_string(std::get<double>(_parameter.value));
}

class Advertising : public EngineFixture
{
  protected:
    // The base class and the members are built before this body runs, so the application, the
    // temporary preferences and the content scope are already in place when the static managers
    // are reset.
    Advertising() : content("services")
    {
        Brindell::Zintar2::Definitions::GameContentTypes::RegisterAll();
        AdManager::Reset();
        Brindell::Zintar2::App::KawaseBlurManager::Reset();
        // The event outlives the fixture and the lambda captures this, so the returned id is kept
        // for the destructor to unsubscribe with.
        analytics = AnalyticsHelpers::OnEventLogged().Subscribe(
            [this](const std::string& _name, const std::vector<AnalyticsParameter>& _parameters)
            {
                LoggedEvent event{_name, {}};
                for (const AnalyticsParameter& parameter : _parameters)
                    event.parameters.push_back(Text(parameter));
                // Events are appended in the order they are logged; tests rely on that when they
                // read the newest one with events.back().
                events.push_back(event);
            });
    }
    // Unsubscribing comes first, so nothing logged during the teardown can reach this object. The
    // facade is reset while the fake is still the current service, and only then is the service
    // removed. The raw service pointer must not be used after that.
    ~Advertising() override
    {
        AnalyticsHelpers::OnEventLogged().Unsubscribe(analytics);
        AdManager::Reset();
        Engine::Services::AdvertisingService::SetCurrent(nullptr);
        Brindell::Zintar2::App::KawaseBlurManager::Reset();
    }

    // Puts the fake service in place and lets it report ready; the first loads stay pending.
    FakeAdvertisingService& InitializeWithFake()
    {
        auto fake = std::make_unique<FakeAdvertisingService>();
        // The raw pointer has to be taken before the move below, which leaves fake empty. It only
        // observes: ownership goes to SetCurrent.
        service = fake.get();
        Engine::Services::AdvertisingService::SetCurrent(std::move(fake));
        AdManager::Init();
        // Plays the service's answer by hand. It has to follow Init, which is what gives the
        // service the callback invoked here.
        service->initialization();
        // The service's answer waits in the root's job queue for the next frame.
        EXPECT_EQ(Brindell::Zintar2::App::RootManager::MainThreadDispatcher().PendingCount(), 1u);
        EXPECT_EQ(Engine::MainThreadQueue::PendingCount(), 0u);
        // Runs the queued answer, so the handlers exist and their first loads are pending when the
        // caller gets the fake.
        RunFrames(2);
        return *service;
    }
    // Answers a pending load of this format with success and runs two frames so that the handler
    // takes the ad over. It needs InitializeWithFake first, since service is null until then. The
    // returned ad is the handle through which a test opens, closes or fails it.
    std::shared_ptr<ZtTest::FakeFullScreenAd> LoadOne(FullScreenAdFormat _format)
    {
        std::shared_ptr<ZtTest::FakeFullScreenAd> ad = service->AnswerLoad(_format, true);
        RunFrames(2);
        return ad;
    }
    // Counts by exact name over everything logged since the fixture was built or events was last
    // cleared.
    int CountEvents(const std::string& _name) const
    {
        return static_cast<int>(std::count_if(
            events.begin(), events.end(), [&](const LoggedEvent& _event) { return _event.name == _name; }));
    }

    // Uses the application made by the base class, which is constructed before any member here.
    ZtTest::RootJobQueue jobs{*application};
    ZtTest::TempPreferences preferences;
    ZtTest::ContentScope content;
    Engine::LogCapture log;
    std::vector<LoggedEvent> events;
    Engine::SubscriptionId analytics = 0;
    // Null until InitializeWithFake runs, and replaced by each further call to it.
    ZtTest::FakeAdvertisingService* service = nullptr;
};

TEST_F(Advertising, UninitialisedFacadeContinuesAtOnceWithoutAnAd)
{
    // The message is expected only when the caller allows ads: with ads refused, the lack of
    // initialisation makes no difference and nothing is logged. The continuation has to run in
    // both cases, or the game would be stuck waiting for it.
    struct Case
    {
        bool allowAds;
        int expectedMessages;
    };
    for (const Case& c : {Case{true, 1}, Case{false, 0}})
    {
        log.Clear();
        int interstitialContinuations = 0;
        AdManager::ContinueAfterShowingAd(c.allowAds, AdType::Interstitial, AdPlacement::Back,
                                          [&] { ++interstitialContinuations; });
        EXPECT_EQ(interstitialContinuations, 1) << "the continuation runs before the call returns";
        EXPECT_EQ(ZtTest::CountLogEntries(log, AdManager::NOT_INITIALIZED_MESSAGE), c.expectedMessages);

        log.Clear();
        // An optional tells "called with false" apart from "never called"; a plain bool set to
        // false would pass in both cases.
        std::optional<bool> rewarded;
        AdManager::ContinueAfterRewarded(c.allowAds, AdType::Rewarded, AdPlacement::PurchaseDiamonds,
                                         [&](bool _rewarded) { rewarded = _rewarded; });
        EXPECT_EQ(rewarded, std::optional<bool>(false));
        EXPECT_EQ(ZtTest::CountLogEntries(log, AdManager::NOT_INITIALIZED_MESSAGE), c.expectedMessages);
    }
    EXPECT_TRUE(events.empty()) << "no impression and no rewarded outcome without an ad";

    log.Clear();
    for (const AdType type : {AdType::Banner, AdType::Interstitial, AdType::Rewarded})
        EXPECT_FALSE(AdManager::HasAdAvailable(type));
    EXPECT_EQ(log.Entries().size(), 0u) << "asking for availability logs nothing";
    EXPECT_FALSE(AdManager::Show(AdType::Rewarded, AdPlacement::Continue));
    // Starts at a non-zero size so that the zero checked below proves the failed call cleared it,
    // not merely left it alone.
    Engine::Services::AdPixelSize size{7, 7};
    EXPECT_FALSE(AdManager::TryGetSize(AdType::Banner, size));
    EXPECT_EQ(size.width, 0);
    AdManager::Load(AdType::Interstitial);
    AdManager::Hide(AdType::Banner);
    AdManager::HideAllAds();
    // The five are Show, TryGetSize, Load, Hide and HideAllAds. The availability queries came
    // after the same log.Clear() but add none.
    EXPECT_EQ(ZtTest::CountLogEntries(log, AdManager::NOT_INITIALIZED_MESSAGE), 5);
    EXPECT_EQ(Brindell::Zintar2::App::RootManager::MainThreadDispatcher().PendingCount(), 0u)
        << "nothing is queued before initialisation";
}

// No fake is installed here, so Init works with the service that is current by default. Thirty
// frames, a full second at 30 frames a second, bring no answer: the callback stays waiting and no
// handler is built.
TEST_F(Advertising, TheDesktopServiceNeverInitialisesAndWaitingCallbacksNeverRun)
{
    bool ran = false;
    AdManager::AddOnceInitialized([&] { ran = true; });
    AdManager::Init();
    RunFrames(30);
    EXPECT_FALSE(AdManager::Initialized());
    EXPECT_FALSE(ran);
    EXPECT_EQ(AdManager::GetHandler(AdType::Interstitial), nullptr);
}

// Asks a handler directly, without any service. ShouldDisplay is not a plain query, since each
// call counts as a request. With interval 3 the first two are refused and the third honoured, then
// the count starts over: "nnynnyn". Intervals 0 and 1 both honour every request.
TEST_F(Advertising, TheIntervalHonoursEveryNthRequestAndResets)
{
    struct Case
    {
        int interval;
        std::string honoured; // one letter a request: y honoured, n refused
    };
    for (const Case& c : {Case{0, "yyyyyyy"}, Case{1, "yyyyyyy"}, Case{2, "nynynyn"}, Case{3, "nnynnyn"}})
    {
        // A new handler for each case, so no count is carried over from the previous interval.
        Brindell::Zintar2::App::InterstitialAdHandler handler("unit", c.interval);
        std::string got;
        for (std::size_t request = 0; request < c.honoured.size(); ++request)
            got += handler.ShouldDisplay() ? 'y' : 'n';
        EXPECT_EQ(got, c.honoured) << "interval " << c.interval;
    }
}

// The region decides which tag an age answer sets. Under GDPR, over = false gives underAge = true
// and over = true gives false; under COPPA, over = false sets the child-directed tag instead. With
// no listed regulation, or no stored answer, both tags stay unset, which is different from false.
TEST_F(Advertising, InitialisationMarksRequestsFromTheStoredAgeAnswer)
{
    struct Case
    {
        const char* region;
        std::optional<bool> over;
        std::optional<bool> underAge;
        std::optional<bool> childDirected;
    };
    const std::vector<Case> cases = {
        {"GDPR", false, true, std::nullopt},
        {"GDPR", true, false, std::nullopt},
        {"COPPA", false, std::nullopt, true},
        {"NONE", false, std::nullopt, std::nullopt},
        {"GDPR", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases)
    {
        // The facade is reset so that it can be initialised again, and the preferences are wiped
        // so that no earlier answer survives. The last case depends on this: it stores no age and
        // expects no tag.
        AdManager::Reset();
        Engine::PlayerPrefs::DeleteAll();
        Engine::PlayerPrefs::SetString("regionChecked", c.region);
        if (c.over)
            Brindell::Internationalization::PrivacySettings::SetAgeConsent(*c.over);
        // The region and the age must be stored before this call, because the request
        // configuration is filled during initialisation.
        FakeAdvertisingService& fake = InitializeWithFake();
        EXPECT_EQ(fake.configuration.testDeviceIds, std::vector<std::string>{"A1"});
        EXPECT_EQ(fake.configuration.tagForUnderAgeOfConsent, c.underAge) << c.region;
        EXPECT_EQ(fake.configuration.tagForChildDirectedTreatment, c.childDirected) << c.region;
    }
}

TEST_F(Advertising, AnInitialisedFacadeBuildsAHandlerPerSlotAndLoadsTheAutomaticOnes)
{
    bool ran = false;
    // Registered before Init, so it has to wait for the service's answer; the second callback
    // below covers registration after it.
    AdManager::AddOnceInitialized([&] { ran = true; });
    FakeAdvertisingService& fake = InitializeWithFake();
    EXPECT_TRUE(AdManager::Initialized());
    EXPECT_TRUE(ran);
    ASSERT_NE(AdManager::GetHandler(AdType::Banner), nullptr);
    // Nobody has called Load: these two requests come from initialisation itself.
    EXPECT_EQ(fake.PendingLoads(FullScreenAdFormat::Interstitial), 1);
    EXPECT_EQ(fake.PendingLoads(FullScreenAdFormat::Rewarded), 1);
    // at() throws when the key is absent, so a request sent without the flag fails the test as
    // surely as one with another value.
    EXPECT_EQ(fake.loads.front().request.extras.at("npa"), "1") << "non-personalised until consent is given";
    // The interstitial's interval is the settings' parameter, not the slot's own.
    EXPECT_EQ(AdManager::GetHandler(AdType::Interstitial)->baseInterval, 3);

    bool late = false;
    AdManager::AddOnceInitialized([&] { late = true; });
    EXPECT_TRUE(late) << "once initialised, a waiting callback runs at once";
}

// With an interval of 3, requests one and two are refused and continue at once, so continued is 2.
// The third shows the ad and holds its continuation until the close has been delivered, which
// brings continued to 3.
TEST_F(Advertising, AnInterstitialIsShownOnTheThirdRequestAndTheContinuationWaitsForItsClose)
{
    InitializeWithFake();
    std::shared_ptr<ZtTest::FakeFullScreenAd> ad = LoadOne(FullScreenAdFormat::Interstitial);
    ASSERT_TRUE(AdManager::HasAdAvailable(AdType::Interstitial));

    int continued = 0;
    AdManager::ContinueAfterShowingAd(true, AdType::Interstitial, AdPlacement::Next, [&] { ++continued; });
    AdManager::ContinueAfterShowingAd(true, AdType::Interstitial, AdPlacement::Next, [&] { ++continued; });
    EXPECT_EQ(continued, 2) << "requests refused by the interval continue at once";
    EXPECT_EQ(ad->shows, 0);

    AdManager::ContinueAfterShowingAd(true, AdType::Interstitial, AdPlacement::Back, [&] { ++continued; });
    EXPECT_EQ(ad->shows, 1);
    EXPECT_EQ(continued, 2);
    // The impression is logged when the ad is shown, before the service reports it open. The two
    // refused requests log none, so the count is 1 and not 3.
    ASSERT_EQ(CountEvents("ad_impression"), 1);
    EXPECT_EQ(events.back().parameters,
              (std::vector<std::string>{"ad_format=a_interstitial", "placement=back"}));

    RunFrames(20); // more than the wait screen's half second
    ad->Open();
    ad->Close();
    // The close is queued like other news from the service; the held continuation runs in this
    // frame.
    RunFrames(1);
    EXPECT_EQ(continued, 3);
    EXPECT_TRUE(ad->destroyed);
    EXPECT_FALSE(AdManager::HasAdAvailable(AdType::Interstitial));
    EXPECT_EQ(service->PendingLoads(FullScreenAdFormat::Interstitial), 1) << "the next ad is asked for";
}

// Had the five requests without an ad been counted, the next one would be the sixth and be
// honoured at once, giving "ynn". Getting "nny" shows that the count starts only when an ad is
// ready.
TEST_F(Advertising, RequestsWhileNoAdIsLoadedDoNotCountTowardsTheInterval)
{
    InitializeWithFake();
    for (int request = 0; request < 5; ++request)
        EXPECT_FALSE(AdManager::Show(AdType::Interstitial, AdPlacement::Retry));
    LoadOne(FullScreenAdFormat::Interstitial);
    std::string honoured;
    for (int request = 0; request < 3; ++request)
        honoured += AdManager::Show(AdType::Interstitial, AdPlacement::Retry) ? 'y' : 'n';
    EXPECT_EQ(honoured, "nny");
}

// The first load and five retries make six attempts. Each failure leads to one new request by the
// next frame, until the sixth leaves nothing pending. An explicit Load still works then, and its
// success fills the retry count up again.
TEST_F(Advertising, AFailedLoadIsRetriedFiveTimesAndASuccessRestoresTheRetries)
{
    FakeAdvertisingService& fake = InitializeWithFake();
    // Fetched after initialisation, since there is no handler to return before it.
    AbstractAdHandler* handler = AdManager::GetHandler(AdType::Interstitial);
    for (int attempt = 0; attempt < 6; ++attempt)
    {
        ASSERT_EQ(fake.PendingLoads(FullScreenAdFormat::Interstitial), 1) << "attempt " << attempt;
        fake.AnswerLoad(FullScreenAdFormat::Interstitial, false);
        RunFrames(1);
    }
    EXPECT_EQ(fake.PendingLoads(FullScreenAdFormat::Interstitial), 0) << "six attempts, then it waits";
    EXPECT_FALSE(AdManager::HasAdAvailable(AdType::Interstitial));
    AdManager::Load(AdType::Interstitial);
    RunFrames(1);
    LoadOne(FullScreenAdFormat::Interstitial);
    EXPECT_TRUE(AdManager::HasAdAvailable(AdType::Interstitial));
    EXPECT_EQ(handler->remaingReloadAttempts, AbstractAdHandler::FAILED_RELOAD_ATTEMPTS);
}

// Each ending must call the continuation with the right answer, report one close, log one outcome
// and ask for one new ad. A failed show takes the same route as a close without a reward.
TEST_F(Advertising, ARewardedAdTellsItsContinuationWhetherTheRewardWasEarned)
{
    enum class Ending
    {
        RewardThenCloseInOneFrame,
        CloseWithoutReward,
        FailToShow,
    };
    struct Case
    {
        Ending ending;
        bool rewarded;
        const char* success;
    };
    for (const Case& c :
         {Case{Ending::RewardThenCloseInOneFrame, true, "success=1"},
          Case{Ending::CloseWithoutReward, false, "success=0"}, Case{Ending::FailToShow, false, "success=0"}})
    {
        // Starts each case with a fresh facade and an empty event list, so the counts of exactly
        // one below cover this case alone.
        AdManager::Reset();
        events.clear();
        InitializeWithFake();
        std::shared_ptr<ZtTest::FakeFullScreenAd> ad = LoadOne(FullScreenAdFormat::Rewarded);
        int closes = 0;
        AdManager::OnAdClosed.Subscribe([&](AdType) { ++closes; });
        std::optional<bool> rewarded;
        AdManager::ContinueAfterRewarded(true, AdType::Rewarded, AdPlacement::Continue,
                                         [&](bool _rewarded) { rewarded = _rewarded; });
        // The first request already shows the ad: unlike the interstitial, this rewarded slot
        // refuses none beforehand. The assertion also stops the test before it ends an ad that was
        // never shown.
        ASSERT_EQ(ad->shows, 1);
        if (c.ending == Ending::RewardThenCloseInOneFrame)
        {
            // The service may report the close before the reward: both land in the same frame.
            ad->Close();
            ad->EarnReward();
        }
        else if (c.ending == Ending::CloseWithoutReward)
            ad->Close();
        else
            ad->FailToShow();
        // The endings above are only queued. If the continuation were called as soon as the close
        // arrived, the first case would answer false although its reward follows.
        RunFrames(2);
        EXPECT_EQ(rewarded, std::optional<bool>(c.rewarded)) << static_cast<int>(c.ending);
        // Holds for the failed show too, so a listener waiting for the close is released even when
        // nothing appeared.
        EXPECT_EQ(closes, 1);
        ASSERT_EQ(CountEvents("rewarded_outcome"), 1);
        EXPECT_EQ(events.back().parameters, (std::vector<std::string>{c.success, "placement=continue"}));
        EXPECT_EQ(service->PendingLoads(FullScreenAdFormat::Rewarded), 1) << "one new ad is asked for";
    }
}

TEST_F(Advertising, AFailedShowIsNotReportedAsAWatchedAd)
{
    InitializeWithFake();
    std::shared_ptr<ZtTest::FakeFullScreenAd> ad = LoadOne(FullScreenAdFormat::Rewarded);
    std::optional<bool> success;
    AdManager::GetHandler(AdType::Rewarded)
        ->OnAdClosed.Subscribe([&](AbstractAdHandler*, bool _success) { success = _success; });
    // True means only that the ad was handed to the service. The failure comes later, through the
    // handler's close event with success = false.
    ASSERT_TRUE(AdManager::Show(AdType::Rewarded, AdPlacement::Multiply));
    ad->FailToShow();
    RunFrames(1);
    EXPECT_EQ(success, std::optional<bool>(false));
    EXPECT_FALSE(AdManager::HasAdAvailable(AdType::Rewarded));
    EXPECT_TRUE(log.Contains("could not be shown"));
}

// At 30 frames a second, 9 frames are 0.3 s, before the wait screen's half second; 18 are 0.6 s,
// after it; and 93 are 3.1 s, past the timeout. On the timeout the screen hides, the ad is
// destroyed and the continuation is dropped, not called with false.
TEST_F(Advertising, AnAdThatNeverOpensTimesOutAndDropsItsContinuation)
{
    Engine::UI::UIElement screen("Screen");
    AdLoadingCanvas* canvas = AdLoadingCanvas::Build(screen);
    ASSERT_NE(canvas, nullptr);
    InitializeWithFake();
    std::shared_ptr<ZtTest::FakeFullScreenAd> ad = LoadOne(FullScreenAdFormat::Rewarded);
    std::optional<bool> rewarded;
    AdManager::ContinueAfterRewarded(true, AdType::Rewarded, AdPlacement::Continue,
                                     [&](bool _rewarded) { rewarded = _rewarded; });
    RunFrames(9); // 0.3 s at 30 frames a second
    EXPECT_FALSE(AdLoadingCanvas::IsShown()) << "a quick ad opens before the wait screen shows";
    RunFrames(9);
    EXPECT_TRUE(AdLoadingCanvas::IsShown());
    RunFrames(75); // past the settings' 3 s
    EXPECT_FALSE(AdLoadingCanvas::IsShown());
    EXPECT_TRUE(ad->destroyed);
    ad->Close(); // too late: the continuation was dropped
    RunFrames(2);
    // An empty optional proves that the continuation never ran, neither at the timeout nor after
    // the late close.
    EXPECT_FALSE(rewarded.has_value());
    EXPECT_GE(service->PendingLoads(FullScreenAdFormat::Rewarded), 1) << "hiding asks for the next ad";
}

// Here the ad opens after the wait screen has appeared but before the timeout. Opening must hide
// the screen, release its blur and stop the timeout.
TEST_F(Advertising, TheWaitScreenGoesAwayWhenTheAdOpens)
{
    Engine::UI::UIElement screen("Screen");
    AdLoadingCanvas::Build(screen);
    InitializeWithFake();
    std::shared_ptr<ZtTest::FakeFullScreenAd> ad = LoadOne(FullScreenAdFormat::Rewarded);
    AdManager::Show(AdType::Rewarded, AdPlacement::Continue);
    RunFrames(20);
    ASSERT_TRUE(AdLoadingCanvas::IsShown());
    // The visible wait screen is the one consumer of the blur; if it did not withdraw on hiding,
    // the blur would stay on behind the game.
    EXPECT_EQ(Brindell::Zintar2::App::KawaseBlurManager::Consumers().size(), 1u);
    ad->Open();
    RunFrames(1);
    EXPECT_FALSE(AdLoadingCanvas::IsShown());
    EXPECT_TRUE(Brindell::Zintar2::App::KawaseBlurManager::Consumers().empty());
    // Together with the earlier frames this is about 4 s, well past the 3 s limit, so a timer
    // still running would have destroyed the ad.
    RunFrames(100);
    EXPECT_FALSE(ad->destroyed) << "an opened ad is not timed out";
}
} // namespace

// Follows one panel through three states: resting at its shown place (y = 0), resting at its
// hidden place (y = -100), and sliding between them. A banner's arrival or departure snaps a
// resting panel back to its place but must not interrupt a slide.
TEST_F(Advertising, ABannerThatComesOrGoesPutsTheSlidingPanelsBackInTheirPlaces)
{
    using Brindell::Zintar2::FrontEnd::MovableControl;
    Engine::UI::UIElement screen("Screen");
    Engine::UI::UIElement& panel = screen.AddChild("Panel");
    auto* control = Engine::GameObject::Create("Panel")->AddComponent<MovableControl>();
    control->panel = &panel;
    control->shownPosition = glm::vec2(0.0f, 0.0f);
    control->hiddenPosition = glm::vec2(0.0f, -100.0f);
    RunFrames(1);
    FakeAdvertisingService& fake = InitializeWithFake();
    // Has to be set before the banner is loaded below, as the test needs lastBanner to be filled.
    fake.offersBanners = true;
    // 37 is neither the shown nor the hidden height, so finding it again proves that nothing moved
    // the panel.
    const auto displaced = [&] { panel.rect.anchoredPosition = glm::vec2(0.0f, 37.0f); };

    // A full-screen ad that loads moves nothing.
    displaced();
    LoadOne(FullScreenAdFormat::Interstitial);
    RunFrames(2);
    EXPECT_FLOAT_EQ(panel.rect.anchoredPosition.y, 37.0f);

    AdManager::Load(AdType::Banner);
    RunFrames(1);
    ASSERT_NE(fake.lastBanner, nullptr);
    fake.lastBanner->onLoaded();
    EXPECT_FLOAT_EQ(panel.rect.anchoredPosition.y, 37.0f) << "the service's news waits for the next frame";
    RunFrames(2);
    EXPECT_FLOAT_EQ(panel.rect.anchoredPosition.y, 0.0f) << "back at its shown place";

    control->Hide(0.0f, true);
    // Moved off its place again after hiding, so that reaching -100 can only come from the
    // banner's close.
    panel.rect.anchoredPosition = glm::vec2(0.0f, -60.0f);
    AdManager::Hide(AdType::Banner);
    RunFrames(2);
    EXPECT_FLOAT_EQ(panel.rect.anchoredPosition.y, -100.0f) << "a closed banner: back at its hidden place";

    // A panel in the middle of a slide is left to finish it.
    control->Show(0.0f, false);
    RunFrames(2);
    // Remembers where the slide is before the banner arrives. Afterwards the panel must be at
    // neither this height nor -100: it was neither frozen nor put back.
    const float sliding = panel.rect.anchoredPosition.y;
    AdManager::Load(AdType::Banner);
    RunFrames(1);
    fake.lastBanner->onLoaded();
    RunFrames(1);
    EXPECT_NE(panel.rect.anchoredPosition.y, -100.0f);
    EXPECT_NE(panel.rect.anchoredPosition.y, sliding) << "the slide goes on";
    RunFrames(20);
    EXPECT_FLOAT_EQ(panel.rect.anchoredPosition.y, 0.0f);
}
