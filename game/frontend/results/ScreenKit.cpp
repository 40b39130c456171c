/*
 * Supplies the building blocks of the result screens, each adding elements or components and
 * returning what the caller needs to wire. Place and Fill create the elements, Picture, Text and
 * Group put one component on an element, and the larger parts such as Button and Veil combine
 * them. Pictures and labels come first and controls are added to them after, since a control looks
 * up or points to what is already there. Pictures here let the pointer through, and the buttons
 * catch it with a clear image of their own.
 */
#include "game/frontend/results/ScreenKit.h"

#include "game/frontend/results/ResultsArt.h"

#include "engine/ui/GlobalTextureImage.h"

#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/I18n/Runtime/LanguageExtensions.h"

namespace Brindell::Zintar2::FrontEnd
{

// Both anchors sit on one point, so sizeDelta is the element's real size rather than a difference
// from the parent's. Pill relies on this when it reads the height.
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

// An empty sprite name skips the lookup and leaves the image without a sprite, as a plain shape in
// the given colour.
Engine::UI::RadialImage& ScreenKit::Picture(Engine::UI::UIElement& _element, const std::string& _sprite,
                                            const Engine::Color& _color)
{
    auto& image = _element.AddComponent<Engine::UI::RadialImage>();
    if (!_sprite.empty())
        image.sprite = ResultsArt::Get(_sprite);
    image.preserveAspect = true;
    image.color = _color;
    // A picture laid over a button must not take the click meant for it.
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

// Puts the label and its translator on the same element, label first, so callers can fetch the
// Label from the returned component's element.
Internationalization::UITranslate& ScreenKit::Translated(Engine::UI::UIElement& _element,
                                                         const std::string& _key, float _fontSize,
                                                         const Engine::Color& _color)
{
    Text(_element, _fontSize, _color);
    auto& translate = _element.AddComponent<Internationalization::UITranslate>();
    translate.translationKey = _key;
    // A label whose key comes later keeps what it is given until then.
    translate.translateAtStart = !_key.empty();
    // Translated at once, so the text is there as soon as the builder returns. With an empty key
    // there is nothing to look up yet.
    if (!_key.empty())
        translate.Refresh();
    return translate;
}

// Adds a new group each time without looking for an old one, which is why Sliding and SlidingText
// check first.
Engine::UI::CanvasGroup& ScreenKit::Group(Engine::UI::UIElement& _element, float _alpha)
{
    auto& group = _element.AddComponent<Engine::UI::CanvasGroup>();
    group.alpha = _alpha;
    return group;
}

// The panel must already be at its final place, because that position is taken as the shown one. A
// panel at y 100 with a rise of 60 hides at 40 and moves up; a rise of -60 hides it at 160 and
// moves it down.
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
    // The panel starts hidden. This has to follow the lines above, which give the control its
    // panel, group and positions.
    control->Hide(0.0f, true);
    return *control;
}

// Works as Sliding does, with the label handed over as well and the control's own speed left as it
// is.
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

// The element needs a written height before this call, since the corner scale is worked out once
// from sizeDelta and does not follow later changes.
std::vector<Engine::UI::Image*> ScreenKit::Pill(Engine::UI::UIElement& _element, const Engine::Color& _color)
{
    // The sliced button's corners are half its height: its ends are half circles at any width.
    auto& pill = Fill(_element, "Pill").AddComponent<Engine::UI::Image>();
    pill.sprite = ResultsArt::Get("button");
    pill.type = Engine::UI::Image::Type::Sliced;
    if (pill.sprite)
    {
        // For a height of 88 and a border of 42 the scale is 44 / 42, about 1.05, which makes the
        // corners 44 high, half the pill. The fallback also keeps a border of 0 out of the
        // division.
        const float border = pill.sprite->border.x > 0.0f ? pill.sprite->border.x : PILL_BORDER;
        pill.borderScale = _element.rect.sizeDelta.y * 0.5f / border;
    }
    pill.color = _color;
    pill.raycastTarget = false;
    // A list of one, in the form that ScreenButton::faces takes.
    return {&pill};
}

// The corners have a fixed scale here, so unlike a pill's they do not grow with the element's
// height.
Engine::UI::Image& ScreenKit::Card(Engine::UI::UIElement& _element, const Engine::Color& _color)
{
    auto& card = _element.AddComponent<Engine::UI::Image>();
    card.sprite = ResultsArt::Get("panel");
    card.type = Engine::UI::Image::Type::Sliced;
    card.borderScale = 1.4f;
    card.color = _color;
    card.raycastTarget = false;
    return card;
}

// Sizes inside the button follow from its height, so one call serves small and large buttons. The
// children go in from back to front: focus ring, face, label and icon.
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
    // Clear, but still a target for the pointer, unlike the pill and the pictures on top of it.
    hit.color = Engine::Color::Clear();
    auto& button = element.AddComponent<ScreenButton>();
    button.focusRing = &ring;
    button.highlightedColor = {1.0f, 0.96f, 0.9f, 1.0f};
    button.pressedColor = {0.82f, 0.78f, 0.7f, 1.0f};
    button.disabledColor = {1.0f, 1.0f, 1.0f, 0.55f};
    // The pill needs a written height: the face has the button's own size.
    Engine::UI::UIElement& faceBox = Place(element, "Face", {0.5f, 0.5f}, {0.0f, 0.0f}, _size);
    // The other choice is an opaque slate pill, so that the focus ring shows only as its rim.
    button.faces = Pill(faceBox, primary ? GOLD : SLATE);

