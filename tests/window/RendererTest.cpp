#include "tests/support/TestSupport.h"
#include "tests/window/WindowFixture.h"

#include <glm/gtc/matrix_transform.hpp>
#include <set>

using namespace Engine;

namespace
{
int Red(std::uint32_t _rgba)
{
    return static_cast<int>(_rgba >> 24);
}
int Green(std::uint32_t _rgba)
{
    return static_cast<int>((_rgba >> 16) & 0xFF);
}
int Blue(std::uint32_t _rgba)
{
    return static_cast<int>((_rgba >> 8) & 0xFF);
}

// Looks straight at the XY plane, two units tall, on black.
Camera FlatCamera()
{
    Camera camera;
    camera.orthographic = true;
    camera.orthographicSize = 1.0f;
    camera.backgroundColor = Color::Black();
    return camera;
}

Camera CubeCamera()
{
    Camera camera;
    camera.position = {2.5f, 2.0f, 3.0f};
    camera.LookAt({0.0f, 0.0f, 0.0f});
    camera.backgroundColor = Color::Black();
    return camera;
}
} // namespace

using RenderedFrame = WindowFixture;

TEST_F(RenderedFrame, LitCubeFacesDifferInBrightnessAndTheBackgroundStaysClear)
{
    const Mesh cube = Mesh::Cube(1.5f);
    Material material(ShaderKind::Lit, "CubeMaterial");
    material.SetColor("_BaseColor", Color{0.2f, 0.6f, 1.0f, 1.0f});
    renderer->BeginFrame(Width(), Height());
    renderer->SetCamera(CubeCamera());
    DirectionalLight light;
    light.direction = {-1.0f, -0.5f, -0.2f};
    renderer->SetLight(light);
    renderer->DrawMesh(cube, material, glm::mat4(1.0f));

    Image image;
    ASSERT_TRUE(renderer->ReadPixels(image));
    ASSERT_EQ(image.Width(), Width());
    EXPECT_EQ(image.At(2, 2) >> 8, 0u) << "the corner is background";
    // The cube covers the centre; its lit side faces +X (right of centre on screen).
    const std::uint32_t centre = image.At(Width() / 2, Height() / 2);
    EXPECT_GT(Blue(centre), 0);
    std::set<int> shades;
    for (int x = Width() / 3; x < 2 * Width() / 3; x += 4)
        shades.insert(Blue(image.At(x, Height() / 2 + 20)) / 16);
    EXPECT_GE(shades.size(), 2u) << "two faces at different angles to the light";

    ZtTest::TempDir folder;
    const auto path = (folder.Path() / "cube.png").string();
    ASSERT_TRUE(renderer->SaveScreenshot(path));
    Image loaded;
    ASSERT_TRUE(Image::LoadPng(path, loaded));
    EXPECT_EQ(loaded.At(Width() / 2, Height() / 2) | 0xFF, centre | 0xFF);
}

TEST_F(RenderedFrame, PerObjectValuesOverrideTheSharedMaterialOnlyForThatDraw)
{
    const Mesh quad = Mesh::Quad(2.0f, 2.0f);
    Material shared(ShaderKind::Unlit, "Door");
    shared.SetColor("_BaseColor", Color{1.0f, 0.0f, 0.0f, 1.0f});
    MaterialPropertyBlock green;
    green.SetColor("_BaseColor", Color{0.0f, 1.0f, 0.0f, 1.0f});
    const Camera camera = FlatCamera();
    renderer->BeginFrame(Width(), Height());
    renderer->SetCamera(camera);
    renderer->DrawMesh(quad, shared, glm::translate(glm::mat4(1.0f), {-1.0f, 0.0f, 0.0f}));
    renderer->DrawMesh(quad, shared, glm::translate(glm::mat4(1.0f), {1.0f, 0.0f, 0.0f}), &green);
    Image image;
    ASSERT_TRUE(renderer->ReadPixels(image));
    const std::uint32_t left = image.At(Width() / 2 - 20, Height() / 2);
    const std::uint32_t right = image.At(Width() / 2 + 20, Height() / 2);
    EXPECT_EQ(Red(left), 255);
    EXPECT_EQ(Green(left), 0);
    EXPECT_EQ(Red(right), 0);
    EXPECT_EQ(Green(right), 255);
    EXPECT_EQ(shared.GetColor("_BaseColor"), (Color{1.0f, 0.0f, 0.0f, 1.0f}));
}

TEST_F(RenderedFrame, ProgressHidesThePartOfTheFrameBeyondIt)
{
    const Mesh quad = Mesh::Quad(2.0f, 2.0f);
    Material timer(ShaderKind::Unlit, "Timer");
    timer.SetFloat("_Progress", 0.5f);
    const Camera camera = FlatCamera();
    renderer->BeginFrame(Width(), Height());
    renderer->SetCamera(camera);
    renderer->DrawMesh(quad, timer, glm::mat4(1.0f));
    Image image;
    ASSERT_TRUE(renderer->ReadPixels(image));
    EXPECT_EQ(Red(image.At(Width() / 2 - 20, Height() / 2)), 255);
    EXPECT_EQ(Red(image.At(Width() / 2 + 20, Height() / 2)), 0);
}

