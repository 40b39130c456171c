// The game's looks on screen: every shader of the content builds, the backdrop is a gradient along its
// angle with its particles over it, the rewind look turns the scene cold and grey, and a look drawn without
// the terms of its values at zero is the picture of its whole shader.
#include "tests/support/TestSupport.h"
#include "tests/window/WindowFixture.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/runtime/FrameLoop.h"
#include "game/app/BackgroundManager.h"
#include "game/app/RewindFilter.h"
#include "game/levels/settings/GameMaterials.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <glm/gtc/matrix_transform.hpp>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

using namespace Engine;
using Brindell::Zintar2::App::BackgroundManager;

namespace
{
// Channels are plain ints, so sums and differences in the checks can't wrap as bytes would. Sum
// runs from 0 to 765.
struct Rgb
{
    int r, g, b;
    int Sum() const { return r + g + b; }
};

// Unpacks red from the top byte, then green and blue, and drops the lowest byte: 0xFF804020 gives
// 255, 128, 64.
Rgb At(const Image& _image, int _x, int _yFromTop)
{
    const std::uint32_t rgba = _image.At(_x, _yFromTop);
    return {static_cast<int>(rgba >> 24), static_cast<int>((rgba >> 16) & 0xFF),
            static_cast<int>((rgba >> 8) & 0xFF)};
}

// The mean colour of a square of pixels around a point.
Rgb Mean(const Image& _image, int _x, int _y, int _half = 6)
{
    // The default half of 6 covers 13 by 13, so 169 pixels. The square is not clipped at the
    // border, so the point must lie at least _half pixels inside the image.
    long r = 0, g = 0, b = 0, n = 0;
    for (int y = _y - _half; y <= _y + _half; ++y)
        for (int x = _x - _half; x <= _x + _half; ++x)
        {
            const Rgb pixel = At(_image, x, y);
            r += pixel.r;
            g += pixel.g;
            b += pixel.b;
            ++n;
        }
    return {static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n)};
}

// Fixture for drawing looks by hand: it points the resources at the test content and keeps a frame
// loop for the tests that draw whole scenes. Tests may replace the renderer in mid-test to compare
// with one that has no history.
class LookScreen : public WindowFixture
{
  protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be asked for here
        // before the application is used.
        if (IsSkipped())
            return;
        Resources::SetContentDirectory(ZtTest::ContentDir());
        loop = std::make_unique<FrameLoop>(*m_application);
    }
    void TearDown() override
    {
        // The loop was built on the application, so it goes before the base class tears down.
        // After a skipped SetUp it is still null, and reset does nothing.
        loop.reset();
        // The content directory is a static setting that would otherwise carry over into the tests
        // that follow.
        Resources::SetContentDirectory(Resources::DefaultContentDirectory());
        WindowFixture::TearDown();
    }

    // One whole frame: the backdrop when given, then a rounded cube in _onTheCube when given, seen from
    // above and aside; its pixels, read before the frame ends.
    Image CubeFrame(const Material* _backdrop, const Material* _onTheCube)
    {
        Camera camera;
        camera.position = {1.5f, 1.2f, 2.0f};
        camera.LookAt(glm::vec3(0.0f));
        renderer->BeginFrame(Width(), Height());
        renderer->SetCamera(camera);
        if (_backdrop != nullptr)
            renderer->DrawFullScreen(*_backdrop);
        if (_onTheCube != nullptr)
            renderer->DrawMesh(m_cube, *_onTheCube, glm::mat4(1.0f));
        Image image;
        // An ASSERT can't be used in a function that returns a value, so a failed read is recorded
        // and the image is returned anyway.
        EXPECT_TRUE(renderer->ReadPixels(image));
        renderer->EndFrame();
        return image;
    }

    std::unique_ptr<FrameLoop> loop;
    const Mesh m_cube = MeshShapes::RoundedBox(glm::vec3(0.5f), 0.1f, 4);
};
} // namespace

