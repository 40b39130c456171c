// The parts the result screens are built from: placed elements, pictures, labels, fading groups, sliding
// panels and buttons, in the screens' common colours. Each screen's builder puts them together.
#pragma once

#include "game/frontend/MovableControl.h"
#include "game/frontend/MovableTextControl.h"
#include "game/frontend/results/ScreenButton.h"

#include "brindell/I18n/Runtime/UITranslate.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RadialImage.h"
#include "engine/ui/UIElement.h"

#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace Brindell::Zintar2::FrontEnd
{

class ScreenKit
{
  public:
    ScreenKit() = delete;

    // The screens' colours.
    static constexpr Engine::Color INK{0.07f, 0.08f, 0.11f, 1.0f};
    static constexpr Engine::Color NIGHT{0.05f, 0.06f, 0.09f, 1.0f};
    static constexpr Engine::Color PAPER{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Engine::Color MIST{0.62f, 0.66f, 0.75f, 1.0f};
    static constexpr Engine::Color GOLD{1.0f, 0.78f, 0.24f, 1.0f};
    static constexpr Engine::Color SKY{0.35f, 0.82f, 1.0f, 1.0f};
    static constexpr Engine::Color CORAL{0.94f, 0.33f, 0.38f, 1.0f};
    static constexpr Engine::Color MINT{0.36f, 0.86f, 0.62f, 1.0f};
    static constexpr Engine::Color SLATE{0.2f, 0.22f, 0.29f, 1.0f};

    // The border of the library's button, in 1x pixels, when it does not say.
    static constexpr float PILL_BORDER = 42.0f;

    enum class ButtonStyle
    {
        // Filled with the accent colour, dark text: the main choice.
        Primary,
        // An outline with light text: the other choice.
        Secondary,
    };

    // A child placed at a point of its parent (anchor), centred there unless told otherwise.
    static Engine::UI::UIElement& Place(Engine::UI::UIElement& _parent, const std::string& _name,
                                        const glm::vec2& _anchor, const glm::vec2& _position,
                                        const glm::vec2& _size);
    // A child that fills its parent.
    static Engine::UI::UIElement& Fill(Engine::UI::UIElement& _parent, const std::string& _name);
    // A picture of the result screens' art (a plain shape when it is missing).
    static Engine::UI::RadialImage& Picture(Engine::UI::UIElement& _element, const std::string& _sprite,
                                            const Engine::Color& _color = PAPER);
    static Engine::UI::Label& Text(Engine::UI::UIElement& _element, float _fontSize,
                                   const Engine::Color& _color,
                                   Engine::TextAlignment _alignment = Engine::TextAlignment::Center);
    // A label kept translated from a key.
    static Internationalization::UITranslate& Translated(Engine::UI::UIElement& _element,
                                                         const std::string& _key, float _fontSize,
                                                         const Engine::Color& _color);
    static Engine::UI::CanvasGroup& Group(Engine::UI::UIElement& _element, float _alpha = 1.0f);

    // A panel that slides up into place (or down, with a negative rise) and fades with the slide, driven
    // by a control on a new scene object under _host.
    static MovableControl& Sliding(Engine::GameObject& _host, Engine::UI::UIElement& _panel,
                                   float _rise = 60.0f, float _seconds = 0.25f);
    static MovableTextControl& SlidingText(Engine::GameObject& _host, Engine::UI::UIElement& _panel,
                                           Engine::UI::Label& _label, float _rise = 60.0f);

    // A pill (or a bar with round ends) over the whole element, for any width; its height is the element's.
    static std::vector<Engine::UI::Image*> Pill(Engine::UI::UIElement& _element, const Engine::Color& _color);
    // A panel with rounded corners on the element.
    static Engine::UI::Image& Card(Engine::UI::UIElement& _element, const Engine::Color& _color);
    // A pill-shaped button with its label (translated from _key) and an optional icon before it.
    static ScreenButton& Button(Engine::UI::UIElement& _parent, const std::string& _name,
                                const glm::vec2& _anchor, const glm::vec2& _position, const glm::vec2& _size,
                                const std::string& _key, ButtonStyle _style, const std::string& _icon = {});
    // A button that covers its whole parent and draws nothing: "tap anywhere".
    static ScreenButton& FullScreenButton(Engine::UI::UIElement& _parent, const std::string& _name);
    // The blurred backdrop's holder and the colour veil over it.
    static Engine::UI::Image& Veil(Engine::UI::UIElement& _parent, Engine::UI::UIElement*& _blurBackground,
                                   const Engine::Color& _color);
};

} // namespace Brindell::Zintar2::FrontEnd
