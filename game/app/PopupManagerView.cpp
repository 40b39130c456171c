// The popup's view, drawn by our own widgets: the blurred scene and a veil over the screen, a panel
// with the title, the picture and the text, and a row of up to three buttons (OK in gold), each with a
// ring when it has the keyboard's focus. The panel grows with its texts.
#include "game/app/PopupManager.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FocusRing.h"
#include "engine/ui/GlobalTextureImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <map>
#include <string>

namespace Brindell::Zintar2::App
{
namespace
{
constexpr float PANEL_WIDTH = 900.0f;
constexpr float PADDING = 64.0f;
constexpr float GAP = 36.0f;
constexpr float PICTURE_SIZE = 170.0f;
constexpr float BUTTON_HEIGHT = 124.0f;
constexpr float BUTTON_SPACING = 28.0f;
constexpr float RING = 8.0f;
constexpr float BUTTON_FONT_SIZE = 46.0f;
constexpr float SMALLEST_BUTTON_FONT_SIZE = 26.0f;
// Two lines of this size stand in a button with room to spare.
constexpr float TWO_LINE_BUTTON_FONT_SIZE = 38.0f;
constexpr float TWO_LINE_GAIN = 4.0f;

constexpr Engine::Color VEIL{0.03f, 0.035f, 0.06f, 0.5f};
constexpr Engine::Color PANEL{0.125f, 0.135f, 0.19f, 1.0f};
constexpr Engine::Color TITLE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Engine::Color TEXT{0.86f, 0.87f, 0.92f, 1.0f};
constexpr Engine::Color MAIN_BUTTON{1.0f, 0.835f, 0.31f, 1.0f};
constexpr Engine::Color MAIN_BUTTON_TEXT{0.1f, 0.1f, 0.14f, 1.0f};
constexpr Engine::Color OTHER_BUTTON{0.24f, 0.255f, 0.33f, 1.0f};
constexpr Engine::Color OTHER_BUTTON_TEXT{1.0f, 1.0f, 1.0f, 1.0f};

Engine::UI::Label& AddLabel(Engine::UI::UIElement& _element, float _fontSize, const Engine::Color& _color)
{
    auto& label = _element.AddComponent<Engine::UI::Label>();
    label.fontSize = _fontSize;
    label.color = _color;
    label.alignment = Engine::TextAlignment::Center;
    label.verticalAlignment = Engine::UI::VerticalAlignment::Middle;
    return label;
}

Engine::UI::Button& AddButton(Engine::UI::UIElement& _row, const char* _name, bool _main,
                              Engine::UI::Label*& _text)
{
    Engine::UI::UIElement& element = _row.AddChild(_name);
    element.rect.anchorMin = element.rect.anchorMax = {0.5f, 0.5f};
    element.rect.sizeDelta = {300.0f, BUTTON_HEIGHT};
    auto& background = element.AddComponent<Engine::UI::Image>();
    background.sprite = Engine::UI::SpriteLibrary::Get("button");
    background.type = Engine::UI::Image::Type::Sliced;
    background.borderScale = 0.75f;
    background.color = _main ? MAIN_BUTTON : OTHER_BUTTON;
    auto& button = element.AddComponent<Engine::UI::Button>();
    Engine::UI::UIElement& label = element.AddChild("Label");
    label.rect.Stretch();
    label.rect.sizeDelta = {-24.0f, 0.0f};
    _text = &AddLabel(label, BUTTON_FONT_SIZE, _main ? MAIN_BUTTON_TEXT : OTHER_BUTTON_TEXT);
    _text->wordWrap = false;
    Engine::UI::AddFocusRing(element, RING);
    return button;
}

// What a button's label was last fitted to, so that an unchanged label is not measured again.
struct ButtonFit
{
    std::string shown;
    float room = -1.0f;
    float scale = -1.0f;
    float fontSize = BUTTON_FONT_SIZE;
};

// A label that does not fit its button on one line goes on two, split at the space that makes the
// longer line shortest, when that reads clearly larger than one squeezed line; otherwise the one line
// gets smaller. A label's text is in reading order in either direction (a right-to-left label is turned
// line by line when it is laid out), so its first words go on the top line.
void FitButtonLabel(Engine::UI::Label& _label, float _room, float _scale, ButtonFit& _fit)
{
    if (_label.Text() == _fit.shown && _room == _fit.room && _scale == _fit.scale)
    {
        _label.fontSize = _fit.fontSize;
        return;
    }
    std::string flat = _label.Text();
    std::replace(flat.begin(), flat.end(), '\n', ' ');
    _label.SetText(flat);
    _label.fontSize = BUTTON_FONT_SIZE;
    const float needed = _label.PreferredSize(_scale).x;
    std::string shown = flat;
    float fontSize = BUTTON_FONT_SIZE;
    if (needed > _room && needed > 0.0f)
    {
        fontSize = std::max(SMALLEST_BUTTON_FONT_SIZE, BUTTON_FONT_SIZE * _room / needed);
        std::string best;
        float bestWidth = 0.0f;
        // Tags are never split.
        const bool tagged = flat.find('<') != std::string::npos;
        for (std::size_t space = tagged ? std::string::npos : flat.find(' '); space != std::string::npos;
             space = flat.find(' ', space + 1))
        {
            const std::string first = flat.substr(0, space);
            const std::string second = flat.substr(space + 1);
            if (first.empty() || second.empty())
                continue;
            const std::string candidate = first + "\n" + second;
            _label.SetText(candidate);
            const float width = _label.PreferredSize(_scale).x;
            if (width > 0.0f && (best.empty() || width < bestWidth))
            {
                best = candidate;
                bestWidth = width;
            }
        }
        if (!best.empty())
        {
            const float twoLines = std::min(TWO_LINE_BUTTON_FONT_SIZE, BUTTON_FONT_SIZE * _room / bestWidth);
            // Two lines only when they read clearly larger than one squeezed line.
            if (twoLines >= fontSize + TWO_LINE_GAIN)
            {
                fontSize = twoLines;
                shown = best;
            }
        }
    }
    _label.SetText(shown);
    _label.fontSize = fontSize;
    _fit = {shown, _room, _scale, fontSize};
}

// Height of a wrapped label at its element's width, in canvas units.
float TextHeight(Engine::UI::Label* _label, float _scale)
{
    if (_label == nullptr || _label->Text().empty())
        return 0.0f;
    return _label->Layout(_scale).height / std::max(_scale, 1e-6f);
}
} // namespace

PopupManager* PopupManager::Build(Engine::GameObject& _host, Engine::UI::UISystem& _interface)
{
    // The manager wakes, and hides its view, once the view is given to it.
    const bool wasActive = _host.IsActiveSelf();
    _host.SetActive(false);
    Engine::UI::Canvas& canvas = _interface.AddCanvas("Popup", SORTING_ORDER);
    Engine::UI::UIElement& root = canvas.Root().AddChild("Popup");
    root.rect.Stretch();

    Engine::UI::UIElement& blur = root.AddChild("Blur");
    blur.rect.Stretch();
    blur.AddComponent<Engine::UI::GlobalTextureImage>().textureName = "_blurTexture";

    Engine::UI::UIElement& veil = root.AddChild("Veil");
    veil.rect.Stretch();
    auto& veilImage = veil.AddComponent<Engine::UI::Image>();
    veilImage.color = VEIL;

    Engine::UI::UIElement& panel = root.AddChild("Panel");
    panel.rect.anchorMin = panel.rect.anchorMax = {0.5f, 0.5f};
    panel.rect.sizeDelta = {PANEL_WIDTH, 600.0f};
    auto& panelImage = panel.AddComponent<Engine::UI::Image>();
    panelImage.sprite = Engine::UI::SpriteLibrary::Get("panel");
    panelImage.type = Engine::UI::Image::Type::Sliced;
    panelImage.color = PANEL;

    auto place = [&panel](const char* _name, float _height) -> Engine::UI::UIElement&
    {
        Engine::UI::UIElement& element = panel.AddChild(_name);
        element.rect.anchorMin = element.rect.anchorMax = element.rect.pivot = {0.5f, 1.0f};
        element.rect.sizeDelta = {PANEL_WIDTH - 2.0f * PADDING, _height};
        return element;
    };
    Engine::UI::UIElement& title = place("Title", 80.0f);
    Engine::UI::UIElement& picture = place("Picture", PICTURE_SIZE);
    picture.rect.sizeDelta = {PICTURE_SIZE, PICTURE_SIZE};
    Engine::UI::UIElement& text = place("Text", 200.0f);
    Engine::UI::UIElement& row = place("Buttons", BUTTON_HEIGHT);

    auto* popup = _host.AddComponent<PopupManager>();
    popup->canvasGroup = &root.AddComponent<Engine::UI::CanvasGroup>();
    popup->blurBackground = &blur;
    popup->colorBackground = &veilImage;
    popup->titleText = &AddLabel(title, 64.0f, TITLE);
    popup->titleText->SetText("");
    auto& pictureImage = picture.AddComponent<Engine::UI::Image>();
    pictureImage.preserveAspect = true;
    pictureImage.raycastTarget = false;
    popup->image = &pictureImage;
    popup->descriptionText = &AddLabel(text, 44.0f, TEXT);
    popup->descriptionText->lineSpacing = 15.0f;
    popup->cancelButton = &AddButton(row, "Cancel", false, popup->cancelButtonText);
    popup->thirdButton = &AddButton(row, "Third", false, popup->thirdButtonText);
    popup->okButton = &AddButton(row, "OK", true, popup->okButtonText);
    popup->okButton->onClick.Subscribe([popup] { popup->OnButtonClickedCallback(true); });
    popup->cancelButton->onClick.Subscribe([popup] { popup->OnButtonClickedCallback(false); });
    popup->thirdButton->onClick.Subscribe([popup] { popup->OnThirdButtonClickedCallback(); });

    popup->arrange = [popup, &canvas, &panel, &title, &picture, &text, &row,
                      fits = std::map<const Engine::UI::Label*, ButtonFit>()]() mutable
    {
        const float scale = canvas.ScaleFactor();
        const float titleHeight = std::max(TextHeight(popup->titleText, scale), 1.0f);
        const float textHeight = TextHeight(popup->descriptionText, scale);
        const bool withPicture = picture.ActiveSelf();
        float y = -PADDING;
        title.rect.sizeDelta.y = titleHeight;
        title.rect.anchoredPosition = {0.0f, y};
        y -= titleHeight + GAP;
        if (withPicture)
        {
            picture.rect.anchoredPosition = {0.0f, y};
            y -= PICTURE_SIZE + GAP;
        }
        text.rect.sizeDelta.y = std::max(textHeight, 1.0f);
        text.rect.anchoredPosition = {0.0f, y};
        y -= textHeight + (textHeight > 0.0f ? GAP * 1.5f : 0.0f);
        row.rect.anchoredPosition = {0.0f, y};
        y -= BUTTON_HEIGHT + PADDING;
        panel.rect.sizeDelta.y = -y;

        const std::vector<Engine::UI::Button*> buttons = popup->ShownButtons();
        const float count = static_cast<float>(std::max<std::size_t>(buttons.size(), 1));
        const float width =
            std::min(380.0f, (PANEL_WIDTH - 2.0f * PADDING - BUTTON_SPACING * (count - 1.0f)) / count);
        const float rowWidth = width * count + BUTTON_SPACING * (count - 1.0f);
        for (std::size_t index = 0; index < buttons.size(); ++index)
        {
            Engine::UI::UIElement& element = buttons[index]->Element();
            element.rect.sizeDelta = {width, BUTTON_HEIGHT};
            // A long label takes two lines, or gets smaller, rather than running out of its button.
            if (Engine::UI::Label* label = element.FindChild("Label")->GetComponent<Engine::UI::Label>())
                FitButtonLabel(*label, width - 56.0f, scale, fits[label]);
            element.rect.anchoredPosition = {-rowWidth * 0.5f + width * (static_cast<float>(index) + 0.5f) +
                                                 BUTTON_SPACING * static_cast<float>(index),
                                             0.0f};
        }
    };
    _host.SetActive(wasActive);
    return popup;
}

} // namespace Brindell::Zintar2::App
