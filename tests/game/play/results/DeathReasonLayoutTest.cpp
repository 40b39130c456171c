// Why the player died and the banner that says the progress cannot be saved share the bottom of the
// window: while the banner is shown the message stands above it, in wide and portrait windows, and it
// goes back to its place when saving works again.
#include "tests/game/play/results/ScreensFixture.h"

#include "engine/device/Device.h"
#include "engine/files/AtomicFile.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIElement.h"
#include "game/app/StatusBanner.h"

#include <gtest/gtest.h>

using namespace ZtTest;
using Brindell::Zintar2::App::StatusBanner;
using Brindell::Zintar2::SaveSystem::PlayerStateManager;

namespace
{
// An element's rectangle in screen pixels, whichever way its sides run.
struct Box
{
    glm::vec2 low;
    glm::vec2 high;
};

Box PixelsOf(const Engine::UI::UIElement& _element)
{
    const Engine::UI::Rect& rect = _element.WorldRect();
    const float scale = _element.OwnerCanvas()->ScaleFactor();
    return {glm::min(rect.min, rect.Max()) * scale, glm::max(rect.min, rect.Max()) * scale};
}

bool Overlap(const Box& _a, const Box& _b)
{
    return _a.low.x < _b.high.x && _b.low.x < _a.high.x && _a.low.y < _b.high.y && _b.low.y < _a.high.y;
}

// Between the window's bottom and top edges, and across its width unless only the height counts (the
// message's pill is wider than a portrait window; its words are not).
bool Inside(const Box& _box, int _width, int _height, bool _acrossToo = true)
{
    constexpr float ROUNDING = 0.01f;
    const bool vertically = _box.low.y >= -ROUNDING && _box.high.y <= static_cast<float>(_height) + ROUNDING;
    return vertically &&
           (!_acrossToo || (_box.low.x >= -ROUNDING && _box.high.x <= static_cast<float>(_width) + ROUNDING));
}

class DeathReasonLayout : public ScreensFixture
{
  protected:
    DeathReasonLayout() : banner(StatusBanner::Build(*interfaceSystem))
    {
        strip = banner.Element().FindChild("Strip");
    }
    ~DeathReasonLayout() override
    {
        Engine::AtomicFile::SimulateFailureAt(Engine::AtomicFile::Step::None);
        Engine::Device::ClearOverrides();
    }

    // Saving fails from now on (true) or works again (false); the next frames show it.
    static void BreakSaving(bool _broken)
    {
        Engine::AtomicFile::SimulateFailureAt(_broken ? Engine::AtomicFile::Step::Rename
                                                      : Engine::AtomicFile::Step::None);
        PlayerStateManager::Save(true);
        PlayerStateManager::WaitForSaves();
    }

    StatusBanner& banner;
    Engine::UI::UIElement* strip = nullptr;
};
} // namespace

TEST_F(DeathReasonLayout, TheWrongDoorMessageStandsAboveTheCannotSaveBannerInEveryWindowShape)
{
    ASSERT_NE(strip, nullptr);
    struct Shape
    {
        int width;
        int height;
    };
    for (const Shape shape : {Shape{1280, 720}, Shape{720, 1280}, Shape{960, 720}, Shape{400, 800}})
    {
        const std::string name = std::to_string(shape.width) + "x" + std::to_string(shape.height);
        SCOPED_TRACE(name);
        Engine::ScreenInfo screen;
        screen.width = shape.width;
        screen.height = shape.height;
        screen.safeWidth = static_cast<float>(shape.width);
        screen.safeHeight = static_cast<float>(shape.height);
        Engine::Device::OverrideScreen(screen);
        BreakSaving(false);
        Start("c1");
        Answer(true);
        Answer(false);
        ASSERT_TRUE(FramesUntil([this] { return manager->IsGameOver(); }));
        Frames(2);
        const Engine::UI::UIElement& panel = *manager->deathReasonPanel;
        ASSERT_TRUE(panel.ActiveInHierarchy());
        ASSERT_FALSE(banner.IsShown());
        const Box resting = PixelsOf(panel);
        EXPECT_TRUE(Inside(resting, shape.width, shape.height));

        BreakSaving(true);
        Frames(2);
        ASSERT_TRUE(banner.IsShown());
        ASSERT_TRUE(panel.ActiveInHierarchy());
        const Box message = PixelsOf(panel);
        const Box strip = PixelsOf(*this->strip);
        EXPECT_FALSE(Overlap(message, strip)) << "message " << message.low.y << ".." << message.high.y
                                              << ", banner " << strip.low.y << ".." << strip.high.y;
        EXPECT_TRUE(Inside(message, shape.width, shape.height));
        EXPECT_TRUE(Inside(strip, shape.width, shape.height));

        BreakSaving(false);
        Frames(2);
        EXPECT_FALSE(banner.IsShown());
        EXPECT_FLOAT_EQ(PixelsOf(panel).low.y, resting.low.y) << "back in its place";
        manager->OnContinueCallback();
        ASSERT_TRUE(FramesUntil([this] { return !manager->IsGameOver() && manager->canInteract; }));
    }
}
