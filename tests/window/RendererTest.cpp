#include "tests/support/TestSupport.h"
#include "tests/window/WindowFixture.h"

#include "engine/assets/Resources.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <iterator>
#include <optional>
#include <set>
#include <utility>
#include <vector>

using namespace Engine;

namespace
{
int RedOf(std::uint32_t _rgba)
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
    EXPECT_EQ(RedOf(left), 255);
    EXPECT_EQ(Green(left), 0);
    EXPECT_EQ(RedOf(right), 0);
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
    EXPECT_EQ(RedOf(image.At(Width() / 2 - 20, Height() / 2)), 255);
    EXPECT_EQ(RedOf(image.At(Width() / 2 + 20, Height() / 2)), 0);
}

TEST_F(RenderedFrame, AFullProgressShowsTheWholeMeshEvenWhereItsCoordinatesPassOne)
{
    // The edge of a mesh may interpolate its u a hair past one; a full bar keeps those pixels.
    Mesh quad = Mesh::Quad(2.0f, 2.0f);
    std::vector<Vertex> vertices = quad.Vertices();
    for (Vertex& vertex : vertices)
        vertex.uv.x *= 1.2f;
    quad.Set(vertices, quad.Indices());
    const Camera camera = FlatCamera();
    const std::optional<float> none;
    for (const std::optional<float> progress : {none, std::optional<float>(1.0f)})
    {
        Material shown(ShaderKind::Unlit, "Timer");
        if (progress)
            shown.SetFloat("_Progress", *progress);
        renderer->BeginFrame(Width(), Height());
        renderer->SetCamera(camera);
        renderer->DrawMesh(quad, shown, glm::mat4(1.0f));
        Image image;
        ASSERT_TRUE(renderer->ReadPixels(image));
        // u is 1.02 at 0.7 of the way to the right edge, 1.14 at 0.9.
        for (const float x : {-0.5f, 0.7f, 0.9f})
            EXPECT_EQ(RedOf(image.At(Width() / 2 + static_cast<int>(x * Height() / 2), Height() / 2)), 255)
                << "at " << x << ", progress set: " << progress.has_value();
    }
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

// A render texture larger than the driver can make holds none of what is drawn into it: reading it back
// fails instead of giving a picture of whatever the window held.
TEST_F(RenderedFrame, ARenderTextureTooLargeToMakeHasNoPixelsToRead)
{
    RenderTexture target(100000, 2);
    renderer->BeginFrame(Width(), Height());
    renderer->SetTarget(&target);
    renderer->SetCamera(FlatCamera());
    Image inside;
    EXPECT_FALSE(renderer->ReadPixels(inside));
    renderer->SetTarget(nullptr);
    Image window;
    EXPECT_TRUE(renderer->ReadPixels(window)) << "the window is still there";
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
    EXPECT_EQ(RedOf(image.At(Width() / 2, Height() / 2)), 255);
    EXPECT_EQ(RedOf(image.At(Width() / 2, Height() / 2 - pixelsPerUnit * 8 / 100)), 0) << "0.05 half-width";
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
    EXPECT_EQ(RedOf(image.At(5, 5)), 0);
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
    EXPECT_EQ(RedOf(image.At(Width() / 2, Height() / 2)), 255);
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
        EXPECT_EQ(RedOf(image.At(Width() / 2, Height() / 2)), y == 0.0f ? 255 : 0) << "at " << y;
        EXPECT_EQ(RedOf(image.At(Width() / 2, up)), y == 0.5f ? 255 : 0) << "at " << y;
    }
}

