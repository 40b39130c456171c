// A rich-text label standing in the scene (a sentence printed on a face of the cube): its text and
// colour live on a scene object, and the world-label painter draws it over the frame at the object's
// place, sized by its world height, facing the camera.
#pragma once

#include "engine/render/Color.h"
#include "engine/scene/ClonableComponent.h"
#include "engine/text/FontChain.h"
#include "engine/text/TextLayout.h"

#include <string>

namespace Engine::UI
{

class WorldLabel : public ClonableComponent<WorldLabel>
{
  public:
    const std::string& Text() const { return m_text; }
    void SetText(std::string _text) { m_text = std::move(_text); }
    float Alpha() const { return color.a; }
    void SetAlpha(float _alpha) { color.a = _alpha; }

    Color color = Color::White();
    // Height of one line and the width lines wrap at, in world units (0: no wrapping).
    float fontSize = 0.2f;
    float maxWidth = 0.0f;
    FontChain fontChain = FontChain::ForLanguage("en");
    std::string languageTag = "en";
    bool richText = true;
    // The text is already in right-to-left display order.
    bool isRightToLeftText = false;
    TextAlignment alignment = TextAlignment::Center;
    // Where the object's place lies on the text block, from its bottom (0) to its top (1): 0.5 centres the
    // block on it; 0 lets the lines grow upward from it, whatever their number.
    float verticalPivot = 0.5f;

    // How tall the text stands once laid out and wrapped, in world units (0 without text).
    float MeasuredHeight() const;

  private:
    std::string m_text;
    // The last measure and what it was made of.
    mutable std::string m_measuredText;
    mutable float m_measuredFor[2] = {-1.0f, -1.0f};
    mutable bool m_measuredRightToLeft = false;
    mutable float m_measuredHeight = 0.0f;
};

} // namespace Engine::UI