TEST_F(LookScreen, EveryShaderOfTheContentBuilds)
{
    const Mesh cube = MeshShapes::RoundedBox(glm::vec3(0.5f), 0.1f, 4);
    Camera camera;
    camera.LookAt(glm::vec3(0.0f));
    for (const std::string& name : ShaderLibrary::Names())
    {
        // A new capture for each shader ties an error to the name being tried.
        LogCapture log;
        const Material material(name, "Test" + name);
        renderer->BeginFrame(Width(), Height());
        renderer->SetCamera(camera);
        // Each pass the shader may be drawn in.
        renderer->DrawMesh(cube, material, glm::mat4(1.0f));
        renderer->DrawFullScreen(material);
        EXPECT_TRUE(log.Errors().empty())
            << name << ": " << (log.Errors().empty() ? "" : log.Errors().front());
    }
    // The library may list more shaders than the game's materials name, so the count is only a
    // lower bound.
    EXPECT_GE(ShaderLibrary::Names().size(), Brindell::Zintar2::App::GameMaterials::ShaderNames().size());
}

TEST_F(LookScreen, TheBackdropIsAGradientAlongItsAngleWithParticlesOverIt)
{
    BackgroundManager* backdrop = BackgroundManager::Build();
    m_application->RunFrames(1);
    Brindell::Zintar2::Definitions::ColorGradient gradient;
    // Dark red at the start, light blue at the end, at the play angle (towards the upper left).
    gradient.colorKeys = {{0.0f, {0.5f, 0.05f, 0.05f, 1.0f}}, {1.0f, {0.6f, 0.8f, 1.0f, 1.0f}}};
    // No frame runs between these changes and the drawing, so they must take effect at once.
    backdrop->ChangeGradient(gradient, 0.0f, true);
    // With alpha 0 the particles don't show. The gradient is measured alone, and the same picture
    // is later the baseline for the particles.
    backdrop->ChangeParticleColor({1.0f, 1.0f, 1.0f, 0.0f}, 0.0f);
    renderer->BeginFrame(Width(), Height());
    Camera camera;
    // The camera does not clear the colour, so the backdrop itself has to fill the screen.
    camera.clearColor = false;
    renderer->SetCamera(camera);
    SceneRenderer::Draw(*renderer, camera, loop->GetScenes());
    Image image;
    ASSERT_TRUE(renderer->ReadPixels(image));
    // An inset of 10 with the default half of 6 keeps the square at least 3 pixels from the
    // border.
    const Rgb lowerRight = Mean(image, Width() - 10, Height() - 10);
    const Rgb middle = Mean(image, Width() / 2, Height() / 2);
    const Rgb upperLeft = Mean(image, 10, 10);
    EXPECT_GT(lowerRight.r, lowerRight.b) << "the start colour lies at the lower right";
    EXPECT_GT(upperLeft.b, upperLeft.r) << "the end colour lies at the upper left";
    // It blends on the way: the middle lies between the two ends.
    EXPECT_GT(middle.b, lowerRight.b);
    EXPECT_LT(middle.b, upperLeft.b);
    // Along the diagonal the blue only grows.
    int previous = -1;
    // Starting at -1 lets the first step pass with any blue value; from then on each sample is
    // compared with the one before it.
    for (int step = 0; step <= 10; ++step)
    {
        // Step 0 is the lower right and step 10 the upper left. In a window 400 wide, x goes 390,
        // 352 and so on down to 10.
        const int x = Width() - 10 - (Width() - 20) * step / 10;
        const int y = Height() - 10 - (Height() - 20) * step / 10;
        const int blue = Mean(image, x, y, 2).b;
        // A drop of 2 is allowed for rounding: after 120, a value of 118 passes and 117 fails.
        EXPECT_GE(blue, previous - 2) << "step " << step;
        previous = blue;
    }

    // With their tint visible the particles light up part of the screen.
    backdrop->ChangeParticleColor({1.0f, 1.0f, 1.0f, 1.0f}, 0.0f);
    renderer->BeginFrame(Width(), Height());
    renderer->SetCamera(camera);
    SceneRenderer::Draw(*renderer, camera, loop->GetScenes());
    Image withParticles;
    ASSERT_TRUE(renderer->ReadPixels(withParticles));
    int brighter = 0;
    // Looks at every second pixel in both directions and counts those whose three channels
    // together gained more than 30, so small differences don't count as particles.
    for (int y = 0; y < Height(); y += 2)
        for (int x = 0; x < Width(); x += 2)
            brighter += At(withParticles, x, y).Sum() > At(image, x, y).Sum() + 30 ? 1 : 0;
    EXPECT_GT(brighter, 20);
}