// Draws wholly beyond a side of the view are left out; what touches the view, or surrounds the camera,
// is drawn, and a mesh whose vertices change is judged by where they are now.
TEST_F(RenderedFrame, OnlyDrawsWhollyBeyondASideOfTheViewAreLeftOut)
{
    const Camera camera = FlatCamera();
    const float halfWidth = static_cast<float>(Width()) / static_cast<float>(Height());
    const float pixel = 2.0f / static_cast<float>(Height());
    Material material(ShaderKind::Unlit, "Red");
    material.SetColor("_BaseColor", Color{1.0f, 0.0f, 0.0f, 1.0f});
    const Mesh quad = Mesh::Quad(0.5f, 0.5f);
    Mesh moving = Mesh::Quad(0.5f, 0.5f);
    moving.dynamic = true;
    const auto frame = [&](const std::function<void()>& _draws)
    {
        renderer->BeginFrame(Width(), Height());
        renderer->SetCamera(camera);
        _draws();
        Image image;
        EXPECT_TRUE(renderer->ReadPixels(image));
        return image;
    };

    // Its right edge three pixels into the view, the rest beyond its left side.
    Image image = frame(
        [&]
        {
            renderer->DrawMesh(
                quad, material,
                glm::translate(glm::mat4(1.0f), {-halfWidth - 0.25f + 3.0f * pixel, 0.0f, 0.0f}));
            renderer->DrawMesh(quad, material,
                               glm::translate(glm::mat4(1.0f), {halfWidth + 0.3f, 0.0f, 0.0f}));
        });
    EXPECT_EQ(RedOf(image.At(0, Height() / 2)), 255) << "a quad touching the left side is drawn";
    EXPECT_EQ(RedOf(image.At(Width() - 1, Height() / 2)), 0);
    EXPECT_EQ(renderer->Records().size(), 2u) << "both draws are still recorded";

    // The same mesh beyond the view, then with its vertices moved into it.
    std::vector<Vertex> vertices = moving.Vertices();
    for (Vertex& vertex : vertices)
        vertex.position.x += halfWidth + 1.0f;
    moving.Set(vertices, moving.Indices());
    image = frame([&] { renderer->DrawMesh(moving, material, glm::mat4(1.0f)); });
    EXPECT_EQ(RedOf(image.At(Width() / 2, Height() / 2)), 0);
    for (Vertex& vertex : vertices)
        vertex.position.x -= halfWidth + 1.0f;
    moving.Set(vertices, moving.Indices());
    image = frame([&] { renderer->DrawMesh(moving, material, glm::mat4(1.0f)); });
    EXPECT_EQ(RedOf(image.At(Width() / 2, Height() / 2)), 255) << "moved back into the view";

    // A quad scaled to nothing (hidden between uses) covers no pixel: it is left out, never even sent to
    // the card, and still recorded.
    const Mesh hidden = Mesh::Quad(0.5f, 0.5f);
    image =
        frame([&] { renderer->DrawMesh(hidden, material, glm::scale(glm::mat4(1.0f), glm::vec3(0.0f))); });
    EXPECT_EQ(hidden.gpu.resource, nullptr);
    EXPECT_EQ(renderer->Records().size(), 1u);
    image = frame(
        [&]
        { renderer->DrawMesh(hidden, material, glm::scale(glm::mat4(1.0f), glm::vec3(0.0f, 1.0f, 0.0f))); });
    EXPECT_NE(hidden.gpu.resource, nullptr) << "flattened, not shrunk to a point: drawn as ever";

    // A box around the camera has corners behind it and beyond every side: it is drawn.
    Camera inside = CubeCamera();
    inside.position = {0.0f, 0.0f, 0.0f};
    inside.LookAt({0.0f, 0.0f, -1.0f});
    Material walls(ShaderKind::Unlit, "Walls");
    walls.doubleSided = true;
    walls.SetColor("_BaseColor", Color{1.0f, 0.0f, 0.0f, 1.0f});
    renderer->BeginFrame(Width(), Height());
    renderer->SetCamera(inside);
    renderer->DrawMesh(Mesh::Cube(4.0f), walls, glm::mat4(1.0f));
    ASSERT_TRUE(renderer->ReadPixels(image));
    EXPECT_EQ(RedOf(image.At(Width() / 2, Height() / 2)), 255);
    EXPECT_EQ(RedOf(image.At(2, 2)), 255);
}

