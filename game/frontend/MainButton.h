// The one main button of a menu section (play, next level, choose a collectible): a sliding panel with a
// translated label, coloured by the theme in force; disabled, it may show an information button beside
// its label.
#pragma once

#include "game/frontend/MovableControl.h"

namespace Engine::UI
{
class Button;
class Label;
class UIElement;
} // namespace Engine::UI
namespace Brindell::Internationalization
{
class UITranslate;
}

namespace Brindell::Zintar2::FrontEnd
{

class MainButton : public MovableControl
{
  public:
    Engine::UI::UIElement* infoButton = nullptr;
    float textLeftOffsetWithInfoButton = 0.0f;
    Internationalization::UITranslate* label = nullptr;
    // The pressable element (the panel's own when none).
    Engine::UI::Button* button = nullptr;

    Internationalization::UITranslate* Label() const { return label; }
    Engine::UI::Label* LabelText() const;
    Engine::UI::Button* Button() const { return button; }
    bool Interactable() const;
    void SetInteractable(bool _value);
    // Presses it as the player would (nothing while it cannot be pressed).
    void Click();
    void RefreshColors();

  private:
    void RefreshLabelColor();
};

} // namespace Brindell::Zintar2::FrontEnd
