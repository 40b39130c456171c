// The developer menu's view, drawn by our own widgets: a small "DEV" button at the top right while
// the menu is on, and the sheet: the blurred game under a veil, a panel with the menu's three lines and
// one button per command in rows of three, coloured by category; the focused button shows a ring. Beside
// it, the frame rate and memory overlay in the top left corner.
#include "game/devtools/Menu/ZT2DebugShortcuts.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasHost.h"
#include "engine/ui/FocusRing.h"
#include "engine/ui/GlobalTextureImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UISystem.h"
#include "game/devtools/DebugShortcuts/DeveloperMode.h"
#include "game/devtools/Menu/ZT2ButtonDebugShortcutList.h"
#include "game/devtools/Overlays/FPSAndRAMCounterCanvas.h"

#include <algorithm>
#include <map>

namespace Brindell::Zintar2::DevTools
{
namespace
{
using Engine::UI::UIElement;

// Sizes are in canvas units. MARGIN separates the panel from the edges of the canvas, PADDING
// separates the content from the edges of the panel.
constexpr float MARGIN = 40.0f;
constexpr float PADDING = 40.0f;
constexpr float LINE_HEIGHT = 44.0f;
constexpr float BUTTON_HEIGHT = 92.0f;
constexpr float BUTTON_GAP = 16.0f;
constexpr float BUTTON_FONT_SIZE = 34.0f;
// The floor of the common font size in ArrangeButtons; a name that would need less than this
// overruns its allowance.
constexpr float SMALLEST_BUTTON_FONT_SIZE = 22.0f;
constexpr float RING = 6.0f;
// Canvas units of the commands area from which three buttons go in a row.
constexpr float WIDE_SHEET = 1300.0f;

constexpr Engine::Color VEIL{0.03f, 0.035f, 0.06f, 0.5f};
constexpr Engine::Color PANEL{0.1f, 0.105f, 0.14f, 0.97f};
constexpr Engine::Color TITLE{1.0f, 0.835f, 0.31f, 1.0f};
constexpr Engine::Color TEXT{0.8f, 0.82f, 0.88f, 1.0f};
constexpr Engine::Color BUTTON_TEXT{1.0f, 1.0f, 1.0f, 1.0f};

// The keys must equal the categories given in FillShortcutList, letter for letter. The result
// refers to a static object, so it stays valid after the call.
const Engine::Color& CategoryColour(const std::optional<std::string>& _category)
{
    static const std::map<std::string, Engine::Color> colours = {
        {"Meta", {0.2f, 0.36f, 0.62f, 1.0f}},         {"Levels", {0.2f, 0.5f, 0.32f, 1.0f}},
        {"Collectibles", {0.46f, 0.3f, 0.62f, 1.0f}}, {"Save", {0.66f, 0.22f, 0.22f, 1.0f}},
        {"Leaderboard", {0.66f, 0.44f, 0.16f, 1.0f}}, {"Firebase", {0.16f, 0.5f, 0.54f, 1.0f}},
    };
    static const Engine::Color other{0.3f, 0.31f, 0.38f, 1.0f};
    // A command without a category skips the lookup and ends, like an unknown one, on the grey.
    const auto found = _category ? colours.find(*_category) : colours.end();
    return found != colours.end() ? found->second : other;
}

// Returns the component so that the caller can set its text or keep its address. Text stays on one
// line and vertically centred unless the caller changes it afterwards.
Engine::UI::Label& AddLabel(UIElement& _element, float _fontSize, const Engine::Color& _color,
                            Engine::TextAlignment _alignment = Engine::TextAlignment::Left)
{
    auto& label = _element.AddComponent<Engine::UI::Label>();
    label.fontSize = _fontSize;
    label.color = _color;
    label.alignment = _alignment;
    label.verticalAlignment = Engine::UI::VerticalAlignment::Middle;
    label.wordWrap = false;
    return label;
}

// An element pinned to the top of its parent, stretched across it less the padding.
UIElement& TopLine(UIElement& _parent, const char* _name, float _top, float _height)
{
    UIElement& element = _parent.AddChild(_name);
    element.rect.anchorMin = {0.0f, 1.0f};
    element.rect.anchorMax = {1.0f, 1.0f};
    element.rect.pivot = {0.5f, 1.0f};
    // Across a stretched width the size is a difference from the parent: -80 leaves 40 free on
    // each side. The height is absolute because both anchors sit at the top.
    element.rect.sizeDelta = {-2.0f * PADDING, _height};
    // The vertical axis points up, so a distance of 112 from the top becomes -112.
    element.rect.anchoredPosition = {0.0f, -_top};
    return element;
}

// The button template of the command panel.
UIElement* MakeCommandButton(UIElement& _container)
{
    UIElement& element = _container.AddChild("Command");
    // Anchors and pivot share the top left corner, which lets ArrangeButtons place a button by its
    // distance from there.
    element.rect.anchorMin = element.rect.anchorMax = element.rect.pivot = {0.0f, 1.0f};
    // The width is provisional; ArrangeButtons replaces it once the number of columns is known.
    element.rect.sizeDelta = {300.0f, BUTTON_HEIGHT};
    auto& background = element.AddComponent<Engine::UI::Image>();
    background.sprite = Engine::UI::SpriteLibrary::Get("button");
    background.type = Engine::UI::Image::Type::Sliced;
    background.borderScale = 0.6f;
    element.AddComponent<Engine::UI::Button>();
    // ArrangeButtons finds this child by the name "Label"; under another name the text would keep
    // its initial size.
    UIElement& text = element.AddChild("Label");
    text.rect.Stretch();
    text.rect.sizeDelta = {-24.0f, 0.0f};
    AddLabel(text, BUTTON_FONT_SIZE, BUTTON_TEXT, Engine::TextAlignment::Center);
    Engine::UI::AddFocusRing(element, RING, TITLE);
    return &element;
}

void BuildFpsAndRamCounter(ZT2DebugShortcuts& _menu)
{
    // The canvas comes with its host, which wakes on an active object; the overlay starts disabled.
    Engine::GameObject* object = Engine::GameObject::Create("FPSAndRAMCounter", &_menu.GetGameObject());
    // The canvas lives under this child, so the overlay can be hidden by switching the child off
    // while the counter component stays on its own active object.
    Engine::GameObject* container = Engine::GameObject::Create("Container", object);
    // One step below the menu's own canvas in sorting order.
    auto* host = container->AddComponent<Engine::UI::CanvasHost>(ZT2DebugShortcuts::SORTING_ORDER - 1);
    auto* counter = object->AddComponent<FPSAndRAMCounterCanvas>();
    counter->container = container;
    // Without a canvas the label is not set; the counter tests for that before writing to it.
    if (Engine::UI::Canvas* canvas = host->GetCanvas())
    {
        UIElement& box = canvas->Root().AddChild("Info");
        box.rect.anchorMin = box.rect.anchorMax = box.rect.pivot = {0.0f, 1.0f};
        box.rect.anchoredPosition = {24.0f, -24.0f};
        box.rect.sizeDelta = {560.0f, 230.0f};
        auto& backdrop = box.AddComponent<Engine::UI::Image>();
        backdrop.color = Engine::Color{0.0f, 0.0f, 0.0f, 0.6f};
        // Pointer input passes through the box to what lies beneath.
        backdrop.raycastTarget = false;
        UIElement& text = box.AddChild("Text");
        text.rect.Stretch();
        // Insets of 16 at the sides and 12 above and below: the 560 by 230 box leaves 528 by 206
        // for the text.
        text.rect.sizeDelta = {-32.0f, -24.0f};
        counter->infoText = &AddLabel(text, 32.0f, Engine::Color::White());
        counter->infoText->verticalAlignment = Engine::UI::VerticalAlignment::Top;
    }
    // Repeated here because an Awake that ran when the component was added came before the
    // container was assigned and could not switch it off.
    counter->SetEnabled(false);
    _menu.fpsAndRamCounter = counter;
}
} // namespace

// Creates the menu object and its whole interface, or returns null and creates nothing when
// developer mode is off, so the caller must accept null.
ZT2DebugShortcuts* ZT2DebugShortcuts::Build(Engine::UI::UISystem& _interface)
{
    if (!DebugTools::DeveloperMode::IsOn())
        return nullptr;
    Engine::GameObject* host = Engine::GameObject::Create("ZT2DebugShortcuts");
    // Kept inactive while its fields are filled, so the menu does not wake with a missing canvas,
    // commands area or button template.
    host->SetActive(false);
    auto* menu = host->AddComponent<ZT2DebugShortcuts>();
    Engine::UI::Canvas& canvas = _interface.AddCanvas("DeveloperMenu", SORTING_ORDER);
    menu->canvas = &canvas;

    // The show button, in the top right corner under the diamond counter, which keeps the corner itself.
    UIElement& show = canvas.Root().AddChild("ShowShortcuts");
    show.rect.anchorMin = show.rect.anchorMax = show.rect.pivot = {1.0f, 1.0f};
    // With its height of 76 the button occupies the band from 136 to 212 below the top edge.
    show.rect.anchoredPosition = {-40.0f, -136.0f};
    show.rect.sizeDelta = {150.0f, 76.0f};
    auto& showImage = show.AddComponent<Engine::UI::Image>();
    showImage.sprite = Engine::UI::SpriteLibrary::Get("button");
    showImage.type = Engine::UI::Image::Type::Sliced;
    showImage.borderScale = 0.5f;
    showImage.color = Engine::Color{0.66f, 0.22f, 0.22f, 0.9f};
    // The handler holds the raw menu pointer, so the button must not be clickable after the menu
    // is destroyed.
    show.AddComponent<Engine::UI::Button>().onClick.Subscribe([menu] { menu->ShowShortcuts(); });
    UIElement& showText = show.AddChild("Label");
    showText.rect.Stretch();
    AddLabel(showText, 34.0f, BUTTON_TEXT, Engine::TextAlignment::Center).SetText("<b>DEV</b>");
    menu->showShortcutsButton = &show;

    // The sheet.
    UIElement& sheet = canvas.Root().AddChild("Sheet");
    sheet.rect.Stretch();
    // One group over the blur, the veil and the panel, so the menu can handle the sheet as a
    // whole.
    menu->mainContainer = &sheet.AddComponent<Engine::UI::CanvasGroup>();
    // The children are added from back to front: the blur, then the half-transparent veil, then
    // the panel.
    UIElement& blur = sheet.AddChild("Blur");
    blur.rect.Stretch();
    blur.AddComponent<Engine::UI::GlobalTextureImage>().textureName = "_blurTexture";
    menu->blurBackground = &blur;
    UIElement& veil = sheet.AddChild("Veil");
    veil.rect.Stretch();
    menu->colorBackground = &veil.AddComponent<Engine::UI::Image>();
    menu->colorBackground->color = VEIL;

    UIElement& panel = sheet.AddChild("Panel");
    panel.rect.Stretch();
    panel.rect.sizeDelta = {-2.0f * MARGIN, -2.0f * MARGIN};
    auto& panelImage = panel.AddComponent<Engine::UI::Image>();
    panelImage.sprite = Engine::UI::SpriteLibrary::Get("panel");
    panelImage.type = Engine::UI::Image::Type::Sliced;
    panelImage.color = PANEL;

    // A running distance from the panel's top. The title starts at 40, the three lines at 112, 156
    // and 200, and the commands at 268. A new line must advance it, or it overlaps the next one.
    float top = PADDING;
    AddLabel(TopLine(panel, "Title", top, 64.0f), 52.0f, TITLE).SetText("<b>Developer menu</b>");
    top += 64.0f + 8.0f;
    // This label and the next two are created empty; the menu keeps their addresses to fill them
    // in.
    menu->advertisingIdText = &AddLabel(TopLine(panel, "AdvertisingId", top, LINE_HEIGHT), 32.0f, TEXT);
    top += LINE_HEIGHT;
    menu->firebaseGroupText = &AddLabel(TopLine(panel, "FirebaseGroup", top, LINE_HEIGHT), 32.0f, TEXT);
    top += LINE_HEIGHT;
    menu->forcedAdsText = &AddLabel(TopLine(panel, "ForcedAds", top, LINE_HEIGHT), 32.0f, TEXT);
    top += LINE_HEIGHT + 24.0f;

    UIElement& commands = panel.AddChild("Commands");
    commands.rect.anchorMin = {0.0f, 0.0f};
    commands.rect.anchorMax = {1.0f, 1.0f};
    commands.rect.pivot = {0.5f, 1.0f};
    // Reserves what stands above and below: with top at 268 the area is 268 + 40 + 88 = 396
    // shorter than the panel. It therefore ends 128 above the panel's bottom, clear of the hint,
    // which reaches up to 108.
    commands.rect.sizeDelta = {-2.0f * PADDING, -(top + PADDING + 2.0f * LINE_HEIGHT)};
    commands.rect.anchoredPosition = {0.0f, -top};

    UIElement& hint = panel.AddChild("Hint");
    hint.rect.anchorMin = {0.0f, 0.0f};
    hint.rect.anchorMax = {1.0f, 0.0f};
    hint.rect.pivot = {0.5f, 0.0f};
    hint.rect.sizeDelta = {-2.0f * PADDING, 2.0f * LINE_HEIGHT};
    hint.rect.anchoredPosition = {0.0f, PADDING * 0.5f};
    auto& hintLabel = AddLabel(hint, 28.0f, TEXT, Engine::TextAlignment::Center);
    hintLabel.verticalAlignment = Engine::UI::VerticalAlignment::Bottom;
    // The hint is the one label here allowed to wrap, and its box is two lines high for that.
    hintLabel.wordWrap = true;
    hintLabel.SetText(
        "Arrows move, Return runs the command, F1 or Escape closes, Tab+F12 switches the menu off");

    // One generated panel of buttons under the commands area.
    Engine::GameObject* lists = Engine::GameObject::Create("ShortcutLists", host);
    menu->shortcutListsHolder = lists;
    menu->commandsArea = &commands;
    // The model panel the generated ones are cloned from, switched off beside their holder.
    Engine::GameObject* model = Engine::GameObject::Create("ShortcutList", host);
    model->SetActive(false);
    auto* list = model->AddComponent<ZT2ButtonDebugShortcutList>();
    // The buttons are laid out in the interface's commands area, while the list objects themselves
    // live under the menu object.
    list->panelElement = &commands;
    // A function stands in for a prefab: it is handed a container and returns a new button in it.
    list->shortcutButtonPrefab = &MakeCommandButton;
    menu->shortcutListPrefab.defaultValue = list;

    // Waking the menu generates the buttons, so all the fields above must be set by now and the
    // colouring must come after. Buttons are matched to commands by element name; if two commands
    // shared a name, both buttons would take the later one's colour.
    host->SetActive(true);
    // The buttons exist now; each takes its category's colour.
    for (DebugTools::Shortcut& shortcut : menu->shortcuts)
        for (Engine::UI::Button* button : menu->CollectedButtons())
            if (button->Element().name == shortcut.name)
                if (auto* image = button->Element().GetComponent<Engine::UI::Image>())
                    image->color = CategoryColour(shortcut.category);
    // Built after the activation, because its parent is the menu's object and an inactive parent
    // would keep the canvas host asleep.
    BuildFpsAndRamCounter(*menu);
    return menu;
}

// Gathers the buttons of the generated lists in child order, and within each list in its own
// order. That sequence becomes the grid order in ArrangeButtons.
std::vector<Engine::UI::Button*> ZT2DebugShortcuts::CollectedButtons() const
{
    std::vector<Engine::UI::Button*> buttons;
    // Before Build has set the holder the result is simply empty.
    if (shortcutListsHolder == nullptr)
        return buttons;
    Engine::Transform& holder = shortcutListsHolder->GetTransform();
    // Children without a list component are passed over.
    for (int index = 0; index < holder.GetChildCount(); ++index)
        if (const auto* list =
                holder.GetChild(index)->GetGameObject().GetComponent<DebugTools::ButtonDebugShortcutList>())
            buttons.insert(buttons.end(), list->Buttons().begin(), list->Buttons().end());
    return buttons;
}

void ZT2DebugShortcuts::ArrangeButtons()
{
    // Refreshed even when the layout below cannot run, so the stored pointers match the lists that
    // exist now.
    shortcutButtons = CollectedButtons();
    if (commandsArea == nullptr || canvas == nullptr)
        return;
    // Canvas units; before the first layout the area has no size yet.
    const float width = commandsArea->WorldRect().size.x > 0.0f ? commandsArea->WorldRect().size.x : 1000.0f;
    // Three buttons a row on a wide sheet, two on a narrow one; the arrow keys follow.
    buttonColumns = width >= WIDE_SHEET ? 3 : 2;
    // The gaps lie between buttons, one fewer than the columns: a width of 1400 gives three of
    // (1400 - 32) / 3 = 456, and the fallback of 1000 gives two of (1000 - 16) / 2 = 492.
    const int columns = buttonColumns;
    const float buttonWidth =
        (width - BUTTON_GAP * static_cast<float>(columns - 1)) / static_cast<float>(columns);
    const float scale = canvas->ScaleFactor();
    // One size for every name: the largest at which the longest one still fits its button.
    float fontSize = BUTTON_FONT_SIZE;
    for (Engine::UI::Button* button : shortcutButtons)
        if (UIElement* text = button->Element().FindChild("Label"))
            if (auto* label = text->GetComponent<Engine::UI::Label>())
            {
                // Measured at full size each time. The label still carries the size of the
                // previous pass, and measuring with that would keep the names small after the
                // sheet grows.
                label->fontSize = BUTTON_FONT_SIZE;
                const float needed = label->PreferredSize(scale).x;
                // The label is inset by 24 in all; 40 leaves a little more air around the longest
                // name.
                const float room = buttonWidth - 40.0f;
                // Text width is taken as proportional to font size: a name needing 520 where 416
                // is available gives 34 * 416 / 520 = 27.2. The minimum over all names wins. The
                // second test avoids dividing by zero when the room is negative.
                if (needed > room && needed > 0.0f)
                    fontSize = std::min(fontSize, BUTTON_FONT_SIZE * room / needed);
            }
    // Applied after the loop, so the floor holds whatever the longest name asks for: 18 becomes
    // 22.
    fontSize = std::max(fontSize, SMALLEST_BUTTON_FONT_SIZE);
    Engine::UI::UISystem* interfaceSystem = Engine::UI::UISystem::Current();
    // Null without an interface or a selection, in which case the loop below turns off every ring.
    const UIElement* selected =
        interfaceSystem != nullptr ? interfaceSystem->Events().currentSelectedGameObject() : nullptr;
    for (std::size_t index = 0; index < shortcutButtons.size(); ++index)
    {
        UIElement& element = shortcutButtons[index]->Element();
        // Fills row by row. With three columns of 456, index 7 falls in column 1 of row 2, at x =
        // 472 and y = -216.
        const int column = static_cast<int>(index) % columns;
        const int row = static_cast<int>(index) / columns;
        element.rect.sizeDelta = {buttonWidth, BUTTON_HEIGHT};
        element.rect.anchoredPosition = {static_cast<float>(column) * (buttonWidth + BUTTON_GAP),
                                         -static_cast<float>(row) * (BUTTON_HEIGHT + BUTTON_GAP)};
        if (UIElement* text = element.FindChild("Label"))
            if (auto* label = text->GetComponent<Engine::UI::Label>())
                label->fontSize = fontSize;
        // The ring follows the selection as it is at this call, so a change of focus shows after
        // the next arrangement.
        if (UIElement* ring = element.FindChild("Focus"))
            ring->SetActive(selected == &element);
    }
}

} // namespace Brindell::Zintar2::DevTools
