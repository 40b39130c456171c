/*
 * Draws a column of labels in several scripts beside a lit cube, saves the frame as a picture and
 * judges the picture by its pixels. The labels start with a red letter, so InkIn can measure where
 * that letter lies within the drawn text and so show the reading direction. The canvas and the
 * clear colour share BACKGROUND, which lets one test, IsBackground, tell drawn from empty on both
 * halves of the screen. Canvas rectangles count y from the bottom and pictures from the top, so
 * lookups flip the row.
 */
#include "engine/text/FontChain.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "tests/support/TestSupport.h"
#include "tests/window/WindowFixture.h"

#include <cstdlib>
#include <filesystem>
#include <glm/gtc/matrix_transform.hpp>
#include <set>

using namespace Engine;

namespace
{
struct Sample
{
    const char* language;
    const char* text; // the first letter is red, to find it on screen
};

const Sample SAMPLES[] = {
    {"en", "<color=#FF0000>S</color>wipe up to begin"}, {"ar", "<color=#FF0000>م</color>رحبا بالعالم"},
    {"fa", "<color=#FF0000>س</color>لام دنیا"},         {"th", "<color=#FF0000>ป</color>ัดขึ้นเพื่อเริ่ม"},
    {"ja", "<color=#FF0000>上</color>にスワイプ"},      {"ko", "<color=#FF0000>위</color>로 스와이프"},
    {"zh-Hans", "<color=#FF0000>向</color>上滑动开始"}, {"zh-Hant", "<color=#FF0000>向</color>上滑動開始"},
};

// In bytes this is about 20, 20, 31, the numbers IsBackground compares with; change them together.
const Color BACKGROUND{0.08f, 0.08f, 0.12f, 1.0f};

bool IsBackground(std::uint32_t _rgba)
{
    const int r = static_cast<int>(_rgba >> 24);
    const int g = static_cast<int>((_rgba >> 16) & 0xFF);
    const int b = static_cast<int>((_rgba >> 8) & 0xFF);
    // The three channel distances are added, so slight rounding still counts as background. Pure
    // red is 235 + 20 + 31 = 286 away and counts as ink.
    return std::abs(r - 20) + std::abs(g - 20) + std::abs(b - 31) < 24;
}

bool IsRed(std::uint32_t _rgba)
{
    const int r = static_cast<int>(_rgba >> 24);
    const int g = static_cast<int>((_rgba >> 16) & 0xFF);
    const int b = static_cast<int>((_rgba >> 8) & 0xFF);
    // Smoothed letter edges are left out on purpose of this count: red half mixed with the
    // background has a red channel near 137, below 150.
    return r > 150 && g < 90 && b < 90;
}

struct Ink
{
    int pixels = 0;
    // The extremes start reversed, so the first drawn pixel sets both. With nothing drawn they
    // stay reversed.
    int minX = 1 << 30;
    int maxX = -1;
    double redX = 0.0;
    int red = 0;
};

// What was drawn inside a screen rectangle (y from the bottom, as the canvas has it).
Ink InkIn(const Image& _image, const UI::Rect& _rect)
{
    Ink ink;
    for (int y = static_cast<int>(_rect.min.y); y < static_cast<int>(_rect.Max().y); ++y)
        for (int x = static_cast<int>(_rect.min.x); x < static_cast<int>(_rect.Max().x); ++x)
        {
            // In a picture 720 high, canvas row 0 is picture row 719.
            const std::uint32_t pixel = _image.At(x, _image.Height() - 1 - y);
            if (IsBackground(pixel))
                continue;
            ++ink.pixels;
            ink.minX = std::min(ink.minX, x);
            ink.maxX = std::max(ink.maxX, x);
            if (IsRed(pixel))
            {
                ink.redX += x;
                ++ink.red;
            }
        }
    if (ink.red > 0)
        ink.redX /= ink.red;
    return ink;
}
} // namespace

class CanvasScreen : public WindowFixture
{
  protected:
    void SetUp() override { Open(1280, 720); }
};

