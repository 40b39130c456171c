// The daily countdowns drawn in a window: the daily section's panel over the shipped daily row (its clock,
// its calendar page with the red band, the time left in gold), read from the left in English and from the
// right in Arabic, and the gift's line with the time left until the next gift. ZT_WINDOW_SHOTS=DIR keeps
// the pictures.
#include "tests/game/play/cube/FixedTokenColors.h"
#include "tests/support/TestSupport.h"
#include "tests/window/WindowFixture.h"

#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "brindell/I18n/Runtime/I18n.h"
#include "engine/assets/Resources.h"
#include "engine/core/Clock.h"
#include "engine/render/Image.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RadialImage.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UISystem.h"
#include "game/app/ServerTimeUpdater.h"
#include "game/frontend/DailyLevelsManager.h"
#include "game/frontend/DailyTimersBuilder.h"
#include "game/frontend/MovableControl.h"
#include "game/levels/GameLanguageProvider.h"
#include "game/levels/daily/DailyLevelTimer.h"
#include "game/levels/daily/DailyRewardTimer.h"
#include "game/levels/definitions/DatabaseIds.h"
#include "game/levels/definitions/GameContentTypes.h"
#include "game/levels/definitions/TrackDefinition.h"
#include "game/profile/PlayerState.h"
#include "game/profile/PlayerStateManager.h"

#include <filesystem>
#include <memory>
#include <regex>
#include <string>

namespace
{
using Brindell::Internationalization::I18n;
using Brindell::Internationalization::Language;
using Brindell::Zintar2::FrontEnd::DailyTimersBuilder;

// Counts the picture's pixels inside an element's rectangle that pass the given colour test. The
// bounds are checked before the pixel is read, so an element partly outside the window counts only
// its visible part.
template <class Test>
int Count(const Engine::Image& _image, const Engine::UI::UIElement& _element, float _scale, Test _test)
{
    // The canvas lays out in its own units; the picture is in window pixels.
    const Engine::UI::Rect rect = _element.WorldRect();
    // Edges are cut down to whole pixels and the upper one is excluded: at a scale of 0.5, units
    // 101 to 201 become columns 50 to 99.
    const int minX = static_cast<int>(rect.min.x * _scale), maxX = static_cast<int>(rect.Max().x * _scale);
    const int minY = static_cast<int>(rect.min.y * _scale), maxY = static_cast<int>(rect.Max().y * _scale);
    int count = 0;
    for (int y = minY; y < maxY; ++y)
        for (int x = minX; x < maxX; ++x)
            if (x >= 0 && y >= 0 && x < _image.Width() && y < _image.Height() &&
                _test(_image.At(x, _image.Height() - 1 - y)))
                ++count;
    return count;
}
// This test, ShowsRed and Gold cannot hold for the same pixel: white needs a high blue that the
// other two forbid, and red needs a low green where gold needs a high one. That lets the page and
// the band be counted separately in the same rectangle.
bool White(std::uint32_t _rgba)
{
    return PixelChannel(_rgba, 24) > 235 && PixelChannel(_rgba, 16) > 235 && PixelChannel(_rgba, 8) > 235;
}
bool ShowsRed(std::uint32_t _rgba)
{
    return PixelChannel(_rgba, 24) > 190 && PixelChannel(_rgba, 16) < 110 && PixelChannel(_rgba, 8) < 110;
}
bool Gold(std::uint32_t _rgba)
{
    // The upper limit on blue is what keeps white pixels out of the count.
    return PixelChannel(_rgba, 24) > 200 && PixelChannel(_rgba, 16) > 160 && PixelChannel(_rgba, 8) < 130;
}
// The result is in canvas units, not pixels, which is enough because it is only compared with
// other centres on the same canvas.
float CentreX(const Engine::UI::UIElement& _element)
{
    return _element.WorldRect().Center().x;
}

// Prepares the global state the timers depend on, namely content types, language provider, content
// folder, player state and server time, and puts shared state back afterwards. These are static
// settings that outlive the fixture, so anything SetUp newly changes needs a matching step in
// TearDown if later tests in the same program are not to inherit it.
class DailyTimerScreen : public WindowFixture
{
  protected:
    void SetUp() override
    {
        Open(1280, 720);
        if (IsSkipped())
            return;
        // The loop is built on the application, so the window has to be open first.
        loop = std::make_unique<Engine::FrameLoop>(*m_application);
        Brindell::Zintar2::Definitions::GameContentTypes::RegisterAll();
        Brindell::Zintar2::Settings::GameLanguageProvider::Register();
        Engine::Resources::SetContentDirectory(ZtTest::ContentDir());
        // Comes after the change of content folder, and TearDown keeps the same order, so
        // definitions are looked up with the right folder in place.
        Brindell::Collections::Definitions::GameConfig::Reset();
        Brindell::Zintar2::SaveSystem::PlayerStateManager::SetPlayerState(
            std::make_unique<Brindell::Zintar2::SaveSystem::PlayerState>());
        Brindell::Zintar2::App::ServerTimeUpdater::Reset();
        // The local clock is passed in as the current time, so the countdowns start from a known
        // time source.
        Brindell::Zintar2::App::ServerTimeUpdater::UpdateTimeFromInternet(true, Engine::Clock::LocalNow());
    }
    void TearDown() override
    {
        // A skipped SetUp returned before it touched any of this state, so there is nothing to
        // undo; the base TearDown runs either way.
        if (!IsSkipped())
        {
            // Released before the base TearDown, since it was built on the application that the
            // base fixture holds.
            loop.reset();
            Brindell::Zintar2::SaveSystem::PlayerStateManager::SetPlayerState(nullptr);
            Brindell::Zintar2::App::ServerTimeUpdater::Reset();
            // The test's last pass leaves Arabic selected.
            I18n::SetCurrentLanguage(Language::EN, false, false);
            I18n::Reset();
            Engine::Resources::SetContentDirectory(Engine::Resources::DefaultContentDirectory());
            Brindell::Collections::Definitions::GameConfig::Reset();
        }
        WindowFixture::TearDown();
    }

