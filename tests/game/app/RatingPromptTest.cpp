/*
 * Leads the rating popup through its questions and checks where each answer goes: to another
 * phase, to a feedback mail or to the rating request. The fixture builds the popup on a canvas of
 * its own, and the tests press its buttons by calling the callbacks and then run enough frames for
 * the fades. Log lines and the opened links tell what the popup did outside itself. Further tests
 * cover the pause, the wait while input is off, the escaping of the mail link and the stored
 * request count. Pause and time scale are global, so the fixture restores both.
 */
#include "tests/game/app/ServicesFixture.h"
#include "tests/support/LogCount.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UISystem.h"
#include "game/app/GamePause.h"
#include "game/app/RatingManager.h"
#include "game/app/RatingPopupManager.h"
#include "game/app/SettingsManager.h"
#include "game/app/settings/SettingsScreenBuilder.h"
#include "game/levels/settings/GlobalSettingsManager.h"

#include <gtest/gtest.h>

using Brindell::Zintar2::App::RatingManager;
using Brindell::Zintar2::App::RatingPopupManager;
using Phase = Brindell::Zintar2::App::RatingPopupManager::Phase;

namespace
{
class RatingPrompt : public ZtTest::ServicesFixture
{
  protected:
    RatingPrompt()
    {
        Brindell::Zintar2::App::GamePause::Reset();
        interfaceSystem = std::make_unique<Engine::UI::UISystem>(*application);
        canvas = &interfaceSystem->AddCanvas("Services", 600);
        // The canvas owns what is built on it, so `popup` is borrowed and ends with the interface
        // system.
        popup = RatingPopupManager::Build(canvas->Root());
        RunFrames(2);
    }
    ~RatingPrompt() override
    {
        // The loop goes first, so that no frame can run on an interface being destroyed. The time
        // scale is set last because some tests end with the popup open, which leaves it at 0.
        loop.reset();
        interfaceSystem.reset();
        Brindell::Zintar2::App::GamePause::Reset();
        Engine::Time::timeScale = 1.0f;
    }
    void Open()
    {
        RatingPopupManager::Show();
        // Show is a request that is taken up in a later frame, so the popup cannot be expected
        // before these have run.
        RunFrames(2);
    }
    void Answer(bool _yes)
    {
        if (_yes)
            popup->OnYesButtonClickedCallback();
        else
            popup->OnNoButtonClickedCallback();
        RunFrames(20); // past the 0.3 s fade between phases
    }

    std::unique_ptr<Engine::UI::UISystem> interfaceSystem;
    Engine::UI::Canvas* canvas = nullptr;
    RatingPopupManager* popup = nullptr;
};

TEST_F(RatingPrompt, TheAnswersLeadThroughThePhases)
{
    struct Case
    {
        std::vector<bool> answers;
        // Kept apart from the two flags below, because a closed popup looks the same whichever way
        // it was left.
        std::optional<Phase> endPhase; // none: the popup closed
        bool mailOpened;
        bool rateLogged;
    };
    // Yes leads from enjoying to rating and no to feedback; a no to rating also ends up at
    // feedback. So {true, true} asks for a rating, {false, true} opens the mail and {false, false}
    // closes with neither.
    const std::vector<Case> cases = {
        {{true}, Phase::Rating, false, false},
        {{false}, Phase::SendingFeedback, false, false},
        {{true, false}, Phase::SendingFeedback, false, false},
        {{true, true}, std::nullopt, false, true},
        {{false, true}, std::nullopt, true, false},
        {{false, false}, std::nullopt, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.answers));
        // Links and log build up over the rounds, so they are emptied, or a mail opened in one
        // case would count for the next.
        openedUrls.clear();
        log.Clear();
        // Not 1, so that the check at the end can tell a restored scale from a default one.
        Engine::Time::timeScale = 0.5f;
        Open();
        ASSERT_TRUE(popup->IsShown());
        EXPECT_EQ(popup->CurrentPhase(), Phase::Enjoying);
        EXPECT_EQ(Engine::Time::timeScale, 0.0f) << "the popup stops game time";
        for (const bool answer : c.answers)
            Answer(answer);
        EXPECT_EQ(popup->IsShown(), c.endPhase.has_value());
        if (c.endPhase)
        {
            EXPECT_EQ(popup->CurrentPhase(), *c.endPhase);
            EXPECT_EQ(popup->titleText->Text(),
                      std::string(*c.endPhase == Phase::Rating ? "Rate?" : "Feedback?"));
            EXPECT_EQ(Engine::Time::timeScale, 0.0f);
            popup->OnNoButtonClickedCallback();
            RunFrames(20);
            // From feedback the first no has already closed the popup. From rating it only led on
            // to feedback, so a second one is needed.
            if (popup->IsShown())
                popup->OnNoButtonClickedCallback();
        }
        EXPECT_FALSE(popup->IsShown());
        EXPECT_EQ(Engine::Time::timeScale, 0.5f) << "the time scale from before comes back";
        EXPECT_EQ(!openedUrls.empty(), c.mailOpened);
        EXPECT_EQ(log.Contains("Rate finished"), c.rateLogged);
    }
}

TEST_F(RatingPrompt, TheRatingRequestEndsWithinTheSameCall)
{
    Open();
    Answer(true);
    ASSERT_EQ(popup->CurrentPhase(), Phase::Rating);
    // Called directly and not through Answer, which would run 20 frames and hide a request that
    // finishes later.
    popup->OnYesButtonClickedCallback();
    EXPECT_FALSE(popup->IsShown());
    const auto& entries = log.Entries();
    std::vector<std::string> texts;
    for (const Engine::LogEntry& entry : entries)
        if (entry.text == "Rate" || entry.text == "Rate finished")
            texts.push_back(entry.text);
    // Both lines, in this order and once each, with no frame in between.
    EXPECT_EQ(texts, (std::vector<std::string>{"Rate", "Rate finished"}));
}