TEST_F(CanvasScreen, LabelsInEveryScriptAndALitCubeAreDrawnAndArabicRunsRightToLeft)
{
    if (IsSkipped())
        return;
    UI::Canvas canvas;
    // InkIn uses the labels' rectangles directly as pixels, so the canvas must not be scaled to
    // the window.
    canvas.scaleWithScreenSize = false;
    canvas.SetScreenSize(Width(), Height());
    UI::UIElement& column = canvas.Root().AddChild("Column");
    column.rect.anchorMin = {0.0f, 0.0f};
    column.rect.anchorMax = {0.6f, 1.0f};
    column.rect.sizeDelta = {0.0f, 0.0f};
    column.rect.pivot = {0.0f, 0.0f};
    column.AddComponent<UI::Image>().color = BACKGROUND;
    auto& layout = column.AddComponent<UI::VerticalLayoutGroup>();
    layout.padding = {20.0f, 20.0f, 20.0f, 20.0f};
    layout.spacing = 8.0f;
    layout.childControlCrossSize = true;
    // Filled in the order of SAMPLES, so one index serves both in the checks below.
    std::vector<UI::Label*> labels;
    for (const Sample& sample : SAMPLES)
    {
        UI::UIElement& row = column.AddChild(sample.language);
        // Eight rows of 76, seven gaps of 8 and the padding of 20 at both ends make 704, which
        // fits the window's height of 720.
        row.rect.sizeDelta = {0.0f, 76.0f};
        auto& label = row.AddComponent<UI::Label>();
        label.fontSize = 44.0f;
        label.fontChain = FontChain::ForLanguage(sample.language);
        label.languageTag = sample.language;
        label.SetText(sample.text);
        labels.push_back(&label);
    }

    Camera camera;
    camera.position = {1.2f, 2.2f, 4.0f};
    // The camera aims at x = 1.6 while the cube stands at x = 3, which puts the cube right of the
    // middle, away from the column.
    camera.LookAt({1.6f, 0.0f, 0.0f});
    camera.backgroundColor = BACKGROUND;
    const Mesh cube = Mesh::Cube(1.4f);
    Material material(ShaderKind::Lit, "Cube");
    material.SetColor("_BaseColor", Color{0.9f, 0.5f, 0.1f, 1.0f});
    DirectionalLight light;
    light.direction = {-0.6f, -1.0f, -0.4f};

    renderer->BeginFrame(Width(), Height());
    renderer->SetCamera(camera);
    renderer->SetLight(light);
    // The turn applies first, about the cube's own centre, and then the move. Turned this way, its
    // faces meet the light at different angles.
    const glm::mat4 model =
        glm::rotate(glm::translate(glm::mat4(1.0f), {3.0f, 0.0f, 0.0f}), 0.6f, {0.0f, 1.0f, 0.0f});
    renderer->DrawMesh(cube, material, model);
    UiDrawList list;
    canvas.Paint(list);
    renderer->DrawUi(list);

    Image frame;
    ASSERT_TRUE(renderer->ReadPixels(frame));
    ZtTest::TempDir folder;
    // Without the variable the picture goes into the temporary folder and vanishes with it; with
    // it, the picture is kept.
    const std::string keep = ZtTest::EnvOr("ZT_WINDOW_SHOTS", "");
    const std::filesystem::path shot =
        (keep.empty() ? folder.Path() : std::filesystem::path(keep)) / "canvas-scripts.png";
    ASSERT_TRUE(renderer->SaveScreenshot(shot.string()));
    // The checks below read the saved file, so they cover writing and loading the PNG as well as
    // drawing.
    Image saved;
    ASSERT_TRUE(Image::LoadPng(shot.string(), saved));
    EXPECT_EQ(saved.Width(), Width());

    for (std::size_t i = 0; i < labels.size(); ++i)
    {
        SCOPED_TRACE(SAMPLES[i].language);
        EXPECT_EQ(labels[i]->Layout(canvas.ScaleFactor()).missingCount, 0u);
        const Ink ink = InkIn(saved, labels[i]->Element().WorldRect());
        EXPECT_GT(ink.pixels, 300) << "the text area is not empty";
        ASSERT_GT(ink.red, 10) << "the first letter is drawn";
        // The red letter's place as a share of the text's width: ink from 20 to 320 with red
        // around 35 gives 0.05, and around 305 gives 0.95. The max avoids dividing by zero.
        const double across = (ink.redX - ink.minX) / std::max(1, ink.maxX - ink.minX);
        const std::string language = SAMPLES[i].language;
        if (language == "ar" || language == "fa")
            EXPECT_GT(across, 0.8) << "the first logical letter sits at the right end";
        else
            EXPECT_LT(across, 0.2) << "the first letter sits at the left end";
    }

    // The cube is lit on the right of the canvas column.
    const glm::vec3 centre = camera.WorldToScreenPoint({3.0f, 0.0f, 0.0f}, Width(), Height());
    std::set<int> shades;
    int covered = 0;
    // 31 steps each way make 961 samples, so the 500 asked for below is a little over half of
    // them.
    for (int dy = -60; dy <= 60; dy += 4)
        for (int dx = -60; dx <= 60; dx += 4)
        {
            const std::uint32_t pixel =
                saved.At(static_cast<int>(centre.x) + dx, Height() - 1 - static_cast<int>(centre.y) - dy);
            if (IsBackground(pixel))
                continue;
            ++covered;
            // Dividing by 32 sorts the red channel into bands 0 to 7, so 230 falls in band 7 and
            // 130 in band 4. A cube drawn in one flat colour would give a single band.
            shades.insert(static_cast<int>(pixel >> 24) / 32);
        }
    EXPECT_GT(covered, 500) << "the cube covers its centre";
    EXPECT_GE(shades.size(), 2u) << "its faces take the light differently";
}
