/*
 * Draws a text into an image just large enough for it. The text is laid out once to find the
 * picture's size, then a temporary canvas with a single label is painted into an off-screen target
 * and read back. The label must get the same font, language and direction settings as the
 * measurement, or the text would not fit.
 */
#include "engine/ui/LabelPicture.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI
{

bool LabelPicture::Render(Renderer& _renderer, const LabelPictureSettings& _settings,
                          LabelPictureResult& _result)
{
    if (_renderer.IsNull())
    {
        Log::Error("LabelPicture: text can only be pictured with a window's renderer");
        return false;
    }
    // Measure first, so that the picture fits the text.
    TextLayoutSettings measure;
    measure.fontSize = _settings.fontSize;
    measure.maxWidth = _settings.wrapWidth;
    measure.rightToLeft = _settings.rightToLeftText;
    measure.direction = _settings.direction;
    measure.languageTag = _settings.languageTag;
    const TextLayoutResult layout =
        TextLayout::Build(RichText::Parse(_settings.text, Color::White()), _settings.fontChain, measure);
    // With wrapping the picture takes the full wrap width, even if the lines are shorter, which
    // leaves the alignment room to act.
    const float textWidth = _settings.wrapWidth > 0.0f ? _settings.wrapWidth : layout.width;
    // A text 100.3 pixels wide with a padding of 8 needs 101 + 16 = 117 pixels.
    const float pictureWidth = std::ceil(textWidth) + 2.0f * static_cast<float>(_settings.padding);
    const float pictureHeight = std::ceil(layout.height) + 2.0f * static_cast<float>(_settings.padding);
    // Written as a negated comparison so that a size that is not a number is refused as well.
    if (!(pictureWidth <= MAX_PICTURE_SIDE) || !(pictureHeight <= MAX_PICTURE_SIDE))
    {
        Log::Error("LabelPicture: the text needs a picture of " + std::to_string(std::lround(pictureWidth)) +
                   "x" + std::to_string(std::lround(pictureHeight)) + " pixels, more than " +
                   std::to_string(MAX_PICTURE_SIDE) + " on a side");
        return false;
    }
    // Empty text without padding could measure zero, and the target needs at least one pixel a
    // side.
    const int width = std::max(1, static_cast<int>(pictureWidth));
    const int height = std::max(1, static_cast<int>(pictureHeight));

    Canvas canvas;
    // The canvas must not scale with the picture's size, as the text was measured in unscaled
    // pixels.
    canvas.scaleWithScreenSize = false;
    canvas.SetScreenSize(width, height);
    UIElement& element = canvas.Root().AddChild("Label");
    element.rect.Stretch();
    // On a stretched element a negative size delta is an inset: a picture of 117 with a padding of
    // 8 leaves the label 101.
    element.rect.sizeDelta = {-2.0f * _settings.padding, -2.0f * _settings.padding};
    Label& label = element.AddComponent<Label>();
    label.SetText(_settings.text);
    label.fontSize = _settings.fontSize;
    label.fontChain = _settings.fontChain;
    label.languageTag = _settings.languageTag;
    label.isRightToLeftText = _settings.rightToLeftText;
    label.direction = _settings.direction;
    label.alignment = _settings.alignment;
    // Unwrapped text is placed by the label itself within the measured width.
    label.wordWrap = _settings.wrapWidth > 0.0f;
    label.color = _settings.color;

    UiDrawList list;
    canvas.Paint(list);
    RenderTexture target(width, height);
    _renderer.BeginFrame(width, height);
    _renderer.SetTarget(&target);
    Camera camera;
    camera.backgroundColor = _settings.background;
    _renderer.SetCamera(camera);
    _renderer.DrawUi(list);
    // The pixels are read while the target is still bound. It is then unbound, because it is a
    // local that ends with this function.
    const bool read = _renderer.ReadPixels(_result.image);
    _renderer.SetTarget(nullptr);
    // Nothing has changed since Paint, so for text that was drawn this returns the kept layout and
    // the counts describe the picture itself. They are filled in even when reading the pixels
    // failed.
    const TextLayoutResult& drawn = label.Layout(canvas.ScaleFactor());
    _result.glyphCount = drawn.glyphs.size();
    _result.missingCount = drawn.missingCount;
    return read;
}

} // namespace Engine::UI