TEST_F(RenderedFrame, RenderTextureIsATextureForTheNextDraw)
{
    RenderTexture target(64, 64);
    Camera inner;
    inner.backgroundColor = Color{0.0f, 0.0f, 1.0f, 1.0f};
    renderer->BeginFrame(Width(), Height());
    renderer->SetTarget(&target);
    renderer->SetCamera(inner);
    Image inside;
    ASSERT_TRUE(renderer->ReadPixels(inside));
    EXPECT_EQ(inside.Width(), 64);
    EXPECT_EQ(Blue(inside.At(10, 10)), 255);

    renderer->SetTarget(nullptr);
    Camera outer;
    outer.backgroundColor = Color::Black();
    renderer->SetCamera(outer);
    UiDrawList canvas;
    canvas.AddRect({0.0f, 0.0f}, {100.0f, 100.0f}, Color::White(), target.ColorTexture());
    renderer->DrawUi(canvas);
    Image image;
    ASSERT_TRUE(renderer->ReadPixels(image));
    EXPECT_EQ(Blue(image.At(50, Height() - 50)), 255);
    EXPECT_EQ(Blue(image.At(150, Height() - 50)), 0);
}

TEST_F(RenderedFrame, LineRibbonCoversItsPathAtItsWidth)
{
    const Camera camera = FlatCamera();
    LineRenderer line;
    line.points = {{-0.8f, 0.0f, 0.0f}, {0.8f, 0.0f, 0.0f}};
    line.width = 0.2f;
    line.widthMultiplier = 0.5f;
    Material material(ShaderKind::Unlit, "Line");
    material.doubleSided = true;
    renderer->BeginFrame(Width(), Height());
    renderer->SetCamera(camera);
    renderer->DrawLine(line, material);
    Image image;
    ASSERT_TRUE(renderer->ReadPixels(image));
    const int pixelsPerUnit = Height() / 2;
    EXPECT_EQ(Red(image.At(Width() / 2, Height() / 2)), 255);
    EXPECT_EQ(Red(image.At(Width() / 2, Height() / 2 - pixelsPerUnit * 8 / 100)), 0) << "0.05 half-width";
    ASSERT_EQ(renderer->Records().size(), 1u);
    EXPECT_EQ(renderer->Records()[0].kind, DrawKind::Line);
}

TEST_F(RenderedFrame, ClearsWaitingForADrawKeepTheLastCamerasColourAndDepth)
{
    Camera red;
    red.backgroundColor = Color{1.0f, 0.0f, 0.0f, 1.0f};
    Camera green;
    green.backgroundColor = Color{0.0f, 1.0f, 0.0f, 1.0f};
    renderer->BeginFrame(Width(), Height());
    renderer->SetCamera(red);
    renderer->SetCamera(green);
    Image image;
    ASSERT_TRUE(renderer->ReadPixels(image));
    EXPECT_EQ(Red(image.At(5, 5)), 0);
    EXPECT_EQ(Green(image.At(5, 5)), 255);

    // A cube drawn after a second camera's clear is not hidden by the depth the first one left.
    Camera cube = CubeCamera();
    renderer->BeginFrame(Width(), Height());
    renderer->SetCamera(cube);
    Material material(ShaderKind::Unlit, "White");
    renderer->DrawMesh(Mesh::Cube(1.0f), material, glm::mat4(1.0f));
    renderer->SetCamera(cube);
    renderer->DrawMesh(Mesh::Cube(1.0f), material, glm::translate(glm::mat4(1.0f), {0.0f, 0.0f, -0.5f}));
    ASSERT_TRUE(renderer->ReadPixels(image));
    EXPECT_EQ(Red(image.At(Width() / 2, Height() / 2)), 255);
}

TEST_F(RenderedFrame, ALineThatMovesIsDrawnWhereItIsNowAndAStillOneWhereItStays)
{
    const Camera camera = FlatCamera();
    Material material(ShaderKind::Unlit, "Line");
    material.doubleSided = true;
    LineRenderer line;
    line.width = 0.1f;
    const auto draw = [&](float _y)
    {
        line.points = {{-0.8f, _y, 0.0f}, {0.8f, _y, 0.0f}};
        renderer->BeginFrame(Width(), Height());
        renderer->SetCamera(camera);
        renderer->DrawLine(line, material);
        Image image;
        EXPECT_TRUE(renderer->ReadPixels(image));
        return image;
    };
    const int pixelsPerUnit = Height() / 2;
    const int up = Height() / 2 - pixelsPerUnit / 2;
    for (const float y : {0.0f, 0.0f, 0.5f, 0.5f, 0.0f})
    {
        const Image image = draw(y);
        EXPECT_EQ(Red(image.At(Width() / 2, Height() / 2)), y == 0.0f ? 255 : 0) << "at " << y;
        EXPECT_EQ(Red(image.At(Width() / 2, up)), y == 0.5f ? 255 : 0) << "at " << y;
    }
}