TEST_F(LookScreen, TheRewindTurnsTheSceneColdAndGreyAndWeightZeroLeavesItAlone)
{
    const Mesh cube = MeshShapes::RoundedBox(glm::vec3(0.6f), 0.1f, 4);
    Material warm(ShaderKind::Lit, "Warm");
    warm.SetColor("_BaseColor", {1.0f, 0.55f, 0.1f, 1.0f});
    Camera camera;
    camera.position = {1.5f, 1.2f, 2.0f};
    camera.LookAt(glm::vec3(0.0f));
    camera.backgroundColor = {0.9f, 0.3f, 0.2f, 1.0f};
    const auto frame = [&](float _weight)
    {
        renderer->BeginFrame(Width(), Height());
        renderer->SetCamera(camera);
        // Begin reports whether it took the frame over, and End runs only when it did, so the two
        // stay paired for every weight.
        const bool filtered = Brindell::Zintar2::App::RewindFilter::Begin(*renderer, camera, _weight);
        renderer->DrawMesh(cube, warm, glm::mat4(1.0f));
        if (filtered)
            Brindell::Zintar2::App::RewindFilter::End(*renderer, _weight);
        Image image;
        EXPECT_TRUE(renderer->ReadPixels(image));
        return image;
    };
    const Image plain = frame(0.0f);
    const Image rewound = frame(1.0f);
    // Drawn after the rewound frame, this must match the first picture byte for byte, which shows
    // that the filter leaves nothing behind in the renderer.
    EXPECT_EQ(frame(0.0f).Pixels(), plain.Pixels());
    // A half of 20 averages 41 by 41 pixels around the centre, where the cube stands.
    const Rgb before = Mean(plain, Width() / 2, Height() / 2, 20);
    const Rgb after = Mean(rewound, Width() / 2, Height() / 2, 20);
    EXPECT_GT(before.r, before.b);
    EXPECT_GT(after.b, after.r) << "the rewind look is blue";
    // The corner shows only the background, so the filter is checked there as well as on the mesh.
    const Rgb backgroundBefore = Mean(plain, 20, 20);
    const Rgb backgroundAfter = Mean(rewound, 20, 20);
    EXPECT_GT(backgroundAfter.b, backgroundAfter.r);
    EXPECT_LT(backgroundAfter.r, backgroundBefore.r);
}

TEST_F(LookScreen, AStillBackdropKeptAcrossFramesIsThePictureItsShaderDrawsAndAChangedOneIsShadedAnew)
{
    Material backdrop("Gradient", "StillBackdrop");
    backdrop.SetColor("_StartColor", {0.5f, 0.05f, 0.05f, 1.0f});
    backdrop.SetColor("_EndColor", {0.6f, 0.8f, 1.0f, 1.0f});
    backdrop.SetFloat("_EndPercent", 1.0f);
    backdrop.SetFloat("_Angle", 135.0f);
    const Mesh cube = MeshShapes::RoundedBox(glm::vec3(0.5f), 0.1f, 4);
    Material white(ShaderKind::Unlit, "White");
    Camera camera;
    camera.position = {1.5f, 1.2f, 2.0f};
    camera.LookAt(glm::vec3(0.0f));
    // The backdrop, then a cube over part of it: the cube must find the depth cleared every frame.
    const auto frame = [&](float _cubeDistance)
    {
        renderer->BeginFrame(Width(), Height());
        renderer->SetCamera(camera);
        renderer->DrawFullScreen(backdrop);
        // The camera looks at the origin, so this moves the cube straight away from it and it
        // stays in the middle of the picture. At 0.3 its centre goes from about 2.77 to 3.07 units
        // from the camera, and depth left over from the nearer cube would hide it.
        const glm::vec3 away = -glm::normalize(camera.position) * _cubeDistance;
        renderer->DrawMesh(cube, white, glm::translate(glm::mat4(1.0f), away));
        Image image;
        EXPECT_TRUE(renderer->ReadPixels(image));
        return image;
    };
    // This first frame is the reference for all repeats, taken before the renderer has seen this
    // backdrop twice.
    const Image shaded = frame(0.0f);
    // Drawn alike twice, then copied back in the frames after: every byte as the shader drew it.
    for (int repeat = 0; repeat < 3; ++repeat)
        EXPECT_EQ(frame(0.0f).Pixels(), shaded.Pixels()) << "frame " << repeat + 2;
    // A cube further back than the last frame's is still drawn: the copied picture left the depth cleared.
    EXPECT_EQ(At(frame(0.3f), Width() / 2, Height() / 2).Sum(), 3 * 255);

    // New colours: the picture follows at once, is then kept again, and a drawing of the same values by a
    // renderer that never kept one agrees with it.
    backdrop.SetColor("_StartColor", {0.1f, 0.6f, 0.2f, 1.0f});
    const Image changed = frame(0.0f);
    // Without this check the repeats below would also pass if the old picture were still being
    // shown.
    EXPECT_NE(changed.Pixels(), shaded.Pixels());
    for (int repeat = 0; repeat < 3; ++repeat)
        EXPECT_EQ(frame(0.0f).Pixels(), changed.Pixels()) << "frame " << repeat + 2 << " after the change";
    // The lambda holds the fixture by reference, so its next call already draws with the new
    // renderer.
    renderer = Renderer::Create(*m_backend);
    EXPECT_EQ(frame(0.0f).Pixels(), changed.Pixels());
}

