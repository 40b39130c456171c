/*
 * Composes the menu's interface elements from engine components, the larger pieces calling the
 * smaller ones. The functions keep no state: each adds components to the element it is given, or
 * to a new child, and returns what it made for further tuning. Slide and MainButtonAt go further
 * and create a separate scene object under a host, whose control moves the element and fades it
 * through a canvas group. They record the shown and hidden positions first and then hide the
 * control at once, so a panel stays out of sight until something shows it.
 */
#include "game/frontend/MenuWidgets.h"

#include "brindell/I18n/Runtime/UITranslate.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UIElement.h"
#include "game/frontend/FitTextWidth.h"
#include "game/frontend/MainButton.h"
#include "game/frontend/MovableControl.h"
#include "game/frontend/ThemedButton.h"

namespace Brindell::Zintar2::FrontEnd
{

// With both anchor corners on one point, the size is absolute and does not follow the parent's. As
// the pivot is that same point, an anchor of (0.5, 0) puts the middle of the element's lower edge
// at _position from the middle of the parent's lower edge.
Engine::UI::UIElement& MenuWidgets::Place(Engine::UI::UIElement& _parent, const std::string& _name,
                                          glm::vec2 _anchor, glm::vec2 _position, glm::vec2 _size)
{
    Engine::UI::UIElement& element = _parent.AddChild(_name);
    element.rect.anchorMin = element.rect.anchorMax = _anchor;
    element.rect.pivot = _anchor;
    element.rect.anchoredPosition = _position;
    element.rect.sizeDelta = _size;
    return element;
}

// Keeps the text on one line, centred vertically; _alignment governs only the horizontal
// direction.
Engine::UI::Label& MenuWidgets::Text(Engine::UI::UIElement& _element, float _fontSize,
                                     const Engine::Color& _color, Engine::TextAlignment _alignment)
{
    auto& label = _element.AddComponent<Engine::UI::Label>();
    label.fontSize = _fontSize;
    label.color = _color;
    label.alignment = _alignment;
    label.verticalAlignment = Engine::UI::VerticalAlignment::Middle;
    label.wordWrap = false;
    return label;
}

// The label goes on first, so the translating component joins an element that already has one.
// With an empty key the translation at start is switched off, and the caller is expected to supply
// a key later.
Internationalization::UITranslate& MenuWidgets::Translated(Engine::UI::UIElement& _element,
                                                           const std::string& _key, float _fontSize,
                                                           const Engine::Color& _color,
                                                           Engine::TextAlignment _alignment)
{
    Text(_element, _fontSize, _color, _alignment);
    auto& translate = _element.AddComponent<Internationalization::UITranslate>();
    translate.translationKey = _key;
    translate.translateAtStart = !_key.empty();
    return translate;
}

// Wrapping has to be off: wrapped text would break into lines instead of overflowing, and there
// would be nothing to shrink. The fitter keeps a pointer to the label, which sits on the same
// element.
void MenuWidgets::FitWidth(Engine::UI::Label& _label)
{
    auto& fit = _label.Element().AddComponent<FitTextWidth>();
    fit.label = &_label;
    _label.wordWrap = false;
}

// Not a raycast target, so a picture laid over a button, such as the icon in IconButton, does not
// take the press meant for the button.
Engine::UI::Image& MenuWidgets::Picture(Engine::UI::UIElement& _element, const std::string& _sprite,
                                        const Engine::Color& _color)
{
    auto& image = _element.AddComponent<Engine::UI::Image>();
    image.sprite = Engine::UI::SpriteLibrary::Get(_sprite);
    image.preserveAspect = true;
    image.color = _color;
    image.raycastTarget = false;
    return image;
}

// Sliced drawing keeps the corners from stretching with the panel's size. Unlike Picture, it
// leaves the raycast setting at its default.
Engine::UI::Image& MenuWidgets::Panel(Engine::UI::UIElement& _element, const Engine::Color& _color)
{
    auto& image = _element.AddComponent<Engine::UI::Image>();
    image.sprite = Engine::UI::SpriteLibrary::Get("panel");
    image.type = Engine::UI::Image::Type::Sliced;
    image.borderScale = 1.6f;
    image.color = _color;
    return image;
}

// An empty handler is not subscribed, since calling an empty std::function throws; the button is
// still created and can be given a handler afterwards.
Engine::UI::Button& MenuWidgets::Pressable(Engine::UI::UIElement& _element, const std::string& _sprite,
                                           std::function<void()> _onClick)
{
    auto& image = _element.AddComponent<Engine::UI::Image>();
    image.sprite = Engine::UI::SpriteLibrary::Get(_sprite);
    image.type = Engine::UI::Image::Type::Sliced;
    image.borderScale = 1.6f;
    auto& button = _element.AddComponent<Engine::UI::Button>();
    if (_onClick)
        button.onClick.Subscribe(std::move(_onClick));
    return button;
}

void MenuWidgets::ShadeStates(Engine::UI::Button& _button)
{
    _button.normalColor = SHADE;
    _button.highlightedColor = {0.12f, 0.14f, 0.24f, 0.65f};
    _button.pressedColor = {0.2f, 0.23f, 0.36f, 0.75f};
}

Engine::UI::Button& MenuWidgets::IconButton(Engine::UI::UIElement& _element, const std::string& _icon,
                                            std::function<void()> _onClick)
{
    auto& image = _element.AddComponent<Engine::UI::Image>();
    image.sprite = Engine::UI::SpriteLibrary::Get("circle");
    auto& button = _element.AddComponent<Engine::UI::Button>();
    if (_onClick)
        button.onClick.Subscribe(std::move(_onClick));
    Engine::UI::UIElement& icon = _element.AddChild("Icon");
    icon.rect.Stretch();
    // On a stretched rect the size is relative to the parent's, so a negative value insets the
    // icon: a button of 100 gives -45 and an icon of 55. This reads the button's size once, so the
    // element must already have its fixed size, as Place gives it.
    icon.rect.sizeDelta = -_element.rect.sizeDelta * 0.45f;
    Picture(icon, _icon);
    auto& themed = _element.AddComponent<ThemedButton>();
    themed.type = ThemedButtonType::plain;
    themed.icon = icon.GetComponent<Engine::UI::Image>();
    return button;
}

// The control lives on its own object under _host, named after the element, and reuses the
// element's canvas group if there is one.
MovableControl* MenuWidgets::Slide(Engine::GameObject& _host, Engine::UI::UIElement& _element,
                                   glm::vec2 _hiddenOffset)
{
    Engine::GameObject* object = Engine::GameObject::Create(_element.name, &_host);
    auto* control = object->AddComponent<MovableControl>();
    control->panel = &_element;
    control->canvasGroup = _element.GetComponent<Engine::UI::CanvasGroup>();
    if (control->canvasGroup == nullptr)
        control->canvasGroup = &_element.AddComponent<Engine::UI::CanvasGroup>();
    // The current position is taken as the shown one, so the element must be placed before this
    // call. An offset of (0, -300) from (0, 50) hides it at (0, -250).
    control->shownPosition = _element.rect.anchoredPosition;
    control->hiddenPosition = _element.rect.anchoredPosition + _hiddenOffset;
    // A new control counts as shown, so this call is not skipped: it moves the panel to its hidden
    // place and sets its alpha to 0 without a slide.
    control->Hide(0.0f, true);
    return control;
}

// Does for the main button what Slide does for a panel, but with a MainButton control that also
// knows its button and label.
MainButton* MenuWidgets::MainButtonAt(Engine::GameObject& _host, Engine::UI::UIElement& _parent,
                                      const std::string& _name, glm::vec2 _position,
                                      std::function<void()> _onClick)
{
    Engine::UI::UIElement& element = Place(_parent, _name, {0.5f, 0.0f}, _position, {640.0f, 190.0f});
    Engine::UI::Button& button = Pressable(element, "button", std::move(_onClick));
    Engine::UI::UIElement& text = element.AddChild("Label");
    text.rect.Stretch();
    auto& label = Translated(text, "", 84.0f, LIGHT_TEXT, Engine::TextAlignment::Center);
    Engine::GameObject* object = Engine::GameObject::Create(_name, &_host);
    auto* control = object->AddComponent<MainButton>();
    control->panel = &element;
    control->canvasGroup = &element.AddComponent<Engine::UI::CanvasGroup>();
    control->button = &button;
    control->label = &label;
    // Ties the button to its bit of the visible-elements mask, which Show consults before anything
    // else.
    control->uiElementsFlag = UIElements::MainButton;
    control->shownPosition = _position;
    // The 400 units of travel are more than twice the button's height of 190.
    control->hiddenPosition = _position + glm::vec2(0.0f, -400.0f);
    control->Hide(0.0f, true);
    return control;
}

} // namespace Brindell::Zintar2::FrontEnd
