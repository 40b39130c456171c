#include "game/frontend/results/ScreenKit.h"

#include "game/frontend/results/ResultsArt.h"

namespace Brindell::Zintar2::FrontEnd
{

Engine::UI::UIElement& ScreenKit::Place(Engine::UI::UIElement& _parent, const std::string& _name,
                                        const glm::vec2& _anchor, const glm::vec2& _position,
                                        const glm::vec2& _size)
{
    Engine::UI::UIElement& element = _parent.AddChild(_name);
    element.rect.anchorMin = element.rect.anchorMax = _anchor;
    element.rect.anchoredPosition = _position;
    element.rect.sizeDelta = _size;
    return element;
}

Engine::UI::UIElement& ScreenKit::Fill(Engine::UI::UIElement& _parent, const std::string& _name)
{
    Engine::UI::UIElement& element = _parent.AddChild(_name);
    element.rect.Stretch();
    return element;
}

Engine::UI::RadialImage& ScreenKit::Picture(Engine::UI::UIElement& _element, const std::string& _sprite,
                                            const Engine::Color& _color)
{
    auto& image = _element.AddComponent<Engine::UI::RadialImage>();
    if (!_sprite.empty())
        image.sprite = ResultsArt::Get(_sprite);
    image.preserveAspect = true;
    image.color = _color;
    image.raycastTarget = false;
    return image;
}

Engine::UI::Label& ScreenKit::Text(Engine::UI::UIElement& _element, float _fontSize,
                                   const Engine::Color& _color, Engine::TextAlignment _alignment)
{
    auto& label = _element.AddComponent<Engine::UI::Label>();
    label.fontSize = _fontSize;
    label.color = _color;
    label.alignment = _alignment;
    label.verticalAlignment = Engine::UI::VerticalAlignment::Middle;
    return label;
}

Internationalization::UITranslate& ScreenKit::Translated(Engine::UI::UIElement& _element,
                                                         const std::string& _key, float _fontSize,
                                                         const Engine::Color& _color)
{
    Text(_element, _fontSize, _color);
    auto& translate = _element.AddComponent<Internationalization::UITranslate>();
    translate.translationKey = _key;
    // A label whose key comes later keeps what it is given until then.
    translate.translateAtStart = !_key.empty();
    if (!_key.empty())
        translate.Refresh();
    return translate;
}

Engine::UI::CanvasGroup& ScreenKit::Group(Engine::UI::UIElement& _element, float _alpha)
{
    auto& group = _element.AddComponent<Engine::UI::CanvasGroup>();
    group.alpha = _alpha;
    return group;
}

MovableControl& ScreenKit::Sliding(Engine::GameObject& _host, Engine::UI::UIElement& _panel, float _rise,
                                   float _seconds)
{
    auto* control =
        Engine::GameObject::Create(_panel.name + "Control", &_host)->AddComponent<MovableControl>();
    control->panel = &_panel;
    control->canvasGroup = _panel.GetComponent<Engine::UI::CanvasGroup>();
    if (control->canvasGroup == nullptr)
        control->canvasGroup = &Group(_panel);
    control->shownPosition = _panel.rect.anchoredPosition;
    control->hiddenPosition = _panel.rect.anchoredPosition - glm::vec2(0.0f, _rise);
    control->moveSpeed = _seconds;
    control->Hide(0.0f, true);
    return *control;
}

MovableTextControl& ScreenKit::SlidingText(Engine::GameObject& _host, Engine::UI::UIElement& _panel,
                                           Engine::UI::Label& _label, float _rise)
{
    auto* control =
        Engine::GameObject::Create(_panel.name + "Control", &_host)->AddComponent<MovableTextControl>();
    control->panel = &_panel;
    control->label = &_label;
    control->canvasGroup = _panel.GetComponent<Engine::UI::CanvasGroup>();
    if (control->canvasGroup == nullptr)
        control->canvasGroup = &Group(_panel);
    control->shownPosition = _panel.rect.anchoredPosition;
    control->hiddenPosition = _panel.rect.anchoredPosition - glm::vec2(0.0f, _rise);
    control->Hide(0.0f, true);
    return *control;
}

std::vector<Engine::UI::Image*> ScreenKit::Pill(Engine::UI::UIElement& _element, const Engine::Color& _color)
{
    // Two half discs and the band between them, side by side: a see-through pill is even all over.
    const float height = _element.rect.sizeDelta.y;
    std::vector<Engine::UI::Image*> parts;
    Engine::UI::UIElement& band = Fill(_element, "Band");
    band.rect.sizeDelta = {-height, 0.0f};
    auto& middle = band.AddComponent<Engine::UI::Image>();
    middle.color = _color;
    middle.raycastTarget = false;
    parts.push_back(&middle);
    const std::optional<Engine::UI::Sprite> disc = ResultsArt::Get("disc");
    for (const float side : {0.0f, 1.0f})
    {
        Engine::UI::UIElement& cap =
            Place(_element, side == 0.0f ? "Start" : "End", {side, 0.5f},
                  {side == 0.0f ? height * 0.25f : -height * 0.25f, 0.0f}, {height * 0.5f, height});
        auto& half = cap.AddComponent<Engine::UI::Image>();
        half.sprite = disc;
        if (half.sprite)
        {
            half.sprite->uvMin = {side * 0.5f, 0.0f};
            half.sprite->uvMax = {side * 0.5f + 0.5f, 1.0f};
        }
        half.color = _color;
        half.raycastTarget = false;
        parts.push_back(&half);
    }
    return parts;
}

ScreenButton& ScreenKit::Button(Engine::UI::UIElement& _parent, const std::string& _name,
                                const glm::vec2& _anchor, const glm::vec2& _position, const glm::vec2& _size,
                                const std::string& _key, ButtonStyle _style, const std::string& _icon)
{
    Engine::UI::UIElement& element = Place(_parent, _name, _anchor, _position, _size);
    const bool primary = _style == ButtonStyle::Primary;
    // The ring of the keyboard focus, behind the face.
    Engine::UI::UIElement& ring =
        Place(element, "Focus", {0.5f, 0.5f}, {0.0f, 0.0f}, _size + glm::vec2(16.0f));
    Pill(ring, primary ? PAPER : GOLD);
    ring.SetActive(false);

    // The button itself catches the pointer over its whole rectangle.
    auto& hit = element.AddComponent<Engine::UI::Image>();
    hit.color = Engine::Color::Clear();
    auto& button = element.AddComponent<ScreenButton>();
    button.focusRing = &ring;
    button.highlightedColor = {1.0f, 0.96f, 0.9f, 1.0f};
    button.pressedColor = {0.82f, 0.78f, 0.7f, 1.0f};
    button.disabledColor = {1.0f, 1.0f, 1.0f, 0.55f};
    // The pill needs a written height: the face has the button's own size.
    Engine::UI::UIElement& faceBox = Place(element, "Face", {0.5f, 0.5f}, {0.0f, 0.0f}, _size);
    button.faces = Pill(faceBox, primary ? GOLD : Engine::Color{1.0f, 1.0f, 1.0f, 0.16f});

    const Engine::Color ink = primary ? INK : PAPER;
    const float iconSize = _size.y * 0.42f;
    Engine::UI::UIElement& label = Fill(element, "Label");
    if (!_icon.empty())
    {
        Engine::UI::UIElement& icon =
            Place(element, "Icon", {0.0f, 0.5f}, {_size.y * 0.6f, 0.0f}, glm::vec2(iconSize));
        Picture(icon, _icon, ink);
        label.rect.sizeDelta = {-_size.y * 1.0f, 0.0f};
        label.rect.anchoredPosition = {_size.y * 0.35f, 0.0f};
    }
    Internationalization::UITranslate& text = Translated(label, _key, _size.y * 0.34f, ink);
    Engine::UI::Label* caption = text.Element().GetComponent<Engine::UI::Label>();
    caption->wordWrap = false;
    caption->richText = true;
    return button;
}

ScreenButton& ScreenKit::FullScreenButton(Engine::UI::UIElement& _parent, const std::string& _name)
{
    Engine::UI::UIElement& element = Fill(_parent, _name);
    auto& hit = element.AddComponent<Engine::UI::Image>();
    hit.color = Engine::Color::Clear();
    return element.AddComponent<ScreenButton>();
}

Engine::UI::Image& ScreenKit::Veil(Engine::UI::UIElement& _parent, Engine::UI::UIElement*& _blurBackground,
                                   const Engine::Color& _color)
{
    Engine::UI::UIElement& blur = Fill(_parent, "BlurBackground");
    blur.SetActive(false);
    _blurBackground = &blur;
    Engine::UI::UIElement& veil = Fill(_parent, "ColorBackground");
    auto& image = veil.AddComponent<Engine::UI::Image>();
    image.color = _color;
    return image;
}

} // namespace Brindell::Zintar2::FrontEnd