// Meshes and canvas lists that change from frame to frame reuse their buffers: each frame shows what it
// sent, neither less nor what an earlier, larger frame left.
TEST_F(RenderedFrame, BuffersThatShrinkAndGrowDrawTheirCurrentContentsOnly)
{
    const Camera camera = FlatCamera();
    Material material(ShaderKind::Unlit, "Red");
    material.SetColor("_BaseColor", Color{1.0f, 0.0f, 0.0f, 1.0f});
    material.doubleSided = true;
    const Mesh single = Mesh::Quad(0.5f, 0.5f);
    const auto squares = [&](int _count)
    {
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
        for (int i = 0; i < _count; ++i)
        {
            const float x = -1.0f + static_cast<float>(i);
            const auto first = static_cast<std::uint32_t>(vertices.size());
            for (Vertex corner : single.Vertices())
            {
                corner.position.x += x;
                vertices.push_back(corner);
            }
            for (const std::uint32_t index : single.Indices())
                indices.push_back(first + index);
        }
        return std::make_pair(vertices, indices);
    };
    const int pixelsPerUnit = Height() / 2;
    const auto column = [&](int _square) { return Width() / 2 + (_square - 1) * pixelsPerUnit; };
    Mesh changing;
    changing.dynamic = true;
    for (const int count : {3, 1, 2, 3})
    {
        auto [vertices, indices] = squares(count);
        changing.Set(vertices, indices);
        UiDrawList list;
        for (int i = 0; i < count; ++i)
            list.AddRect({static_cast<float>(10 + 30 * i), 10.0f}, {static_cast<float>(30 + 30 * i), 30.0f},
                         Color{0.0f, 1.0f, 0.0f, 1.0f});
        renderer->BeginFrame(Width(), Height());
        renderer->SetCamera(camera);
        renderer->DrawMesh(changing, material, glm::mat4(1.0f));
        renderer->DrawUi(list);
        Image image;
        ASSERT_TRUE(renderer->ReadPixels(image));
        for (int square = 0; square < 3; ++square)
        {
            EXPECT_EQ(RedOf(image.At(column(square), Height() / 2)), square < count ? 255 : 0)
                << count << " squares, square " << square;
            EXPECT_EQ(Green(image.At(20 + 30 * square, Height() - 20)), square < count ? 255 : 0)
                << count << " rects, rect " << square;
        }
    }
}

TEST_F(RenderedFrame, APictureThatCanBeReadAgainLetsGoOfItsPixelsOnceSentAndIsReadAgainForANewContext)
{
    const std::vector<std::uint8_t> green = {0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255};
    auto texture = std::make_shared<Texture>(2, 2, TextureFormat::Rgba8);
    texture->EditPixels() = green;
    int reads = 0;
    texture->SetReread(
        [&](std::vector<std::uint8_t>& _pixels)
        {
            ++reads;
            _pixels = green;
            return true;
        });
    const auto draw = [&]
    {
        renderer->BeginFrame(Width(), Height());
        Camera camera;
        camera.backgroundColor = Color::Black();
        renderer->SetCamera(camera);
        UiDrawList canvas;
        canvas.AddRect({0.0f, 0.0f}, {100.0f, 100.0f}, Color::White(), texture);
        renderer->DrawUi(canvas);
        Image image;
        EXPECT_TRUE(renderer->ReadPixels(image));
        return Green(image.At(50, Height() - 50));
    };
    EXPECT_EQ(draw(), 255);
    EXPECT_TRUE(texture->PixelsLetGo());
    EXPECT_EQ(reads, 0);
    // A new window and context: the picture is sent again, read from where it came from.
    Open(640, 360);
    EXPECT_EQ(draw(), 255);
    EXPECT_EQ(reads, 1);
    EXPECT_TRUE(texture->PixelsLetGo());
}

// A picture drawn at a quarter of its size shows its smaller copies: stripes of black and white a texel
// wide blend to mid grey (a missing copy would leave the picture unusable and draw it black); a plain
// picture of uneven size keeps its colour in every copy down to one texel.
TEST_F(RenderedFrame, PicturesDrawnSmallerThanTheirSizeShowTheirBlendedSmallerCopies)
{
    const Camera camera = FlatCamera();
    const float pixel = 2.0f / static_cast<float>(Height());
    for (const glm::ivec2 size : {glm::ivec2(64, 64), glm::ivec2(96, 90), glm::ivec2(45, 22)})
    {
        auto stripes = std::make_shared<Texture>(size.x, size.y, TextureFormat::Rgba8);
        stripes->mipmaps = true;
        std::vector<std::uint8_t>& pixels = stripes->EditPixels();
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
            {
                const bool even = size.x % 2 == 0;
                const std::uint8_t value = !even ? 200 : x % 2 == 0 ? 0 : 255;
                std::uint8_t* texel = &pixels[(static_cast<std::size_t>(y) * size.x + x) * 4];
                texel[0] = texel[1] = texel[2] = value;
                texel[3] = 255;
            }
        Material material(ShaderKind::Unlit, "Stripes");
        material.SetTexture("_MainTex", stripes);
        const Mesh quad =
            Mesh::Quad(static_cast<float>(size.x) * pixel / 4.0f, static_cast<float>(size.y) * pixel / 4.0f);
        renderer->BeginFrame(Width(), Height());
        renderer->SetCamera(camera);
        renderer->DrawMesh(quad, material, glm::mat4(1.0f));
        Image image;
        ASSERT_TRUE(renderer->ReadPixels(image));
        const int grey = RedOf(image.At(Width() / 2, Height() / 2));
        if (size.x % 2 != 0)
        {
            EXPECT_EQ(grey, 200) << size.x << "x" << size.y;
            continue;
        }
        EXPECT_GE(grey, 100) << size.x << "x" << size.y;
        EXPECT_LE(grey, 155) << size.x << "x" << size.y;
    }
}

