// Keeps a one-line label inside its element: when the text (a translation, say) is wider than the element,
// the font shrinks until it fits, never below a share of its authored size.
#pragma once

#include "engine/ui/UIComponent.h"

#include <string>

namespace Engine::UI
{
class Label;
}

namespace Brindell::Zintar2::FrontEnd
{

class FitTextWidth : public Engine::UI::UIComponent
{
  public:
    Engine::UI::Label* label = nullptr;
    // The size the label is drawn at when its text fits.
    float authoredSize = 0.0f;
    float minimumRatio = 0.6f;

    // The font size that fits _needed canvas units of text at _authoredSize into _width.
    static float FittedSize(float _authoredSize, float _needed, float _width, float _minimumRatio);

    void LateUpdate() override;

  private:
    std::string fittedText;
    std::string fittedLanguage;
    float fittedWidth = -1.0f;
};

} // namespace Brindell::Zintar2::FrontEnd