TEST_F(LookScreen, AShaderFirstDrawnAfterTheCompilerWasLetGoDrawsAsAFreshRendererDrawsIt)
{
    Material backdrop("Gradient", "Backdrop");
    backdrop.SetColor("_StartColor", {0.5f, 0.05f, 0.05f, 1.0f});
    backdrop.SetColor("_EndColor", {0.6f, 0.8f, 1.0f, 1.0f});
    backdrop.SetFloat("_EndPercent", 1.0f);
    const auto frame = [&](const Material* _onTheCube) { return CubeFrame(&backdrop, _onTheCube); };
    // Builds the backdrop's shader first, so the quiet frames that follow ask for no new build.
    frame(nullptr);
    // Long enough without a build for the compiler to rest, then two shaders it never built.
    for (int quiet = 0; quiet <= GlRenderer::COMPILER_REST_FRAMES; ++quiet)
        frame(nullptr);
    // Capturing starts after the quiet frames, so the errors belong to the two late shaders.
    LogCapture log;
    const Material portal("Portal", "LatePortal");
    const Image late = frame(&portal);
    const Material character("Character", "LateCharacter");
    const Image later = frame(&character);
    EXPECT_TRUE(log.Errors().empty()) << (log.Errors().empty() ? "" : log.Errors().front());

    // The fresh renderer builds the same shaders without a pause before them; equal pixels show
    // that the pause changed nothing.
    renderer = Renderer::Create(*m_backend);
    EXPECT_EQ(frame(&portal).Pixels(), late.Pixels());
    EXPECT_EQ(frame(&character).Pixels(), later.Pixels());
    // Two shaders that both fell back to the same picture would satisfy the comparisons above, so
    // the pictures must also differ.
    EXPECT_NE(late.Pixels(), later.Pixels());
}

