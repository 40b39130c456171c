// The blurred backdrop through the GL renderer: the frame's hard edges come out soft in "_blurTexture",
// at the pass's reduced size, and a panel drawing that texture shows it over the frame.
#include "tests/window/WindowFixture.h"

#include "engine/render/ShaderGlobals.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GlobalTextureImage.h"
#include "game/app/KawaseBlur.h"

using namespace Engine;

namespace
{
int Red(std::uint32_t _rgba)
{
    return static_cast<int>(_rgba >> 24);
}

// A white left half and a black right half.
void DrawHalves(Renderer& _renderer, int _width, int _height)
{
    Camera camera;
    camera.backgroundColor = Color::Black();
    _renderer.SetCamera(camera);
    UiDrawList halves;
    halves.AddRect({0.0f, 0.0f}, {static_cast<float>(_width) * 0.5f, static_cast<float>(_height)},
                   Color::White());
    _renderer.DrawUi(halves);
}
} // namespace

class BlurredBackdrop : public WindowFixture
{
};

TEST_F(BlurredBackdrop, TheFramesEdgeComesOutSoftInTheBlurTextureAndAPanelShowsIt)
{
    for (const int downSample : {1, 4})
    {
        ShaderGlobals::Clear();
        renderer->BeginFrame(Width(), Height());
        DrawHalves(*renderer, Width(), Height());
        Brindell::Zintar2::App::KawaseBlurSettings settings;
        settings.blurPasses = 2;
        settings.downSample = downSample;
        Brindell::Zintar2::App::KawaseBlur blur(settings);
        blur.Execute(*renderer, nullptr);

        const std::shared_ptr<Texture> blurred = ShaderGlobals::GetTexture("_blurTexture");
        ASSERT_NE(blurred, nullptr);
        RenderTexture* target = blur.Pass().TmpRT2();
        ASSERT_EQ(target->ColorTexture(), blurred);
        EXPECT_EQ(target->Width(), Width() / downSample);
        renderer->SetTarget(target);
        Image pixels;
        ASSERT_TRUE(renderer->ReadPixels(pixels));
        const int middle = pixels.Height() / 2;
        const int edge = pixels.Width() / 2;
        EXPECT_GT(Red(pixels.At(2, middle)), 240) << "far from the edge it stays white";
        EXPECT_LT(Red(pixels.At(pixels.Width() - 3, middle)), 15);
        // Right at the edge the two sides mix.
        const int left = Red(pixels.At(edge - 1, middle));
        const int right = Red(pixels.At(edge, middle));
        EXPECT_GT(left, 30) << "down-sampled " << downSample;
        EXPECT_LT(left, 235) << "down-sampled " << downSample;
        EXPECT_GT(right, 15) << "down-sampled " << downSample;
        EXPECT_LT(right, 225) << "down-sampled " << downSample;

        // The frame itself is untouched, and a panel of the blurred texture covers it.
        renderer->SetTarget(nullptr);
        Image frame;
        ASSERT_TRUE(renderer->ReadPixels(frame));
        EXPECT_EQ(Red(frame.At(Width() / 2 - 1, Height() / 2)), 255);
        UI::Canvas canvas;
        canvas.scaleWithScreenSize = false;
        canvas.SetScreenSize(Width(), Height());
        UI::UIElement& panel = canvas.Root().AddChild("Blur");
        panel.rect.Stretch();
        panel.AddComponent<UI::GlobalTextureImage>().textureName = "_blurTexture";
        UiDrawList list;
        canvas.Paint(list);
        renderer->DrawUi(list);
        ASSERT_TRUE(renderer->ReadPixels(frame));
        const int shown = Red(frame.At(Width() / 2 - 1, Height() / 2));
        EXPECT_LT(shown, 250) << "the panel shows the soft edge";
        EXPECT_GT(Red(frame.At(2, Height() / 2)), 240);
    }
}
