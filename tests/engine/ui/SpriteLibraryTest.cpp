// Sprites by name from a content folder: the density variant, the manifest's size and border, the
// placeholder for a missing or broken picture, and sliced panels keeping their corners.
#include "engine/ui/SpriteLibrary.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/support/TestSupport.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::UI;

namespace
{
// A folder with "dot" at 1x (8 px, red) and 2x (16 px, blue), "panel" (32 px) sliced 8 px all round,
// "lonely" at 1x only, and "broken", which is no picture at all.
class SpriteFolder : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        std::filesystem::create_directories(folder.Path() / "sprites");
        Write("dot.png", 8, 255, 0, 0);
        Write("dot@2x.png", 16, 0, 0, 255);
        Write("panel.png", 32, 255, 255, 255);
        Write("panel@2x.png", 64, 255, 255, 255);
        Write("lonely.png", 4, 0, 255, 0);
        std::ofstream(folder.Path() / "sprites" / "broken.png") << "not a picture";
        std::ofstream(folder.Path() / "sprites" / "sprites.json")
            << R"({"dot": {"size": [8, 8]}, "panel": {"size": [32, 32], "border": [8, 8, 8, 8]}})";
        Resources::SetContentDirectory(folder.Path());
        SpriteLibrary::SetPixelScale(1.0f);
        SpriteLibrary::Clear();
    }
    void TearDown() override
    {
        SpriteLibrary::SetPixelScale(1.0f);
        Resources::SetContentDirectory(Resources::DefaultContentDirectory());
    }

    void Write(const char* _name, int _size, std::uint8_t _r, std::uint8_t _g, std::uint8_t _b)
    {
        Engine::Image image(_size, _size);
        for (int y = 0; y < _size; ++y)
            for (int x = 0; x < _size; ++x)
                image.Set(x, y, _r, _g, _b, 255);
        ASSERT_TRUE(image.SavePng((folder.Path() / "sprites" / _name).string()));
    }

    ZtTest::TempDir folder;
};

std::uint8_t FirstRed(const Sprite& _sprite)
{
    return _sprite.texture->Pixels().at(0);
}
} // namespace

TEST_F(SpriteFolder, APictureIsFoundByNameAtTheScreensDensity)
{
    const Sprite& normal = SpriteLibrary::Get("dot");
    EXPECT_EQ(normal.texture->Width(), 8);
    // Nothing is held for a picture until its pixels are asked for (to be drawn).
    EXPECT_TRUE(normal.texture->PixelsLetGo());
    EXPECT_EQ(FirstRed(normal), 255);
    EXPECT_FLOAT_EQ(normal.pixelsPerUnit, 1.0f);
    EXPECT_EQ(normal.NativeSize(), glm::vec2(8.0f));

    SpriteLibrary::SetPixelScale(2.0f);
    const Sprite& dense = SpriteLibrary::Get("dot");
    EXPECT_EQ(dense.texture->Width(), 16);
    EXPECT_EQ(FirstRed(dense), 0);
    EXPECT_FLOAT_EQ(dense.pixelsPerUnit, 2.0f);
    // Drawn at the same size whichever picture is used.
    EXPECT_EQ(dense.NativeSize(), glm::vec2(8.0f));
    // The border doubles with the picture.
    EXPECT_EQ(SpriteLibrary::Get("panel").border, glm::vec4(16.0f));
    // A picture drawn only at 1x is still shown on a dense screen.
    EXPECT_EQ(SpriteLibrary::Get("lonely").texture->Width(), 4);
}

TEST_F(SpriteFolder, AMissingOrUnreadablePictureIsLoggedOnceAndDrawnAsAPlaceholder)
{
    for (const char* name : {"absent", "broken", "../sprites/dot", ""})
    {
        LogCapture log;
        EXPECT_EQ(&SpriteLibrary::Get(name), &SpriteLibrary::Placeholder()) << name;
        EXPECT_EQ(&SpriteLibrary::Get(name), &SpriteLibrary::Placeholder()) << name;
        int mentions = 0;
        for (const std::string& error : log.Errors())
            mentions += error.find("no picture \"" + std::string(name) + "\"") != std::string::npos ? 1 : 0;
        EXPECT_EQ(mentions, 1) << name;
        EXPECT_FALSE(SpriteLibrary::Has(name)) << name;
    }
    EXPECT_NE(SpriteLibrary::Placeholder().texture, nullptr);
}