// Each game look drawn by its shader's build without the terms of its values at zero gives the very pixels
// of the whole shader (a copy of it with its switches renamed, so that none is ever left out).
TEST_F(LookScreen, EveryLookDrawnWithoutTheTermsOfItsValuesAtZeroIsThePictureOfItsWholeShader)
{
    using Brindell::Zintar2::App::GameMaterials;
    // A temporary content directory stands in for the real one: everything except the shaders is
    // linked, and the shaders are copied so that new files can be put beside them without touching
    // the originals.
    ZtTest::TempDir content;
    for (const auto& entry : std::filesystem::directory_iterator(ZtTest::ContentDir()))
        if (entry.path().filename() != "shaders")
            std::filesystem::create_directory_symlink(entry.path(), content.Path() / entry.path().filename());
    const std::filesystem::path shaders = content.Path() / "shaders";
    std::filesystem::copy(ZtTest::ContentDir() / "shaders", shaders);
    std::vector<std::string> switched;
    // Walks the original directory and not the copy, because the loop adds files to the copy.
    for (const auto& entry : std::filesystem::directory_iterator(ZtTest::ContentDir() / "shaders"))
    {
        std::ifstream file(entry.path());
        std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // Remembers the fragment shaders that have switches, by their name without extension; each
        // look below must use one of them.
        if (entry.path().extension() == ".frag" && text.find("ZERO_") != std::string::npos)
            switched.push_back(entry.path().stem().string());
        // Both words are five characters long and the new one holds no match, so searching again
        // from the same place moves on and ends.
        for (std::size_t at = text.find("ZERO_"); at != std::string::npos; at = text.find("ZERO_", at))
            text.replace(at, 5, "KEPT_");
        // Every file gets a twin, so Portal.frag becomes PortalWhole.frag and a file of another
        // stage keeps a matching name. The stream is a temporary that closes at the end of the
        // statement, so the text is on disk before a shader is loaded.
        std::ofstream(shaders / (entry.path().stem().string() + "Whole" + entry.path().extension().string()))
            << text;
    }
    EXPECT_GE(switched.size(), 4u) << "the cube, character, door and halo shaders leave terms out";
    Resources::SetContentDirectory(content.Path());

    // A block sets values over a material for one draw, so one material gives several looks:
    // CubeStone is drawn without a block, with a blend of 1 and with a blend of 0.4. Each puts a
    // different set of values at zero.
    MaterialPropertyBlock locked;
    locked.SetFloat("_BlendFactor", 1.0f);
    MaterialPropertyBlock fading;
    fading.SetFloat("_BlendFactor", 0.4f);
    MaterialPropertyBlock rainbowRoom;
    rainbowRoom.SetColor("_BaseColor", {0.9f, 0.3f, 0.4f, 1.0f});
    rainbowRoom.SetFloat("_RainbowFactor", 1.0f);
    MaterialPropertyBlock room;
    room.SetColor("_BaseColor", {0.2f, 0.7f, 0.4f, 1.0f});
    MaterialPropertyBlock glowing;
    glowing.SetColor("_EmissionColor", {0.3f, 0.1f, 0.0f, 1.0f});
    // The entries only refer to the materials and blocks, so the blocks declared above must live
    // as long as the table.
    const struct
    {
        const char* what;
        const Material& material;
        const MaterialPropertyBlock* block;
    } looks[] = {
        {"stone", *GameMaterials::Cube("CubeStone"), nullptr},
        {"glass", *GameMaterials::Cube("CubeGlass"), nullptr},
        {"gold", *GameMaterials::Cube("CubeGold"), nullptr},
        {"neon", *GameMaterials::Cube("CubeNeon"), nullptr},
        {"locked stone", *GameMaterials::Cube("CubeStone"), &locked},
        {"stone fading in", *GameMaterials::Cube("CubeStone"), &fading},
        {"character", *GameMaterials::Character("CharacterExplorer"), nullptr},
        {"glowing character", *GameMaterials::Character("CharacterExplorer"), &glowing},
        {"locked character", *GameMaterials::Character("CharacterExplorer"), &locked},
        {"door", *GameMaterials::Portal(false), &room},
        {"rainbow door", *GameMaterials::Portal(false), &rainbowRoom},
        {"colour-blind door", *GameMaterials::Portal(true), &room},
        {"halo", *GameMaterials::Halo(false), &room},
        {"rainbow halo", *GameMaterials::Halo(true), &rainbowRoom},
    };
    const Mesh shape = MeshShapes::RoundedBox(glm::vec3(0.6f), 0.12f, 8);
    Camera camera;
    camera.position = {0.4f, 1.6f, 1.7f};
    camera.LookAt(glm::vec3(0.0f));
    camera.backgroundColor = {0.3f, 0.1f, 0.15f, 1.0f};
    DirectionalLight light;
    light.direction = {-0.4f, -1.0f, -0.6f};
    const glm::mat4 turned = glm::rotate(glm::mat4(1.0f), 0.5f, glm::vec3(0.2f, 1.0f, 0.1f));
    const auto draw = [&](const Material& _material, const MaterialPropertyBlock* _block)
    {
        renderer->BeginFrame(Width(), Height());
        renderer->SetCamera(camera);
        renderer->SetLight(light);
        renderer->DrawMesh(shape, _material, turned, _block);
        Image image;
        EXPECT_TRUE(renderer->ReadPixels(image));
        return image;
    };
    for (const auto& look : looks)
    {
        // For a shader without switches, both drawings would run the same code and the comparison
        // would prove nothing.
        ASSERT_NE(std::find(switched.begin(), switched.end(), look.material.ShaderName()), switched.end())
            << look.what;
        Material whole(look.material.ShaderName() + "Whole", look.material.Name() + "Whole");
        // Assigning through the base class copies only the property values and leaves the "Whole"
        // shader name in place. The drawing flags are not part of that base, so they follow one by
        // one; a missing one could change the picture for a reason unrelated to the switches.
        static_cast<MaterialPropertyBlock&>(whole) = look.material;
        whole.transparent = look.material.transparent;
        whole.doubleSided = look.material.doubleSided;
        whole.blend = look.material.blend;
        const Image left = draw(look.material, look.block);
        const Image kept = draw(whole, look.block);
        EXPECT_EQ(left.Pixels(), kept.Pixels()) << look.what;
        // Two equal pictures could also come from both being drawn as a plain shape, so the look
        // must differ from an unlit one.
        EXPECT_NE(left.Pixels(), draw(Material(ShaderKind::Unlit, "Plain"), nullptr).Pixels())
            << look.what << " is drawn";
    }
    // The directory is put back before the temporary one goes out of scope. If an ASSERT leaves
    // the test early, TearDown does it.
    Resources::SetContentDirectory(Resources::DefaultContentDirectory());
}

