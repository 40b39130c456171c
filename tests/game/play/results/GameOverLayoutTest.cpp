// The end of a lost attempt seen in windows of every shape and in every language: the continue offer
// stands alone over the cube, without the lost room's sentence, and the game-over title that follows a
// refusal stands where that sentence stood, between the counters at the top and the cube, whole.
#include "tests/game/play/results/ScreensFixture.h"
#include "tests/support/TestSupport.h"

#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/I18n/Runtime/LanguageExtensions.h"
#include "engine/device/Device.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/WorldLabel.h"
#include "game/frontend/MovableControl.h"
#include "game/levels/GameLanguageProvider.h"
#include "game/play/cube/GameCube.h"
#include "game/play/cube/GameCubeBuilder.h"
#include "game/play/cube/StarStepCounter.h"
#include "game/play/results/GameOverTitlePlacement.h"

#include <gtest/gtest.h>

using namespace ZtTest;
using Brindell::Internationalization::I18n;
using Brindell::Internationalization::Language;
using Brindell::Internationalization::LanguageExtensions;
using Brindell::Zintar2::Game::GameCube;
using Brindell::Zintar2::Game::GameCubeBuilder;

namespace
{
class GameOverLayout : public ScreensFixture
{
  protected:
    // The shipped translations by default: the real titles are the ones that must fit.
    explicit GameOverLayout(const std::string& _content = (ContentDir() / "").string())
        : ScreensFixture(_content)
    {
        I18n::Reset();
        Brindell::Zintar2::Settings::GameLanguageProvider::Register();
        cube = GameCubeBuilder::Build();
        manager->SetCube(cube);
        screens.gameOverTitle->camera = [this] { return &camera; };
    }
    ~GameOverLayout() override
    {
        I18n::Reset();
        Engine::Device::ClearOverrides();
    }

    void Resize(int _width, int _height)
    {
        Engine::ScreenInfo screen;
        screen.width = _width;
        screen.height = _height;
        screen.safeWidth = static_cast<float>(_width);
        screen.safeHeight = static_cast<float>(_height);
        Engine::Device::OverrideScreen(screen);
        Frames(2);
    }

    // Window pixels of a point on the cube, rows from the bottom.
    glm::vec2 Seen(const glm::vec3& _world) const
    {
        const glm::ivec2 screen = canvas->ScreenSize();
        const glm::vec3 mirrored = glm::vec3(Engine::SceneRenderer::MirrorX() * glm::vec4(_world, 1.0f));
        return glm::vec2(camera.WorldToScreenPoint(mirrored, screen.x, screen.y));
    }

    const Engine::Camera camera = GameCubeBuilder::DefaultCamera();
    GameCube* cube = nullptr;
};

// The play content's small levels, whose first room is known.
class GameOverOffer : public GameOverLayout
{
  protected:
    GameOverOffer() : GameOverLayout("play") {}
};
} // namespace

TEST_F(GameOverLayout, TheTitleStandsBetweenTheCountersAndTheCubeWholeInEveryWindowShapeAndLanguage)
{
    screens.gameOver->SetLevelDefinition(nullptr, {10, 20, 30});
    screens.gameOver->ShowGameOver(0);
    Engine::UI::Label& title = *screens.gameOverTitle->title;
    const Engine::UI::UIElement& holder = screens.gameOverTitle->Element();
    // The counters at the top, laid out as play lays them out.
    Engine::UI::Canvas hud("InGame");
    hud.scaleWithScreenSize = false;
    hud.constantScaleFactor = 1.0f;
    Brindell::Zintar2::Game::StarStepCounter::Build(*Engine::GameObject::Create("Counters"), hud.Root());
    const float top = GameCubeBuilder::TOP;
    const float half = GameCubeBuilder::CUBE_SIDE / 2.0f;
    struct Shape
    {
        int width;
        int height;
    };
    for (const Shape shape : {Shape{1280, 720}, Shape{720, 1280}, Shape{1024, 768}, Shape{400, 800}})
    {
        const std::string name = std::to_string(shape.width) + "x" + std::to_string(shape.height);
        Resize(shape.width, shape.height);
        hud.SetScreenSize(shape.width, shape.height);
        hud.Layout();
        const Engine::UI::Rect bar = hud.Root().FindChild("StarStepCounter")->WorldRect();
        const float countersBottom = std::min(bar.min.y, bar.Max().y);
        // The far edge of the top face, where the timer's frame and the far door are.
        const float cubeTop = std::max(Seen({0.0f, top, half}).y, Seen({-half, top, half}).y);
        for (int code = static_cast<int>(Language::EN); code <= static_cast<int>(Language::UK); ++code)
        {
            const auto language = static_cast<Language>(code);
            I18n::SetCurrentLanguage(language, false, true);
            Frames(2);
            SCOPED_TRACE(name + " " + LanguageExtensions::ExGetIsoCode(language) + " \"" + title.Text() +
                         "\"");
            ASSERT_NE(title.Text(), "game.gameover.gameover.text");
            const float scale = canvas->ScaleFactor();
            const Engine::UI::Rect box = holder.WorldRect();
            const glm::vec2 text = title.PreferredSize() * scale;
            const float middle = (box.min.x + box.Max().x) / 2.0f * scale;
            const float low = std::min(box.min.y, box.Max().y) * scale;
            const float high = std::max(box.min.y, box.Max().y) * scale;
            EXPECT_GE(middle - text.x / 2.0f, 0.0f) << "cut at the left";
            EXPECT_LE(middle + text.x / 2.0f, static_cast<float>(shape.width)) << "cut at the right";
            EXPECT_LE(text.y, high - low + 0.5f) << "taller than its place";
            EXPECT_GT(low, cubeTop) << "the cube's edge and the far door run through the title";
            EXPECT_LT(high, countersBottom) << "the title lies on the counters";
        }
    }
}

TEST_F(GameOverOffer, TheOfferHidesTheLostRoomsSentenceAndAContinueBringsItBack)
{
    Start("l1");
    ASSERT_TRUE(SwipeWhenOpen(Swipe::Up));
    ASSERT_TRUE(FramesUntil([this] { return manager->canInteract && manager->isInGame; }));
    Seconds(0.5);
    ASSERT_GT(cube->instructionText->Alpha(), 0.9f) << "the room's sentence shows while it is played";
    ASSERT_TRUE(SwipeWhenOpen(Swipe::Down)); // wrong in the first generated room
    ASSERT_TRUE(FramesUntil([this] { return screens.gameOver->IsOffering(); }));
    Seconds(1.0);
    EXPECT_LT(cube->instructionText->Alpha(), 0.01f) << "the sentence shows between the banner and the offer";
    screens.gameOver->OnContinueButtonClicked();
    ASSERT_TRUE(FramesUntil([this] { return !manager->IsGameOver(); }, 300));
    Seconds(0.5);
    EXPECT_GT(cube->instructionText->Alpha(), 0.9f) << "the rewound room is played with its sentence";
}
