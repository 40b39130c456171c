// The shipped sprites on screen stand upright.
#include "engine/assets/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteLibrary.h"
#include "tests/support/TestSupport.h"
#include "tests/window/WindowFixture.h"

using namespace Engine;

using SpriteOnScreen = WindowFixture;

// Paints one UI image into the window's lower left corner, reads the frame back and compares two
// spots on it. A sprite drawn upside down would put the dark side where the light top belongs and
// fail the comparison.
TEST_F(SpriteOnScreen, APictureStandsUpright)
{
    Resources::SetContentDirectory(ZtTest::ContentDir());
    UI::Canvas canvas;
    // With scaling off, the 200 by 200 rect is meant to cover that many pixels, so the fixed
    // sample points below land on the picture.
    canvas.scaleWithScreenSize = false;
    canvas.SetScreenSize(Width(), Height());
    UI::UIElement& element = canvas.Root().AddChild("Cube");
    element.rect.anchorMin = element.rect.anchorMax = {0.0f, 0.0f};
    element.rect.pivot = {0.0f, 0.0f};
    element.rect.sizeDelta = {200.0f, 200.0f};
    auto& picture = element.AddComponent<UI::Image>();
    // The gold cube: its light top face above, its darkest side at the lower right.
    picture.sprite = UI::SpriteLibrary::Get("gold_cube");
    ASSERT_NE(picture.sprite->name, "placeholder");
    Camera camera;
    camera.backgroundColor = Color::White();
    renderer->BeginFrame(Width(), Height());
    renderer->SetCamera(camera);
    UiDrawList list;
    canvas.Paint(list);
    renderer->DrawUi(list);
    Engine::Image image;
    ASSERT_TRUE(renderer->ReadPixels(image));
    const auto brightness = [&](int _x, int _yFromBottom)
    {
        // Callers count y from the bottom while image rows count from the top: at height 360, y
        // 160 reads row 199. The lowest byte is left out of the sum.
        const std::uint32_t rgba = image.At(_x, Height() - 1 - _yFromBottom);
        return static_cast<int>(rgba >> 24) + static_cast<int>((rgba >> 16) & 0xFF) +
               static_cast<int>((rgba >> 8) & 0xFF);
    };
    EXPECT_GT(brightness(100, 160), brightness(130, 60));
    Resources::SetContentDirectory(Resources::DefaultContentDirectory());
}