// A content shader names the switches of its values: the terms of a value left out while it is all zero
// ("ZERO_Name" on its preprocessor lines) or all one ("ONE_Name"; a texture: none named, or the white one).
// Each draw takes the build made for its own values, the object's over the material's.
TEST_F(RenderedFrame, AShaderLeavesOutTheTermsOfTheValuesAtZeroOrOneForEachDrawAlone)
{
    ZtTest::TempDir content;
    std::filesystem::create_directories(content.Path() / "shaders");
    std::filesystem::copy_file(ZtTest::ContentDir() / "shaders" / "Mesh.vert",
                               content.Path() / "shaders" / "Mesh.vert");
    // Green shows the build without _Tint's term, a red of 0.2 the one without _Shade's; blue is _Gain's
    // term.
    std::ofstream(content.Path() / "shaders" / "Switched.frag")
        << "#version 330 core\n"
           "uniform vec4 _Tint;\n"
           "uniform float _Gain;\n"
           "uniform sampler2D _Shade;\n"
           "out vec4 outColor;\n"
           "void main()\n"
           "{\n"
           "#ifdef ZERO_Tint\n"
           "    outColor = vec4(0.0, 1.0, 0.0, 1.0);\n"
           "#else\n"
           "    outColor = vec4(_Tint.rgb, 1.0);\n"
           "#endif\n"
           "  #  if !defined(ZERO_Gain)\n"
           "    outColor.b = _Gain;\n"
           "#endif\n"
           "#if defined(ONE_Shade)\n"
           "    outColor.r = 0.2;\n"
           "#else\n"
           "    outColor.r *= texture(_Shade, vec2(0.5)).r;\n"
           "#endif\n"
           "}\n";
    Resources::SetContentDirectory(content.Path());
    auto black = std::make_shared<Texture>(1, 1, TextureFormat::Rgba8);
    black->EditPixels() = {0, 0, 0, 255};
    struct Case
    {
        const char* what;
        std::optional<Color> materialTint;
        std::optional<Color> objectTint;
        float gain;
        std::shared_ptr<Texture> shade;
        int red, green, blue;
    };
    const Color red{1.0f, 0.0f, 0.0f, 1.0f};
    const Color zero{0.0f, 0.0f, 0.0f, 0.0f};
    const Case cases[] = {
        {"a tint and no gain", red, std::nullopt, 0.0f, nullptr, 51, 0, 0},
        {"a tint at zero", zero, std::nullopt, 0.0f, nullptr, 51, 255, 0},
        {"no tint named (it starts at zero)", std::nullopt, std::nullopt, 0.0f, nullptr, 51, 255, 0},
        {"the object's zero over the material's tint", red, zero, 0.0f, nullptr, 51, 255, 0},
        {"the object's tint over the material's zero", zero, red, 0.0f, nullptr, 51, 0, 0},
        {"a gain", red, std::nullopt, 1.0f, nullptr, 51, 0, 255},
        {"a gain without a tint", zero, std::nullopt, 1.0f, nullptr, 51, 255, 255},
        {"only a tint's alpha", Color{0.0f, 0.0f, 0.0f, 1.0f}, std::nullopt, 0.0f, nullptr, 51, 0, 0},
        {"a tint through a black texture", red, std::nullopt, 0.0f, black, 0, 0, 0},
        {"the white texture named", red, std::nullopt, 0.0f, Texture::White(), 51, 0, 0},
    };
    const int count = static_cast<int>(std::size(cases));
    const Mesh quad = Mesh::Quad(2.0f / static_cast<float>(count), 2.0f);
    const Camera camera = FlatCamera();
    const float aspect = static_cast<float>(Width()) / static_cast<float>(Height());
    // Every case twice in one frame, so that each draw picks its own build whatever came before.
    for (int round = 0; round < 2; ++round)
    {
        renderer->BeginFrame(Width(), Height());
        renderer->SetCamera(camera);
        for (int i = 0; i < count; ++i)
        {
            const Case& item = cases[(i + round * 3) % count];
            Material material("Switched", item.what);
            if (item.materialTint)
                material.SetColor("_Tint", *item.materialTint);
            material.SetFloat("_Gain", item.gain);
            if (item.shade)
                material.SetTexture("_Shade", item.shade);
            MaterialPropertyBlock block;
            if (item.objectTint)
                block.SetColor("_Tint", *item.objectTint);
            const float x =
                (-1.0f + (2.0f * static_cast<float>(i) + 1.0f) / static_cast<float>(count)) * aspect;
            renderer->DrawMesh(
                quad, material,
                glm::scale(glm::translate(glm::mat4(1.0f), {x, 0.0f, 0.0f}), {aspect, 1.0f, 1.0f}),
                item.objectTint ? &block : nullptr);
        }
        Image image;
        ASSERT_TRUE(renderer->ReadPixels(image));
        for (int i = 0; i < count; ++i)
        {
            const Case& item = cases[(i + round * 3) % count];
            const std::uint32_t pixel = image.At((2 * i + 1) * Width() / (2 * count), Height() / 2);
            EXPECT_EQ(RedOf(pixel), item.red) << item.what;
            EXPECT_EQ(Green(pixel), item.green) << item.what;
            EXPECT_EQ(Blue(pixel), item.blue) << item.what;
        }
    }
    Resources::SetContentDirectory(Resources::DefaultContentDirectory());
}