TEST_F(LookScreen, AShaderOnlyItsVariantsDrewIsBuiltAgainWhenDrawnWholeAndDrawsAsAFreshRendererDoes)
{
    const Material& stone = *Brindell::Zintar2::App::GameMaterials::Cube("CubeStone");
    // Every value a term of the cube's shader hangs on away from zero: the whole shader draws it.
    MaterialPropertyBlock whole;
    // The plain frame is drawn first without this block, so the shader is first met with these
    // values as the material has them, and only then with both away from zero.
    whole.SetColor("_EmissionColor", {0.3f, 0.1f, 0.0f, 1.0f});
    whole.SetFloat("_BlendFactor", 0.4f);
    const Mesh shape = MeshShapes::RoundedBox(glm::vec3(0.6f), 0.12f, 8);
    Camera camera;
    camera.position = {0.4f, 1.6f, 1.7f};
    camera.LookAt(glm::vec3(0.0f));
    const auto frame = [&](const MaterialPropertyBlock* _block)
    {
        renderer->BeginFrame(Width(), Height());
        renderer->SetCamera(camera);
        renderer->DrawMesh(shape, stone, glm::mat4(1.0f), _block);
        Image image;
        EXPECT_TRUE(renderer->ReadPixels(image));
        renderer->EndFrame();
        return image;
    };
    LogCapture log;
    const Image plain = frame(nullptr);
    const Image glowing = frame(&whole);
    // Going back and forth checks that drawing the whole shader does not disturb the earlier
    // picture, nor the other way round.
    EXPECT_EQ(frame(nullptr).Pixels(), plain.Pixels());
    EXPECT_EQ(frame(&whole).Pixels(), glowing.Pixels());
    EXPECT_TRUE(log.Errors().empty()) << (log.Errors().empty() ? "" : log.Errors().front());

    // The fresh renderer draws the two in reverse order, the whole one first, so the result must
    // not depend on which was built before the other.
    renderer = Renderer::Create(*m_backend);
    EXPECT_EQ(frame(&whole).Pixels(), glowing.Pixels());
    EXPECT_EQ(frame(nullptr).Pixels(), plain.Pixels());
    // Shows that the block has a visible effect; without it, the equalities above could hold with
    // the values ignored.
    EXPECT_NE(plain.Pixels(), glowing.Pixels());
}
