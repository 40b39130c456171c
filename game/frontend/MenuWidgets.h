// The small pieces the menu's screens are made of: translated texts, sliced panels, pressable buttons
// with an icon or a label, and the sliding panel that carries them in and out.
#pragma once

#include "engine/render/Color.h"
#include "engine/text/TextLayout.h"

#include <glm/vec2.hpp>

#include <functional>
#include <string>

namespace Engine
{
class GameObject;
}
namespace Engine::UI
{
class Button;
class Image;
class Label;
class UIElement;
} // namespace Engine::UI
namespace Brindell::Internationalization
{
class UITranslate;
}

namespace Brindell::Zintar2::FrontEnd
{

class MainButton;
class MovableControl;

class MenuWidgets
{
  public:
    MenuWidgets() = delete;

    // An element anchored at _anchor of its parent (both corners), its pivot there too.
    static Engine::UI::UIElement& Place(Engine::UI::UIElement& _parent, const std::string& _name,
                                        glm::vec2 _anchor, glm::vec2 _position, glm::vec2 _size);
    static Engine::UI::Label& Text(Engine::UI::UIElement& _element, float _fontSize,
                                   const Engine::Color& _color, Engine::TextAlignment _alignment);
    // A label kept translated from a key (empty: set later).
    static Internationalization::UITranslate& Translated(Engine::UI::UIElement& _element,
                                                         const std::string& _key, float _fontSize,
                                                         const Engine::Color& _color,
                                                         Engine::TextAlignment _alignment);
    // Shrinks the label's font whenever its text would overflow its element's width.
    static void FitWidth(Engine::UI::Label& _label);
    static Engine::UI::Image& Picture(Engine::UI::UIElement& _element, const std::string& _sprite,
                                      const Engine::Color& _color = Engine::Color::White());
    static Engine::UI::Image& Panel(Engine::UI::UIElement& _element, const Engine::Color& _color);
    // A pressable element: its picture takes the button's tint.
    static Engine::UI::Button& Pressable(Engine::UI::UIElement& _element, const std::string& _sprite,
                                         std::function<void()> _onClick);
    // A shaded panel's button: its hover and press lighten the shade rather than paint it white.
    static void ShadeStates(Engine::UI::Button& _button);
    // A round button with a white icon.
    static Engine::UI::Button& IconButton(Engine::UI::UIElement& _element, const std::string& _icon,
                                          std::function<void()> _onClick);
    // A sliding panel for the element, hidden at once; it slides from _hiddenOffset away.
    static MovableControl* Slide(Engine::GameObject& _host, Engine::UI::UIElement& _element,
                                 glm::vec2 _hiddenOffset);
    // The section's big main button with its label.
    static MainButton* MainButtonAt(Engine::GameObject& _host, Engine::UI::UIElement& _parent,
                                    const std::string& _name, glm::vec2 _position,
                                    std::function<void()> _onClick);

    static constexpr Engine::Color DARK_TEXT{0.12f, 0.13f, 0.2f, 1.0f};
    static constexpr Engine::Color LIGHT_TEXT{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Engine::Color SHADE{0.05f, 0.06f, 0.12f, 0.55f};
};

} // namespace Brindell::Zintar2::FrontEnd