TEST_F(RatingPrompt, ThePopupWaitsWhileTheMenuHasInputOff)
{
    // With the event system off a popup could not be answered, yet it would stop the game. The
    // request has to be kept, not dropped, and is met once input is back.
    interfaceSystem->Events().enabled = false;
    RatingPopupManager::Show();
    RunFrames(10);
    EXPECT_FALSE(popup->IsShown());
    interfaceSystem->Events().enabled = true;
    RunFrames(2);
    EXPECT_TRUE(popup->IsShown());
}

TEST_F(RatingPrompt, OpeningThePopupClosesTheSettingsScreen)
{
    auto* settings = Brindell::Zintar2::App::SettingsScreenBuilder::Build(canvas->Root());
    RunFrames(2);
    settings->Show();
    // Lets the settings screen open fully, so that it is really shown when the rating popup comes
    // over it.
    RunFrames(30);
    ASSERT_TRUE(settings->IsShown());
    Open();
    EXPECT_FALSE(settings->IsShown());
    EXPECT_TRUE(popup->IsShown());
}

TEST_F(RatingPrompt, TheFeedbackMailIsEscapedForAMailLink)
{
    Open();
    Answer(false);
    Answer(true);
    ASSERT_EQ(openedUrls.size(), 1u);
    const std::string& url = openedUrls[0];
    // The brackets and spaces of the subject are escaped: %5B and %5D are [ and ], and %20 is a
    // space.
    EXPECT_TRUE(url.starts_with("mailto:feedback@zintar2.example.org?subject=%5BZintar%202%20Feedback%5D%20"))
        << url;
    // Four line breaks, each %0D%0A, leave room for the player's own words above the line of
    // equals signs.
    EXPECT_NE(url.find("&body=%0D%0A%0D%0A%0D%0A%0D%0A%3D%3D%3D"), std::string::npos) << url;
    EXPECT_NE(url.find("App%20Version%3A%200.1.0%0D%0A"), std::string::npos) << url;
    EXPECT_EQ(url.find('+'), std::string::npos) << "a space is %20 in a mail link, never +";
    EXPECT_EQ(url.find(' '), std::string::npos);

    // The whole link for fixed input: platform and version end the subject, and the device line
    // stands between two rulers, with its colon, comma and spaces escaped.
    EXPECT_EQ(
        RatingPopupManager::BuildFeedbackUrl("a@b.org", "Linux", "1.2", {"GPU: x, 0 mb"}),
        "mailto:a@b.org?subject=%5BZintar%202%20Feedback%5D%20Linux%201.2&body=%0D%0A%0D%0A%0D%0A%0D%0A"
        "%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%0D%0AGPU%3A%20x%2C%200%20mb%0D%0A%0D%0A"
        "%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D");
    // Escaping works on UTF-8 bytes, so é gives two escapes, %C3%A9, and the signs that mean
    // something in a link give one each.
    EXPECT_EQ(RatingPopupManager::EscapeForMailto("é&?#+"), "%C3%A9%26%3F%23%2B");
}

TEST_F(RatingPrompt, AContactAddressThatCouldAddToTheLinkIsRefused)
{
    auto* settings = Brindell::Zintar2::Settings::GlobalSettingsManager::Configuration();
    ASSERT_NE(settings, nullptr);
    // A question mark begins the header fields of a mail link, so this text would add a copy to a
    // second recipient. The address is refused as a whole and no link is opened.
    settings->contactAddress = "feedback@zintar2.example.org?cc=someone@else.example";
    Open();
    Answer(false);
    Answer(true);
    EXPECT_TRUE(openedUrls.empty());
    EXPECT_TRUE(log.Contains("is not a plain mail address"));
    // The configuration is shared, so the plain address goes back for the tests that follow.
    settings->contactAddress = "feedback@zintar2.example.org";
}

TEST(RatingSession, ANewVersionForgetsTheRequestCount)
{
    // Declared first, so that what the test writes goes to temporary preferences.
    ZtTest::TempPreferences preferences;
    Engine::PlayerPrefs::SetString(RatingManager::PREFNAME_RATING_VERSION, "0.0.9");
    Engine::PlayerPrefs::SetInt(RatingManager::PREFNAME_RATING_REQUEST_COUNT, 3);
    // The stored 0.0.9 differs from the running 0.1.0: the count of 3 is deleted, not set to 0,
    // and the new version is stored.
    RatingManager::Init();
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(RatingManager::PREFNAME_RATING_REQUEST_COUNT));
    EXPECT_EQ(Engine::PlayerPrefs::GetString(RatingManager::PREFNAME_RATING_VERSION), "0.1.0");
    Engine::PlayerPrefs::SetInt(RatingManager::PREFNAME_RATING_REQUEST_COUNT, 1);
    // The stored version now matches, so the count of 1 has to survive a second start.
    RatingManager::Init();
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(RatingManager::PREFNAME_RATING_REQUEST_COUNT), 1)
        << "the same version keeps it";

    RatingManager::ResetSession();
    // The session time adds up the frame times it is given: 0.25 + 0.5 = 0.75.
    RatingManager::UpdateSession(0.25f);
    RatingManager::UpdateSession(0.5f);
    EXPECT_FLOAT_EQ(RatingManager::SessionTime(), 0.75f);
    RatingManager::ResetSession();
    EXPECT_EQ(RatingManager::SessionTime(), 0.0f);
}
} // namespace