TEST_F(SpriteFolder, TheCheckNamesWhatIsMissingOrBrokenInEitherVariant)
{
    EXPECT_EQ(SpriteLibrary::Check("dot"), "");
    EXPECT_EQ(SpriteLibrary::Check("lonely"), "lonely@2x.png is missing");
    EXPECT_EQ(SpriteLibrary::Check("broken"), "broken.png cannot be read; broken@2x.png is missing");
    EXPECT_EQ(SpriteLibrary::Check("a/b"), "\"a/b\" is not a sprite name");
    EXPECT_EQ(SpriteLibrary::Names(), (std::vector<std::string>{"broken", "dot", "lonely", "panel"}));
}

TEST_F(SpriteFolder, ASlicedPanelKeepsItsCornersAndStretchesItsMiddle)
{
    Canvas canvas;
    canvas.scaleWithScreenSize = false;
    canvas.SetScreenSize(400, 300);
    UIElement& element = canvas.Root().AddChild("Panel");
    element.rect.anchorMin = element.rect.anchorMax = {0.0f, 0.0f};
    element.rect.pivot = {0.0f, 0.0f};
    element.rect.sizeDelta = {200.0f, 100.0f};
    auto& image = element.AddComponent<Engine::UI::Image>();
    image.sprite = SpriteLibrary::Get("panel");
    image.type = Engine::UI::Image::Type::Sliced;
    UiDrawList list;
    canvas.Paint(list);
    ASSERT_EQ(list.QuadCount(), 9u);
    // The bottom-left corner: 8 x 8 on screen, a quarter of the picture's uv across.
    const UiVertex& low = list.Vertices()[0];
    const UiVertex& high = list.Vertices()[2];
    EXPECT_EQ(low.position, glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(high.position, glm::vec2(8.0f, 8.0f));
    EXPECT_FLOAT_EQ(high.uv.x, 0.25f);
    // The middle stretches over what is left.
    const UiVertex& middleHigh = list.Vertices()[4 * 4 + 2];
    EXPECT_EQ(middleHigh.position, glm::vec2(192.0f, 92.0f));

    // Smaller than its border: the corners shrink together and still meet.
    element.rect.sizeDelta = {10.0f, 10.0f};
    list.Clear();
    canvas.Paint(list);
    EXPECT_EQ(list.Vertices()[2].position, glm::vec2(5.0f, 5.0f));
}

TEST_F(SpriteFolder, ABrokenManifestIsLoggedWithItsPlaceAndThePicturesStillShow)
{
    const std::filesystem::path manifest = folder.Path() / "sprites" / "sprites.json";
    {
        LogCapture log;
        std::ofstream(manifest) << "{\"dot\": {\"size\": [8, 8]},\n \"panel\": {\"size\": [1e999, 32]}}";
        SpriteLibrary::Clear();
        // Drawn at the picture's own size, unsliced.
        EXPECT_EQ(SpriteLibrary::Get("panel").NativeSize(), glm::vec2(32.0f));
        EXPECT_EQ(SpriteLibrary::Get("panel").border, glm::vec4(0.0f));
        ASSERT_FALSE(log.Errors().empty());
        EXPECT_NE(log.Errors().front().find("sprites.json:2:"), std::string::npos) << log.Errors().front();
    }
    {
        // Measures no picture has are left out; the good ones of the same file still count.
        LogCapture log;
        std::ofstream(manifest) << R"({"dot": {"size": [-8, 8], "border": [1e300, 0, 0, 0]},
            "panel": {"size": [32, 32], "border": [8, 8, 8, 8]}, "lonely": 7})";
        SpriteLibrary::Clear();
        EXPECT_EQ(SpriteLibrary::Get("dot").NativeSize(), glm::vec2(8.0f));
        EXPECT_EQ(SpriteLibrary::Get("dot").border, glm::vec4(0.0f));
        EXPECT_EQ(SpriteLibrary::Get("panel").border, glm::vec4(8.0f));
        EXPECT_EQ(SpriteLibrary::Get("lonely").texture->Width(), 4);
        EXPECT_EQ(log.Errors().size(), 2u);
    }
}