    const Engine::Color ink = primary ? INK : PAPER;
    const float iconSize = _size.y * 0.42f;
    Engine::UI::UIElement& label = Fill(element, "Label");
    if (!_icon.empty())
    {
        // The icon leads the label: on its left, or on its right in a right-to-left language.
        const bool rightToLeft = Internationalization::LanguageExtensions::ExIsRightToLeft(
            Internationalization::I18n::CurrentLanguage());
        // The sign mirrors the offsets below. The language is read while building, so the side is
        // fixed for the life of this button.
        const float side = rightToLeft ? -1.0f : 1.0f;
        Engine::UI::UIElement& icon = Place(element, "Icon", {rightToLeft ? 1.0f : 0.0f, 0.5f},
                                            {side * _size.y * 0.6f, 0.0f}, glm::vec2(iconSize));
        Engine::UI::RadialImage& picture = Picture(icon, _icon, ink);
        // Arrows point the reading way.
        if (rightToLeft && (_icon == "icon_next" || _icon == "icon_back" || _icon == "icon_play"))
            picture.rotation = 180.0f;
        // Makes room for the icon. In a button of 300 by 100 the icon is 42 wide and covers 39 to
        // 81 from the leading edge; the label shrinks to 200, moves by 35 and covers 85 to 285.
        label.rect.sizeDelta = {-_size.y * 1.0f, 0.0f};
        label.rect.anchoredPosition = {side * _size.y * 0.35f, 0.0f};
    }
    Internationalization::UITranslate& text = Translated(label, _key, _size.y * 0.34f, ink);
    Engine::UI::Label* caption = text.Element().GetComponent<Engine::UI::Label>();
    // The caption stays on one line, as the label's box is laid out for a single one.
    caption->wordWrap = false;
    caption->richText = true;
    return button;
}

// The clear image gives the pointer something to hit. No ring or faces are set, so the button's
// Update has nothing to show or tint.
ScreenButton& ScreenKit::FullScreenButton(Engine::UI::UIElement& _parent, const std::string& _name)
{
    Engine::UI::UIElement& element = Fill(_parent, _name);
    auto& hit = element.AddComponent<Engine::UI::Image>();
    hit.color = Engine::Color::Clear();
    return element.AddComponent<ScreenButton>();
}

// The blur is added first and so lies behind the veil. It starts inactive and is handed back
// through _blurBackground for the caller to switch on, while the returned image lets the caller
// change the veil's colour.
Engine::UI::Image& ScreenKit::Veil(Engine::UI::UIElement& _parent, Engine::UI::UIElement*& _blurBackground,
                                   const Engine::Color& _color)
{
    Engine::UI::UIElement& blur = Fill(_parent, "BlurBackground");
    blur.AddComponent<Engine::UI::GlobalTextureImage>().textureName = "_blurTexture";
    blur.SetActive(false);
    _blurBackground = &blur;
    Engine::UI::UIElement& veil = Fill(_parent, "ColorBackground");
    auto& image = veil.AddComponent<Engine::UI::Image>();
    image.color = _color;
    return image;
}

} // namespace Brindell::Zintar2::FrontEnd