    // Null when SetUp skipped. The test does not call it directly but runs its frames through the
    // application while this object is alive.
    std::unique_ptr<Engine::FrameLoop> loop;
};
} // namespace

// Runs the same scene once in English and once in Arabic: build the panel and the gift's line, run
// a few frames, paint, save the picture, then check the texts, the colours and the order across
// the screen. The two passes share only the track; the interface, canvas and game objects are made
// anew.
TEST_F(DailyTimerScreen, TheDailyPanelAndTheGiftLineShowTheirCountdownsInBothDirections)
{
    if (IsSkipped())
        return;
    const auto* track = Brindell::Collections::Definitions::GameConfig::GetDefinitionFromId<
        Brindell::Zintar2::Definitions::TrackDefinition>(Brindell::Zintar2::Definitions::DatabaseIds::TRACKS,
                                                         "DailyTrack");
    ASSERT_NE(track, nullptr);
    for (const Language language : {Language::EN, Language::AR})
    {
        const bool rightToLeft = language == Language::AR;
        SCOPED_TRACE(rightToLeft ? "Arabic" : "English");
        // Selected before anything is built, so the panels are made and laid out entirely under
        // the language being checked.
        I18n::SetCurrentLanguage(language, false, false);
        Engine::UI::UISystem interfaceSystem(*m_application);
        Engine::UI::Canvas& canvas = interfaceSystem.AddCanvas("Daily", 0);
        canvas.SetScreenSize(Width(), Height());
        // As the menu sets it on a landscape window: the interface follows the window's height.
        canvas.matchWidthOrHeight = 1.0f;
        // The daily row of the shipped content, for the date of today.
        auto* daily = Engine::GameObject::Create("Daily")
                          ->AddComponent<Brindell::Zintar2::FrontEnd::DailyLevelsManager>();
        // The track has to be there before GenerateItems is called, as it is what the daily row is
        // made from.
        daily->AddTrack(track);
        daily->GenerateItems();
        Engine::GameObject* host = Engine::GameObject::Create("Timers");
        const auto panel = DailyTimersBuilder::BuildLevelTimer(*host, canvas.Root(), *daily, {0.0f, -50.0f});
        panel.control->Show(0.0f, true);
        const auto* gift = DailyTimersBuilder::BuildRewardTimer(*host, canvas.Root(), {0.0f, -420.0f});
        // The frames run before the painting so that the new components get their updates; whether
        // the row is ready is asserted only after them.
        m_application->RunFrames(3);
        ASSERT_TRUE(daily->ItemsGenerated());

        renderer->BeginFrame(Width(), Height());
        Engine::Camera camera;
        // In bytes about 18, 20, 31, which fails all three colour tests, so empty screen never
        // adds to the counts below.
        camera.backgroundColor = {0.07f, 0.08f, 0.12f, 1.0f};
        renderer->SetCamera(camera);
        interfaceSystem.Paint(*renderer);
        ZtTest::TempDir folder;
        const std::string keep = ZtTest::EnvOr("ZT_WINDOW_SHOTS", "");
        const std::filesystem::path shot = (keep.empty() ? folder.Path() : std::filesystem::path(keep)) /
                                           (rightToLeft ? "daily-timers-ar.png" : "daily-timers-en.png");
        ASSERT_TRUE(renderer->SaveScreenshot(shot.string()));
        // The colours are counted in the file read back from disk, so what is judged is the same
        // picture that can be kept.
        Engine::Image image;
        ASSERT_TRUE(Engine::Image::LoadPng(shot.string(), image));

        const Brindell::Zintar2::Daily::DailyLevelTimer& timer = *panel.timer;
        // The whole text must match: two or three digits for the hours, then minutes and seconds
        // up to 59. "07:05:09" and "120:00:00" pass, "7:05:09" does not.
        const std::regex countdown("[0-9]{2,3}:[0-5][0-9]:[0-5][0-9]");
        EXPECT_TRUE(std::regex_match(timer.remainingTimeText->Text(), countdown))
            << timer.remainingTimeText->Text();
        // Needed besides the pattern, which a countdown stuck at zero would also match.
        EXPECT_NE(timer.remainingTimeText->Text(), "00:00:00") << "the level in front has a next one";
        EXPECT_TRUE(std::regex_match(gift->remainingTimeText->Text(), countdown));
        // The parents are taken because the hand and the day's text are only parts; the parent's
        // rectangle is the one searched for the dial, and likewise for the calendar's page and
        // band.
        const Engine::UI::UIElement& clock = *timer.hoursImage->Element().Parent();
        const Engine::UI::UIElement& calendar = *timer.daysText->Element().Parent();
        const Engine::UI::UIElement& time = timer.remainingTimeText->Element();
        // The scale factor turns the canvas's rectangle into window pixels. The limits here are
        // lower bounds that show something was drawn, not exact sizes.
        EXPECT_GT(Count(image, clock, canvas.ScaleFactor(), White), 400) << "the dial is drawn";
        EXPECT_GT(Count(image, calendar, canvas.ScaleFactor(), ShowsRed), 200)
            << "the calendar's band is drawn";
        EXPECT_GT(Count(image, calendar, canvas.ScaleFactor(), White), 200) << "and its page";
        EXPECT_GT(Count(image, time, canvas.ScaleFactor(), Gold), 150) << "the time left is written";
        EXPECT_GT(Count(image, gift->remainingTimeText->Element(), canvas.ScaleFactor(), Gold), 150)
            << "the gift's time left too";
        // The clock, the calendar, then the time, as the language reads.
        if (rightToLeft)
        {
            // Two comparisons settle the order of all three: in Arabic the clock is rightmost and
            // the time leftmost, and English is the mirror image.
            EXPECT_GT(CentreX(clock), CentreX(calendar));
            EXPECT_GT(CentreX(calendar), CentreX(time));
        }
        else
        {
            EXPECT_LT(CentreX(clock), CentreX(calendar));
            EXPECT_LT(CentreX(calendar), CentreX(time));
        }
        // Both objects go at the end of the pass, while the interface system and its canvas still
        // exist, so the next language does not meet the timers of this one.
        Engine::Object::DestroyImmediate(&daily->GetGameObject());
        Engine::Object::DestroyImmediate(host);
    }
}
