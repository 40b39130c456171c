/*
 * Builds the game cube, renders it into the test window, and checks single pixels at projected
 * points of the playfield. Each test builds the cube, runs one frame, initialises the rooms,
 * refreshes a room, shows its parts and then runs more frames, because the picture is read only
 * once the fades are over. The scene is then drawn by hand between BeginFrame and ReadPixels.
 * Drawing and pixel lookup share the same camera and the same MirrorX matrix, so a world point
 * lands on the pixel where the scene shows it.
 */
#include "tests/game/play/cube/FixedTokenColors.h"
#include "tests/support/TestSupport.h"
#include "tests/window/CubeWindowFixture.h"

#include "engine/render/SceneRenderer.h"
#include "engine/ui/WorldLabelPainter.h"
#include "game/play/cube/GameCube.h"
#include "game/play/cube/GameCubeBuilder.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

using namespace Brindell::Zintar2::Game;
using Brindell::Zintar2::Levels::Generation::DoorColors;
using Brindell::Zintar2::Levels::Generation::RoomDescription;
using Brindell::Zintar2::Levels::Generation::RoomRule;
using Brindell::Zintar2::Levels::Generation::Token;

namespace
{
class GameCubeScreen : public CubeWindowFixture
{
  protected:
    // The pixel where a world point of the playfield is seen (rows from the top).
    std::uint32_t PixelAt(const Engine::Image& _image, const Engine::Camera& _camera,
                          const glm::vec3& _world) const
    {
        // The scene is drawn mirrored in x, so the point has to go through the same matrix before
        // it is projected; otherwise left and right would be swapped.
        const glm::vec3 mirrored = glm::vec3(Engine::SceneRenderer::MirrorX() * glm::vec4(_world, 1.0f));
        const glm::vec3 screen = _camera.WorldToScreenPoint(mirrored, Width(), Height());
        // Projected y counts from the bottom and image rows from the top: in a window 720 high, y
        // = 0.5 becomes row 719. Nothing is clamped here, so the point must lie inside the view.
        return _image.At(static_cast<int>(screen.x), Height() - 1 - static_cast<int>(screen.y));
    }
    // Uses the same projection as PixelAt but leaves y counted from the bottom, so a larger y is
    // higher on screen. Callers that index the image must flip it themselves.
    glm::vec2 ScreenOf(const Engine::Camera& _camera, const glm::vec3& _world) const
    {
        const glm::vec3 mirrored = glm::vec3(Engine::SceneRenderer::MirrorX() * glm::vec4(_world, 1.0f));
        return glm::vec2(_camera.WorldToScreenPoint(mirrored, Width(), Height()));
    }
};
} // namespace

