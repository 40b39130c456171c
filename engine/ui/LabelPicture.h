// One label drawn on its own into a picture just large enough for it: what the text tools and
// the translation checks look at.
#pragma once

#include "engine/render/Color.h"
#include "engine/render/Image.h"
#include "engine/text/FontChain.h"
#include "engine/text/TextLayout.h"

#include <string>

namespace Engine
{
class Renderer;
}

namespace Engine::UI
{

struct LabelPictureSettings
{
    std::string text;
    std::string languageTag = "en";
    FontChain fontChain = FontChain::ForLanguage("en");
    float fontSize = 48.0f;
    float wrapWidth = 0.0f; // pixels; 0: one line per line break
    bool rightToLeftText = false;
    TextDirection direction = TextDirection::Auto;
    TextAlignment alignment = TextAlignment::Left;
    Color color = Color::Black();
    Color background = Color::White();
    int padding = 16;
};

struct LabelPictureResult
{
    Engine::Image image;
    std::size_t glyphCount = 0;
    std::size_t missingCount = 0;
};

class LabelPicture
{
  public:
    // Larger pictures are refused before anything is drawn: no driver makes a render texture as large.
    static constexpr int MAX_PICTURE_SIDE = 16384;

    // False, with a logged reason, when the renderer cannot read pixels back (no window), or the
    // picture would be larger than a render texture can be.
    static bool Render(Renderer& _renderer, const LabelPictureSettings& _settings,
                       LabelPictureResult& _result);
};

} // namespace Engine::UI
