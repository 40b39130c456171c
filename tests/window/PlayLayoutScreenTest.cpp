// Play seen in windows of every shape: wide, portrait, the old 4:3 and a narrow 1:2. The whole cube and
// its four doors stay in the picture, the room number on its face, the sentence (the tallest rule, four
// lines) between the counters at the top and the far door, and the counters inside the window.
#include "tests/game/play/cube/FixedTokenColors.h"
#include "tests/window/CubeWindowFixture.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/WorldLabelPainter.h"
#include "game/play/cube/GameCube.h"
#include "game/play/cube/GameCubeBuilder.h"
#include "game/play/cube/RoomManager.h"
#include "game/play/cube/StarStepCounter.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace Brindell::Zintar2::Game;
using Brindell::Zintar2::Levels::Generation::DoorColors;
using Brindell::Zintar2::Levels::Generation::RoomDescription;
using Brindell::Zintar2::Levels::Generation::RoomRule;
using Brindell::Zintar2::Levels::Generation::Token;

namespace
{
// The sentence's ink (white words, drawn yellow here) over the dark background.
bool Bright(std::uint32_t _rgba)
{
    return PixelChannel(_rgba, 24) > 170 && PixelChannel(_rgba, 16) > 170;
}

class PlayLayoutScreen : public CubeWindowFixture
{
};
} // namespace

TEST_F(PlayLayoutScreen, TheCubeItsDoorsTheSentenceAndTheCountersFitEveryWindowShape)
{
    FixedTokenColors colors(PureTokenColor);
    GameCube* cube = GameCubeBuilder::Build();
    m_application->RunFrames(1);
    cube->InitializeAllRooms(&colors, nullptr);
    cube->HideAllRoom();
    const std::vector<Token> rule{Token::not_, Token::not_, Token::not_, Token::up};
    auto room = std::make_shared<RoomDescription>(
        std::make_shared<RoomRule>(rule), DoorColors(Token::red, Token::blue, Token::green, Token::yellow));
    cube->RefreshRoom(nullptr, &colors, nullptr, room, 3);
    cube->ShowRoom();
    cube->ShowText();
    cube->ShowRoomNumber();
    m_application->RunFrames(25);
    ASSERT_FALSE(cube->CurrentRoomManager()->IsHidden());
    const Engine::Camera camera = GameCubeBuilder::DefaultCamera();
    const float top = GameCubeBuilder::TOP;
    const float half = GameCubeBuilder::CUBE_SIDE / 2.0f;
    // The counters' canvases outlive the loop: their bars stay on scene objects until the fixture ends.
    std::vector<std::unique_ptr<Engine::UI::Canvas>> huds;

    struct Shape
    {
        int width;
        int height;
    };
    for (const Shape shape : {Shape{1280, 720}, Shape{720, 1280}, Shape{960, 720}, Shape{400, 800}})
    {
        const int w = shape.width;
        const int h = shape.height;
        const std::string name = std::to_string(w) + "x" + std::to_string(h);
        // Pixels of a world point, rows from the top.
        const auto screen = [&](const glm::vec3& _world)
        {
            const glm::vec3 mirrored = glm::vec3(Engine::SceneRenderer::MirrorX() * glm::vec4(_world, 1.0f));
            const glm::vec3 at = camera.WorldToScreenPoint(mirrored, w, h);
            return glm::vec2(at.x, static_cast<float>(h) - at.y);
        };
        const auto inside = [&](const glm::vec2& _point, float _margin)
        {
            return _point.x >= _margin && _point.x <= static_cast<float>(w) - _margin &&
                   _point.y >= _margin && _point.y <= static_cast<float>(h) - _margin;
        };

        Engine::RenderTexture target(w, h);
        renderer->BeginFrame(w, h);
        renderer->SetTarget(&target);
        renderer->SetCamera(camera);
        Engine::SceneRenderer::Draw(*renderer, camera, loop->GetScenes(), Engine::SceneRenderer::MirrorX());
        Engine::UI::WorldLabelPainter labels;
        labels.Paint(*renderer, camera, loop->GetScenes(), Engine::SceneRenderer::MirrorX());
        Engine::Image image;
        ASSERT_TRUE(renderer->ReadPixels(image)) << name;
        ASSERT_EQ(image.Width(), w);
        if (const char* keep = std::getenv("ZT_KEEP_SCREENSHOT"))
            renderer->SaveScreenshot(std::string(keep) + "-" + name + ".png");
        renderer->SetTarget(nullptr);

        // The cube's eight corners in the picture, with room to spare.
        for (const float x : {-half, half})
            for (const float y : {-top, top})
                for (const float z : {-half, half})
                    EXPECT_TRUE(inside(screen({x, y, z}), 4.0f)) << name << " corner " << x << y << z;
        // Each door seen in its own colour where it stands.
        struct Door
        {
            glm::vec3 at;
            int channel;
        };
        const float door = half - 0.2f;
        for (const Door& d : {Door{{0.0f, top + 0.08f, door}, 24}, Door{{door, top + 0.08f, 0.0f}, 8},
                              Door{{0.0f, top + 0.08f, -door}, 16}})
        {
            const glm::vec2 p = screen(d.at);
            ASSERT_TRUE(inside(p, 4.0f)) << name;
            const std::uint32_t pixel = image.At(static_cast<int>(p.x), static_cast<int>(p.y));
            EXPECT_GT(PixelChannel(pixel, d.channel), 150) << name << std::hex << " " << pixel;
        }
        // The room number stands on the face, in the picture.
        EXPECT_TRUE(
            inside(screen(cube->CurrentRoomManager()->roomNumberText->GetTransform().GetPosition()), 4.0f))
            << name;

        // The counters at the top, laid out for this window: the bar and its gold cube inside it.
        Engine::UI::Canvas& hud = *huds.emplace_back(std::make_unique<Engine::UI::Canvas>("InGame"));
        hud.scaleWithScreenSize = false;
        hud.constantScaleFactor = 1.0f;
        hud.SetScreenSize(w, h);
        StarStepCounter::Build(*Engine::GameObject::Create("Counters"), hud.Root());
        hud.Layout();
        const Engine::UI::UIElement& bar = *hud.Root().FindChild("StarStepCounter");
        const Engine::UI::UIElement& gold = *bar.FindChild("GoldCube");
        EXPECT_GE(gold.WorldRect().min.x, 0.0f) << name;
        EXPECT_LE(gold.WorldRect().Max().x, static_cast<float>(w)) << name;
        EXPECT_GE(bar.WorldRect().min.x, 0.0f) << name;
        const float barBottom =
            static_cast<float>(h) - std::min(bar.WorldRect().min.y, bar.WorldRect().Max().y);

        // The sentence: the bright pixels over the far door, all of them below the counters and above the
        // door's top edge.
        const float farDoorTop = screen({0.0f, top + 0.15f, half}).y;
        int first = -1;
        int last = -1;
        for (int y = 0; y < static_cast<int>(farDoorTop) - 4; ++y)
            for (int x = w / 4; x < w * 3 / 4; ++x)
                if (Bright(image.At(x, y)))
                {
                    if (first < 0)
                        first = y;
                    last = y;
                    break;
                }
        ASSERT_GE(first, 0) << name << ": no sentence drawn";
        EXPECT_GT(static_cast<float>(first), barBottom) << name << ": the sentence reaches the counters";
        EXPECT_LT(static_cast<float>(last), farDoorTop - 4.0f) << name << ": the sentence lies on the door";
    }
}