TEST_F(GameCubeScreen, TheTopFaceShowsItsDoorsOnTheirSidesWithTheSentenceAndTheTimer)
{
    FixedTokenColors colors(PureTokenColor);
    GameCube* cube = GameCubeBuilder::Build();
    m_application->RunFrames(1);
    cube->InitializeAllRooms(&colors, nullptr);
    cube->HideAllRoom();
    auto room =
        std::make_shared<RoomDescription>(std::make_shared<RoomRule>(std::vector<Token>{Token::up}),
                                          DoorColors(Token::red, Token::blue, Token::green, Token::yellow));
    cube->RefreshRoom(nullptr, &colors, nullptr, room, 0);
    cube->RefreshText("Swipe up");
    cube->ShowRoom();
    cube->ShowText();
    cube->ShowTimer();
    cube->FillTimer(0.5f);
    // Long enough in real time for every fade to end.
    m_application->RunFrames(25);
    // The pixel checks below mean nothing for a room that is still hidden, so the test stops here
    // in that case.
    ASSERT_FALSE(cube->CurrentRoomManager()->IsHidden());

    const Engine::Camera camera = GameCubeBuilder::DefaultCamera();
    Engine::UI::WorldLabelPainter labels;
    renderer->BeginFrame(Width(), Height());
    renderer->SetCamera(camera);
    Engine::DirectionalLight light;
    light.direction = {0.3f, -1.0f, 0.4f};
    renderer->SetLight(light);
    Engine::SceneRenderer::Draw(*renderer, camera, loop->GetScenes(), Engine::SceneRenderer::MirrorX());
    labels.Paint(*renderer, camera, loop->GetScenes(), Engine::SceneRenderer::MirrorX());
    Engine::Image image;
    ASSERT_TRUE(renderer->ReadPixels(image));
    // Setting the variable to a path keeps the picture for a look by eye; it does not change what
    // is checked.
    if (const char* keep = std::getenv("ZT_KEEP_SCREENSHOT"))
        renderer->SaveScreenshot(keep);

    const float top = GameCubeBuilder::TOP + 0.08f;
    // Each door in its own colour, the up door far, the right door on the right.
    const std::uint32_t up = PixelAt(image, camera, {0.0f, top, 1.1f});
    // DoorColors gets red, blue, green and yellow, and the samples expect red up, blue right and
    // green down.
    const std::uint32_t right = PixelAt(image, camera, {1.1f, top, 0.0f});
    const std::uint32_t down = PixelAt(image, camera, {0.0f, top, -1.1f});
    // The wanted channel must be more than twice another one plus 20: with green at 40, red has to
    // exceed 100. A grey pixel can't pass, since its channels are equal.
    EXPECT_GT(PixelChannel(up, 24), 2 * PixelChannel(up, 16) + 20) << std::hex << up;
    EXPECT_GT(PixelChannel(right, 8), 2 * PixelChannel(right, 24) + 20) << std::hex << right;
    EXPECT_GT(PixelChannel(down, 16), 2 * PixelChannel(down, 24) + 20) << std::hex << down;
    EXPECT_GT(ScreenOf(camera, {1.1f, top, 0.0f}).x, Width() / 2.0f) << "right is on the right";
    EXPECT_GT(ScreenOf(camera, {0.0f, top, 1.1f}).y, ScreenOf(camera, {0.0f, top, -1.1f}).y) << "up is far";

    // The sentence is drawn where its label stands: some bright pixels around that point.
    const glm::vec2 sentence = ScreenOf(camera, cube->instructionText->GetTransform().GetPosition());
    int bright = 0;
    // Samples 61 by 13 points, every second pixel, because a glyph need not cover the exact centre
    // of its label.
    for (int dx = -60; dx <= 60; dx += 2)
        for (int dy = -12; dy <= 12; dy += 2)
        {
            const std::uint32_t pixel =
                image.At(static_cast<int>(sentence.x) + dx, Height() - 1 - static_cast<int>(sentence.y) + dy);
            bright += PixelChannel(pixel, 24) > 180 && PixelChannel(pixel, 16) > 180 && PixelChannel(pixel, 8) > 180 ? 1 : 0;
        }
    EXPECT_GT(bright, 10);

    // Half the time gone: the frame is drawn along one side of the face and not along the other.
    const float frameHalf = GameCubeBuilder::TIMER_SIDE / 2.0f;
    int leftLit = 0;
    int rightLit = 0;
    // The step adds up in floats, so each side gets about 19 samples.
    for (float z = -0.9f; z <= 0.9f; z += 0.1f)
    {
        const auto lit = [](std::uint32_t _pixel)
        { return PixelChannel(_pixel, 24) > 200 && PixelChannel(_pixel, 16) > 200 && PixelChannel(_pixel, 8) > 200; };
        leftLit += lit(PixelAt(image, camera, {-frameHalf, GameCubeBuilder::TOP + 0.015f, z})) ? 1 : 0;
        rightLit += lit(PixelAt(image, camera, {frameHalf, GameCubeBuilder::TOP + 0.015f, z})) ? 1 : 0;
    }
    // Taking the larger and the smaller count leaves open which side empties first; it only
    // demands that one is mostly lit and the other nearly dark.
    EXPECT_GE(std::max(leftLit, rightLit), 8) << "left " << leftLit << " right " << rightLit;
    EXPECT_LE(std::min(leftLit, rightLit), 2) << "left " << leftLit << " right " << rightLit;
}

TEST_F(GameCubeScreen, ALieRoomShowsItsMarkBehindTheSentenceAndAnHonestOneDoesNot)
{
    FixedTokenColors colors(PureTokenColor);
    GameCube* cube = GameCubeBuilder::Build();
    m_application->RunFrames(1);
    cube->InitializeAllRooms(&colors, nullptr);
    const Engine::Camera camera = GameCubeBuilder::DefaultCamera();
    // Beside the words, inside the mark.
    const glm::vec3 beside = cube->liarSprite->GetTransform().GetPosition() + glm::vec3(1.5f, 0.0f, 0.0f);
    // Both rooms go through the same cube, the lying one first, so the honest pass also proves
    // that the mark of the room before it is gone.
    for (const bool lie : {true, false})
    {
        std::vector<Token> rule{Token::up};
        if (lie)
            rule.insert(rule.begin(), Token::lie);
        auto room =
            std::make_shared<RoomDescription>(std::make_shared<RoomRule>(rule), DoorColors(Token::white));
        // The text is hidden before the refresh, so the second pass does not start with the
        // sentence the first one showed.
        cube->HideText(true);
        cube->RefreshRoom(nullptr, &colors, nullptr, room, 0);
        cube->ShowText();
        m_application->RunFrames(20);

        renderer->BeginFrame(Width(), Height());
        renderer->SetCamera(camera);
        Engine::SceneRenderer::Draw(*renderer, camera, loop->GetScenes(), Engine::SceneRenderer::MirrorX());
        Engine::Image image;
        ASSERT_TRUE(renderer->ReadPixels(image));
        const std::uint32_t pixel = PixelAt(image, camera, beside);
        // Red minus blue is near 0 for any grey, whatever its brightness, so the red of the mark
        // is measured without depending on the light.
        const int redness = PixelChannel(pixel, 24) - PixelChannel(pixel, 8);
        if (lie)
            EXPECT_GT(redness, 20) << std::hex << pixel;
        else
            EXPECT_LT(redness, 10) << std::hex << pixel;
    }
}