namespace
{
// The bleed as first written, one neighbour at a time: what the picture must become.
void BleedOneNeighbourAtATime(Engine::Image& _image)
{
    const int width = _image.Width();
    const int height = _image.Height();
    std::vector<std::uint8_t>& pixels = _image.Pixels();
    std::vector<std::uint8_t> known(static_cast<std::size_t>(width) * height);
    for (std::size_t i = 0; i < known.size(); ++i)
        known[i] = pixels[i * 4 + 3] > 0 ? 1 : 0;
    for (int pass = 0; pass < 4; ++pass)
    {
        std::vector<std::uint8_t> next = known;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
            {
                const std::size_t at = static_cast<std::size_t>(y) * width + x;
                if (known[at])
                    continue;
                int sum[3] = {0, 0, 0};
                int count = 0;
                for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, height - 1); ++ny)
                    for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, width - 1); ++nx)
                    {
                        const std::size_t other = static_cast<std::size_t>(ny) * width + nx;
                        if (!known[other])
                            continue;
                        for (int c = 0; c < 3; ++c)
                            sum[c] += pixels[other * 4 + c];
                        ++count;
                    }
                if (count == 0)
                    continue;
                for (int c = 0; c < 3; ++c)
                    pixels[at * 4 + c] = static_cast<std::uint8_t>(sum[c] / count);
                next[at] = 1;
            }
        known = std::move(next);
    }
}
} // namespace

// Transparent pixels take the mean colour of their coloured neighbours, out to four pixels from the
// drawing, exactly as one neighbour at a time gives it: at the picture's edges and corners, in one-pixel
// rows and columns, with bright colours whose sums are largest, and with nothing coloured at all.
TEST(SpriteBleed, TransparentPixelsTakeTheMeanOfTheirColouredNeighboursOutToFourPixels)
{
    struct Case
    {
        const char* what;
        int width;
        int height;
        int opaqueOneIn; // each pixel coloured with this chance (0: none)
        bool bright;
    };
    const Case cases[] = {
        {"a sparse drawing", 37, 23, 9, false},
        {"a dense drawing", 16, 16, 2, false},
        {"bright colours", 20, 9, 3, true},
        {"one row", 41, 1, 7, false},
        {"one column", 1, 29, 7, false},
        {"one pixel drawn far from the rest", 50, 50, 0, false},
        {"nothing drawn", 12, 7, 0, false},
    };
    std::uint32_t seed = 12345;
    const auto next = [&seed]
    {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    for (const Case& c : cases)
    {
        Engine::Image image(c.width, c.height);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
            {
                const bool drawn = c.opaqueOneIn > 0 && next() % c.opaqueOneIn == 0;
                const auto channel = [&] { return static_cast<std::uint8_t>(c.bright ? 250 + next() % 6 : next()); };
                const std::uint8_t r = channel(), g = channel(), b = channel();
                image.Set(x, y, r, g, b, drawn ? static_cast<std::uint8_t>(1 + next() % 255) : 0);
            }
        if (std::string(c.what) == "one pixel drawn far from the rest")
            image.Set(25, 25, 200, 100, 50, 255);
        Engine::Image expected = image;
        BleedOneNeighbourAtATime(expected);
        BleedIntoTransparent(image);
        EXPECT_EQ(image.Pixels(), expected.Pixels()) << c.what;
        if (std::string(c.what) == "one pixel drawn far from the rest")
        {
            const auto red = [&](int _x, int _y) { return image.Pixels()[(_y * c.width + _x) * 4]; };
            EXPECT_EQ(red(29, 25), 200) << "four pixels out";
            EXPECT_NE(red(30, 25), 200) << "five pixels out";
        }
    }
}