// A picture changed between draws of one frame (the glyph pages, as labels add glyphs): the draws before
// the change keep the pixels they were given, the draws after show the new ones, and a picture made after
// the change (which may be handed the old storage's name) draws its own.
TEST_F(RenderedFrame, APictureChangedWithinAFrameDrawsItsOldPixelsBeforeTheChangeAndItsNewOnesAfter)
{
    const auto solid =
        [](std::shared_ptr<Texture>& _texture, std::uint8_t _r, std::uint8_t _g, std::uint8_t _b)
    {
        std::vector<std::uint8_t>& pixels = _texture->EditPixels();
        for (std::size_t i = 0; i < pixels.size(); i += 4)
        {
            pixels[i] = _r;
            pixels[i + 1] = _g;
            pixels[i + 2] = _b;
            pixels[i + 3] = 255;
        }
    };
    auto changing = std::make_shared<Texture>(4, 4, TextureFormat::Rgba8);
    const auto drawAt = [&](int _slot, const std::shared_ptr<Texture>& _texture)
    {
        UiDrawList canvas;
        canvas.AddRect({100.0f * _slot, 0.0f}, {100.0f * _slot + 100.0f, 100.0f}, Color::White(), _texture);
        renderer->DrawUi(canvas);
    };
    renderer->BeginFrame(Width(), Height());
    Camera camera;
    camera.backgroundColor = Color::Black();
    renderer->SetCamera(camera);
    solid(changing, 255, 0, 0);
    drawAt(0, changing);
    solid(changing, 0, 255, 0);
    drawAt(1, changing);
    solid(changing, 0, 0, 255);
    auto later = std::make_shared<Texture>(4, 4, TextureFormat::Rgba8);
    solid(later, 255, 0, 255);
    drawAt(2, later);
    drawAt(3, changing);
    Image image;
    ASSERT_TRUE(renderer->ReadPixels(image));
    const auto colour = [&](int _slot)
    {
        const std::uint32_t rgba = image.At(100 * _slot + 50, Height() - 50);
        return std::vector<int>{RedOf(rgba), Green(rgba), Blue(rgba)};
    };
    EXPECT_EQ(colour(0), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(colour(1), (std::vector<int>{0, 255, 0}));
    EXPECT_EQ(colour(2), (std::vector<int>{255, 0, 255}));
    EXPECT_EQ(colour(3), (std::vector<int>{0, 0, 255}));

    // The next frame draws the pictures as they were last given.
    renderer->BeginFrame(Width(), Height());
    renderer->SetCamera(camera);
    drawAt(0, changing);
    drawAt(1, later);
    ASSERT_TRUE(renderer->ReadPixels(image));
    EXPECT_EQ(colour(0), (std::vector<int>{0, 0, 255}));
    EXPECT_EQ(colour(1), (std::vector<int>{255, 0, 255}));
}

// A picture changed only in some rows (a glyph page given new glyphs) sends those rows alone once the
// frames that drew it are over: each frame shows the rows as last given and the rows left alone as they
// were, the same as a picture sent whole; changed again after a draw of the same frame, that draw keeps
// what it was given.
TEST_F(RenderedFrame, APictureChangedInSomeRowsDrawsThoseRowsNewAndTheOthersAsTheyWere)
{
    constexpr int SIZE = 4;
    const auto paintRows = [](std::vector<std::uint8_t>& _pixels, int _first, int _count, std::uint8_t _r,
                              std::uint8_t _g, std::uint8_t _b)
    {
        for (int row = _first; row < _first + _count; ++row)
            for (int x = 0; x < SIZE; ++x)
            {
                std::uint8_t* texel = _pixels.data() + (static_cast<std::size_t>(row) * SIZE + x) * 4;
                texel[0] = _r;
                texel[1] = _g;
                texel[2] = _b;
                texel[3] = 255;
            }
    };
    auto changing = std::make_shared<Texture>(SIZE, SIZE, TextureFormat::Rgba8);
    changing->linearFilter = false;
    paintRows(changing->EditPixels(), 0, SIZE, 255, 0, 0);
    // The same pixels, always sent whole: what every frame is checked against.
    const auto wholeCopy = [&]
    {
        auto copy = std::make_shared<Texture>(SIZE, SIZE, TextureFormat::Rgba8);
        copy->linearFilter = false;
        copy->EditPixels() = changing->Pixels();
        return copy;
    };
    const auto drawAt = [&](int _slot, const std::shared_ptr<Texture>& _texture)
    {
        UiDrawList canvas;
        canvas.AddRect({100.0f * _slot, 0.0f}, {100.0f * _slot + 100.0f, 100.0f}, Color::White(), _texture);
        renderer->DrawUi(canvas);
    };
    Camera camera;
    camera.backgroundColor = Color::Black();
    Image image;
    // One pixel in the middle of each row of the picture drawn at that slot.
    const auto rowsAt = [&](int _slot)
    {
        std::vector<std::uint32_t> rows;
        for (int row = 0; row < SIZE; ++row)
            rows.push_back(image.At(100 * _slot + 50, Height() - 100 + row * 100 / SIZE + 100 / (2 * SIZE)) |
                           0xff000000u);
        return rows;
    };
    const auto frame = [&](const std::function<void()>& _draws)
    {
        renderer->BeginFrame(Width(), Height());
        renderer->SetCamera(camera);
        _draws();
        EXPECT_TRUE(renderer->ReadPixels(image));
        renderer->EndFrame();
    };

    frame([&] { drawAt(0, changing); });
    paintRows(changing->EditRows(1, 2), 1, 2, 0, 255, 0);
    auto expected = wholeCopy();
    frame(
        [&]
        {
            drawAt(0, changing);
            drawAt(1, expected);
        });
    EXPECT_EQ(rowsAt(0), rowsAt(1)) << "the changed rows sent alone";
    EXPECT_NE(rowsAt(0)[0], rowsAt(0)[1]) << "the change shows";

    auto before = wholeCopy();
    std::shared_ptr<Texture> after;
    frame(
        [&]
        {
            drawAt(0, changing);
            paintRows(changing->EditRows(0, 1), 0, 1, 0, 0, 255);
            after = wholeCopy();
            drawAt(2, changing);
            drawAt(1, before);
            drawAt(3, after);
        });
    const std::vector<std::uint32_t> shownBefore = rowsAt(0);
    EXPECT_EQ(rowsAt(0), rowsAt(1)) << "a draw before the change within the frame keeps what it was given";
    EXPECT_EQ(rowsAt(2), rowsAt(3)) << "a draw after it shows it";
    EXPECT_NE(rowsAt(2), rowsAt(0));
    frame(
        [&]
        {
            drawAt(0, changing);
            drawAt(1, after);
        });
    EXPECT_EQ(rowsAt(0), rowsAt(1)) << "the next frame shows the change made after a draw";
    EXPECT_NE(rowsAt(0), shownBefore);
}
