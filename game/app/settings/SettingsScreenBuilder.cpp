// The layout is drawn for a portrait canvas and fits a landscape window: one column of rows in the middle.
#include "game/app/settings/SettingsScreenBuilder.h"

#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/I18n/Runtime/LanguageExtensions.h"
#include "brindell/I18n/Runtime/RichTextLabelExtensions.h"
#include "brindell/I18n/Runtime/UITranslate.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GlobalTextureImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIElement.h"
#include "game/app/SettingsManager.h"
#include "game/app/settings/SettingsItemLanguage.h"
#include "game/app/settings/SettingsKeyboardNavigation.h"
#include "game/app/settings/SettingsRowsMirror.h"
#include "game/frontend/MenuWidgets.h"
#include "game/frontend/MovableControl.h"

#include <string>
#include <vector>

namespace Brindell::Zintar2::App
{
namespace
{
using Engine::Color;
using Engine::UI::Label;
using Engine::UI::UIElement;

const Color TEXT_COLOR{0.95f, 0.96f, 0.98f, 1.0f};
const Color DIM_TEXT_COLOR{0.7f, 0.73f, 0.8f, 1.0f};
const Color PANEL_COLOR{0.12f, 0.14f, 0.19f, 0.96f};
// White at 6% opacity, so a row only lightens the panel beneath it.
const Color ROW_COLOR{1.0f, 1.0f, 1.0f, 0.06f};
const Color ACCENT_COLOR{0.18f, 0.49f, 0.88f, 1.0f};
const Color ON_COLOR{0.24f, 0.73f, 0.35f, 1.0f};

constexpr float ICON_SIZE = 64.0f;
constexpr const char* CREDITS_LIBRARIES =
    "SDL2, SDL2_mixer, OpenGL, GLM, FreeType, HarfBuzz, FriBidi, ICU, libcurl, nlohmann-json, Bullet";
// Serves as the column's padding and as the mirror's; the two must agree, or the fitted panel
// would be too tall or too short for its rows.
constexpr float SIDE_INSET = 28.0f;
// The control's width also decides the name's room: Add keeps 40 more than this free, so 190
// beside a switch and 370 beside a list.
constexpr float CONTROL_WIDTH = 150.0f;
constexpr float LIST_WIDTH = 330.0f;

// One point serves as both anchors and as the pivot, so the size is fixed and the position is the
// distance between the same point of parent and child. With {0, 1} and {30, -50} the child's top
// left corner lies 30 to the right of the parent's and 50 below it.
UIElement& Child(UIElement& _parent, const std::string& _name, glm::vec2 _anchor, glm::vec2 _size,
                 glm::vec2 _position = {0.0f, 0.0f})
{
    UIElement& element = _parent.AddChild(_name);
    element.rect.anchorMin = element.rect.anchorMax = _anchor;
    element.rect.pivot = _anchor;
    element.rect.sizeDelta = _size;
    element.rect.anchoredPosition = _position;
    return element;
}

Label& AddLabel(UIElement& _element, float _fontSize, Engine::TextAlignment _alignment, const Color& _color)
{
    auto& label = _element.AddComponent<Label>();
    label.fontSize = _fontSize;
    label.alignment = _alignment;
    label.verticalAlignment = Engine::UI::VerticalAlignment::Middle;
    label.color = _color;
    return label;
}

// A label kept translated: the key's text now and after every language change.
Label& AddTranslatedLabel(UIElement& _element, const std::string& _key, float _fontSize,
                          Engine::TextAlignment _alignment, const Color& _color)
{
    // The label goes on first, so that the element already holds one when the translator joins it.
    Label& label = AddLabel(_element, _fontSize, _alignment, _color);
    _element.AddComponent<Internationalization::UITranslate>().translationKey = _key;
    return label;
}

// An empty sprite name leaves the image without a sprite, as a plain area of colour. Sliced images
// are for frames that stretch to any size; the others keep the proportions of their picture.
Engine::UI::Image& AddImage(UIElement& _element, const std::string& _sprite, const Color& _color,
                            bool _sliced = false)
{
    auto& image = _element.AddComponent<Engine::UI::Image>();
    if (!_sprite.empty())
        image.sprite = Engine::UI::SpriteLibrary::Get(_sprite);
    image.type = _sliced ? Engine::UI::Image::Type::Sliced : Engine::UI::Image::Type::Simple;
    image.preserveAspect = !_sliced && !_sprite.empty();
    image.color = _color;
    return image;
}

// The shown position is read from the panel at the moment of the call and the hidden one is
// measured from it, so the panel must already stand in its final place. Moving it afterwards would
// leave both positions stale.
FrontEnd::MovableControl* Movable(Engine::GameObject& _host, const std::string& _name, UIElement& _panel,
                                  glm::vec2 _hiddenOffset, Engine::UI::CanvasGroup* _group)
{
    Engine::GameObject* object = Engine::GameObject::Create(_name, &_host);
    auto* control = object->AddComponent<FrontEnd::MovableControl>();
    control->panel = &_panel;
    control->canvasGroup = _group;
    control->shownPosition = _panel.rect.anchoredPosition;
    control->hiddenPosition = _panel.rect.anchoredPosition + _hiddenOffset;
    return control;
}

// Builds the rows and enters each of them in two lists at once, one for the mirror and one for the
// keys. Add appends an unfinished entry to both; AddToggle, AddDropdown and AddWideButton then
// complete the last entry of each. A helper must therefore run right after the Add of its own row,
// before the next one, or the control would land in another row.
struct Rows
{
    UIElement* column = nullptr;
    SettingsRowsMirror* mirror = nullptr;
    SettingsKeyboardNavigation* keys = nullptr;

    // A row of the column: icon, translated name, and room for its control.
    UIElement& Add(const std::string& _name, const std::string& _icon, const std::string& _key,
                   float _controlWidth)
    {
        // The column's layout stacks the rows shown, at their height, across its width.
        UIElement& row = column->AddChild(_name);
        // The 8 taken off here is the spacing the column puts between rows, so that a row and its
        // gap take one ROW_HEIGHT, the unit the mirror multiplies. The width of 0 is replaced by
        // the column's own.
        row.rect.sizeDelta = {0.0f, SettingsScreenBuilder::ROW_HEIGHT - 8.0f};
        AddImage(row, "panel", ROW_COLOR, true);
        // The frame is added before the icon and the name, so it lies behind them. It starts
        // hidden, and the keys switch it on when the row gets the focus.
        UIElement& focus = row.AddChild("Focus");
        focus.rect.Stretch();
        AddImage(focus, "button", Color(1.0f, 0.84f, 0.3f, 0.35f), true);
        focus.SetActive(false);

        SettingsRowsMirror::Row layout;
        layout.icon = &Child(row, "Icon", {0.0f, 0.5f}, {ICON_SIZE, ICON_SIZE}, {20.0f, 0.0f});
        AddImage(*layout.icon, _icon, TEXT_COLOR);
        layout.name = &row.AddChild("Name");
        layout.nameLabel =
            &AddTranslatedLabel(*layout.name, _key, 40.0f, Engine::TextAlignment::Left, TEXT_COLOR);
        // A long name (one word in some languages) shrinks to its room rather than breaking inside a word.
        FrontEnd::MenuWidgets::FitWidth(*layout.nameLabel);
        // The icon's inset, its width and a gap: 20 + 64 + 24 = 108.
        layout.nameStart = 20.0f + ICON_SIZE + 24.0f;
        // The control's width, its inset of 20 and a gap of 20.
        layout.nameEnd = _controlWidth + 40.0f;
        // The right edge is only the starting place: when the mirror changes sides it keeps the
        // distance of 20 and turns its sign.
        layout.control = &Child(row, "Control", {1.0f, 0.5f}, {_controlWidth, 72.0f}, {-20.0f, 0.0f});
        mirror->rows.push_back(layout);
        // The three empty places are for the switch, the list and the button. The helper called
        // next fills one of them; a row left without any could take the focus but would not answer
        // Return.
        keys->items.push_back({&row, &focus, nullptr, nullptr, nullptr});
        return row;
    }
};

Engine::UI::Toggle& AddToggle(UIElement& _row, Rows& _rows)
{
    UIElement& control = *_rows.mirror->rows.back().control;
    auto& track = AddImage(control, "button", Color::White(), true);
    auto& toggle = control.AddComponent<Engine::UI::Toggle>();
    toggle.track = &track;
    toggle.onColor = ON_COLOR;
    UIElement& knob = Child(control, "Knob", {1.0f, 0.5f}, {64.0f, 64.0f}, {0.0f, 0.0f});
    AddImage(knob, "circle", Color::White());
    toggle.knob = &knob;
    // The mirror needs the switch to set the side that means on, and the keys need it to flip it.
    // The row's own click button is left out of the keys' entry, as they already reach the switch
    // directly.
    _rows.mirror->rows.back().toggle = &toggle;
    _rows.keys->items.back().toggle = &toggle;
    // The whole row answers a click, as the switch does.
    _row.AddComponent<Engine::UI::Button>().onClick.Subscribe([&toggle] { toggle.Flip(); });
    return toggle;
}

// The flag picks how captions and options are written: true for names that each belong to another
// language, false for texts in the current one. The writer is set here, before anything fills the
// list, so that the first texts already go through it.
Engine::UI::Dropdown& AddDropdown(Rows& _rows, bool _ownFonts)
{
    UIElement& control = *_rows.mirror->rows.back().control;
    AddImage(control, "button", ACCENT_COLOR, true);
    auto& dropdown = control.AddComponent<Engine::UI::Dropdown>();
    UIElement& caption = control.AddChild("Caption");
    caption.rect.Stretch();
    // Keeps the caption 24 narrower than its control.
    caption.rect.sizeDelta = {-24.0f, 0.0f};
    Label& captionLabel = AddLabel(caption, 36.0f, Engine::TextAlignment::Center, TEXT_COLOR);
    // The caption has to stay on one line, as the control is only 72 high.
    captionLabel.wordWrap = false;
    dropdown.captionText = &captionLabel;
    dropdown.listStyle.panelSprite = "panel";
    dropdown.listStyle.rowHeight = 84.0f;
    dropdown.listStyle.fontSize = 36.0f;
    if (_ownFonts)
    {
        // The languages' own names: every script in one chain, each name already in the order it is seen.
        dropdown.writeText = [](Label& _label, const std::string& _text)
        {
            _label.fontChain = Engine::FontChain::ForLanguage("en");
            // The names arrive in visual order, so both settings keep the label from ordering them
            // again; a second pass would show a right-to-left name backwards.
            _label.isRightToLeftText = false;
            _label.direction = Engine::TextDirection::Visual;
            _label.SetText(_text);
        };
    }
    else
    {
        dropdown.writeText = [](Label& _label, const std::string& _text)
        { Internationalization::RichTextLabelExtensions::SetLocalizedText(_label, _text); };
    }
    _rows.keys->items.back().dropdown = &dropdown;
    return dropdown;
}

// The button sits on the row, so the full width can be pressed, while the arrow fills only the
// control at the far end. The arrow is registered with the mirror, which flips it by a negative
// horizontal scale. The row passed in must be the one added last, since the arrow and the keys'
// entry go to that one.
Engine::UI::Button& AddWideButton(Rows& _rows, UIElement& _row)
{
    UIElement& arrow = _rows.mirror->rows.back().control->AddChild("Arrow");
    arrow.rect.Stretch();
    AddImage(arrow, "icon_next", TEXT_COLOR);
    _rows.mirror->rows.back().arrow = &arrow;
    auto& button = _row.AddComponent<Engine::UI::Button>();
    _rows.keys->items.back().button = &button;
    return button;
}
} // namespace

// Builds two trees: a host object with the logic and the sliding controls, and the visible screen
// under the given root. They are joined by plain pointers, and the click listeners capture them
// too, so neither tree may be used after the other is gone. Returns null when the host cannot be
// created, before anything is added to the root.
SettingsManager* SettingsScreenBuilder::Build(UIElement& _root)
{
    Engine::GameObject* host = Engine::GameObject::Create("SettingsManager");
    if (host == nullptr)
    {
        Engine::Log::Error("SettingsScreenBuilder.Build: no scene to put the settings screen in");
        return nullptr;
    }
    // The host stays inactive until everything is wired. Were it active, a component could start
    // too early: the language item, for one, returns from its Start when it has no dropdown, and
    // its list would stay empty.
    host->SetActive(false);
    auto* settings = host->AddComponent<SettingsManager>();
    auto* language = host->AddComponent<SettingsItemLanguage>();
    auto* keys = host->AddComponent<SettingsKeyboardNavigation>();
    keys->settings = settings;

    UIElement& screen = _root.AddChild("Settings");
    screen.rect.Stretch();
    settings->canvasGroup = &screen.AddComponent<Engine::UI::CanvasGroup>();
    // The mirror belongs to the screen, not to the inactive host. Its rows must be complete when
    // it starts, since a row added later would keep the left-to-right layout until the next
    // language change.
    auto& mirror = screen.AddComponent<SettingsRowsMirror>();

    UIElement& blur = screen.AddChild("Blur");
    blur.rect.Stretch();
    blur.AddComponent<Engine::UI::GlobalTextureImage>().textureName = "_blurTexture";
    settings->blurBackground = &blur;
    UIElement& backdrop = screen.AddChild("Backdrop");
    backdrop.rect.Stretch();
    // No sprite, just a dark fill, whose opacity starts at the value the settings hold for the
    // case without blur.
    settings->colorBackground =
        &AddImage(backdrop, "", Color(0.03f, 0.04f, 0.07f, settings->alphaWithoutBlur));
    // A press on the backdrop goes nowhere: the menu behind stays untouched.
    backdrop.AddComponent<Engine::UI::Button>();

    // The title over the column, and the back button at the top left.
    UIElement& titlePanel = Child(screen, "Title", {0.5f, 1.0f}, {PANEL_WIDTH, 120.0f}, {0.0f, -30.0f});
    settings->title =
        &AddTranslatedLabel(titlePanel, "settings.title", 72.0f, Engine::TextAlignment::Center, TEXT_COLOR);
    // The title rests 30 below the top edge and hides 220 higher, at 190 above it. Being 120 high,
    // it is then wholly out of the screen.
    settings->titleControl = Movable(*host, "TitleControl", titlePanel, {0.0f, 220.0f}, nullptr);

    // The back button holds the top left corner in every language, as on every other screen; the arrow
    // slides within its corner.
    UIElement& backSlot = Child(screen, "BackSlot", {0.0f, 1.0f}, {120.0f, 120.0f}, {30.0f, -50.0f});
    // The slot stays fixed and only the panel inside it moves, so the slide is measured from the
    // slot. Shown, the arrow ends 150 from the left edge; moved by -240 it ends at -90, out of
    // sight.
    UIElement& backPanel = backSlot.AddChild("Back");
    backPanel.rect.Stretch();
    AddImage(backPanel, "icon_back", TEXT_COLOR);
    auto& backButton = backPanel.AddComponent<Engine::UI::Button>();
    // The arrow calls the same handler as the device's back button, so both leave the screen, or
    // the credits, in the same way.
    backButton.onClick.Subscribe([settings] { settings->HandleAndroidBackButtonPressed(); });
    settings->backButton = Movable(*host, "BackControl", backPanel, {-240.0f, 0.0f}, nullptr);

    // The column of options and, beside it, the credits; both slide within the content's window.
    UIElement& content = Child(screen, "Content", {0.5f, 0.5f},
                               {PANEL_WIDTH, 7.0f * ROW_HEIGHT + 2.0f * SIDE_INSET}, {0.0f, -50.0f});
    UIElement& options = content.AddChild("Options");
    options.rect.Stretch();
    settings->settingsContainer = &options;
    settings->optionCanvasGroup = &options.AddComponent<Engine::UI::CanvasGroup>();
    AddImage(options, "panel", PANEL_COLOR, true);
    UIElement& column = options.AddChild("Rows");
    column.rect.Stretch();
    auto& stack = column.AddComponent<Engine::UI::VerticalLayoutGroup>();
    stack.padding = {SIDE_INSET, SIDE_INSET, SIDE_INSET, SIDE_INSET};
    stack.spacing = 8.0f;
    // The rows are created with a width of 0; without this they would not be given the column's
    // width.
    stack.childControlCrossSize = true;

    Rows rows{&column, &mirror, keys};
    // The height for seven rows given to the content above is only a first value. The mirror
    // refits it every frame to the rows switched on, up to nine here, and the options and the
    // credits, both stretched over the content, follow it.
    mirror.fittedPanel = &content;
    mirror.rowHeight = ROW_HEIGHT;
    mirror.padding = SIDE_INSET;
    // Enough for the credits: their lines start 128 below the top, and the seven of them, with six
    // gaps of 8, end about 666 below it.
    mirror.minimumHeight = 700.0f;
    UIElement& sounds = rows.Add("Sounds", "icon_sound_on", "settings.item.sounds.name", CONTROL_WIDTH);
    settings->soundsToggle = &AddToggle(sounds, rows);
    settings->soundsToggle->onValueChanged.Subscribe([settings](bool _on)
                                                     { settings->OnSoundsToggleChangedCallback(_on); });
    UIElement& music = rows.Add("Music", "icon_music_on", "settings.item.music.name", CONTROL_WIDTH);
    settings->musicToggle = &AddToggle(music, rows);
    settings->musicToggle->onValueChanged.Subscribe([settings](bool _on)
                                                    { settings->OnMusicToggleChangedCallback(_on); });
    UIElement& colorblind =
        rows.Add("Colorblind", "icon_colorblind", "settings.item.colorBlind.name", CONTROL_WIDTH);
    settings->colorblindToggle = &AddToggle(colorblind, rows);
    settings->colorblindToggle->onValueChanged.Subscribe(
        [settings](bool _on) { settings->OnColorblindToggleChangedCallback(_on); });
    UIElement& doubleTap =
        rows.Add("DoubleTap", "icon_doubletap", "settings.item.doubleTap.name", CONTROL_WIDTH);
    settings->doubleTapToggle = &AddToggle(doubleTap, rows);
    settings->doubleTapToggle->onValueChanged.Subscribe([settings](bool _on)
                                                        { settings->OnDoubleTapToggleChangedCallback(_on); });
    // Keeping the row, and not just its switch, lets the whole line be turned off. The column's
    // height and the keys' walk then leave it out by themselves, as both look at whether the row
    // is active.
    settings->doubleTapItem = &doubleTap;

    rows.Add("LowPowerMode", "icon_battery", "settings.item.lowPowerMode.name", LIST_WIDTH);
    // The options are texts in the current language, so this list uses the localised writer.
    settings->lowPowerModeDropdown = &AddDropdown(rows, false);
    settings->lowPowerModeDropdown->onValueChanged.Subscribe(
        [settings](int _index) { settings->OnLowPowerModeDropdownValueChangedCallback(_index); });
    // Under the row's name, whether the mode is on now.
    SettingsRowsMirror::Row& lowPowerLayout = mirror.rows.back();
    // The name moves to the top to leave the lower strip to the indicators. The layout reference
    // used here points into the mirror's vector and may be used only until the next row is added,
    // which can move the entries.
    lowPowerLayout.nameLabel->verticalAlignment = Engine::UI::VerticalAlignment::Top;
    UIElement& indicators = lowPowerLayout.name->AddChild("Indicators");
    // The strip is tied to the bottom edge of the name's area and spans its width, so it follows
    // when the mirror moves the name. Its height stays 34, raised by 2.
    indicators.rect.anchorMin = {0.0f, 0.0f};
    indicators.rect.anchorMax = {1.0f, 0.0f};
    indicators.rect.pivot = {0.5f, 0.0f};
    indicators.rect.sizeDelta = {0.0f, 34.0f};
    indicators.rect.anchoredPosition = {0.0f, 2.0f};
    UIElement& on = indicators.AddChild("On");
    on.rect.Stretch();
    // The mirror aligns just the name's label by itself, so further labels in a row must be listed
    // here to change sides with the language. The on and off texts fill the same strip and would
    // cover each other if both were active.
    mirror.readingLabels.push_back(&AddTranslatedLabel(on, "settings.item.lowPowerMode.on", 26.0f,
                                                       Engine::TextAlignment::Left, ON_COLOR));
    UIElement& off = indicators.AddChild("Off");
    off.rect.Stretch();
    mirror.readingLabels.push_back(&AddTranslatedLabel(off, "settings.item.lowPowerMode.off", 26.0f,
                                                       Engine::TextAlignment::Left, DIM_TEXT_COLOR));
    settings->lowPowerModeOn = &on;
    settings->lowPowerModeOff = &off;

    rows.Add("Language", "icon_globe", "settings.item.language.name", LIST_WIDTH);
    // The list is still empty here; the language item fills it when the host is switched on, and
    // by then the writer for the languages' own names is in place.
    language->dropdown = &AddDropdown(rows, true);
    language->dropdown->onValueChanged.Subscribe([language](int _index)
                                                 { language->OnLanguageChangeCallback(_index); });

    UIElement& cloudSave = rows.Add("CloudSave", "icon_info", "settings.item.cloudSave.name", CONTROL_WIDTH);
    settings->cloudSaveToggle = &AddToggle(cloudSave, rows);
    settings->cloudSaveItem = &cloudSave;

    // The control is only as wide as an icon, since it holds nothing but the arrow; the name gets
    // the rest, up to 104 from the far end.
    UIElement& credits = rows.Add("Credits", "icon_trophy", "settings.item.credits.button", ICON_SIZE);
    AddWideButton(rows, credits).onClick.Subscribe([settings] { settings->OnCreditsButtonClicked(); });
    UIElement& privacy = rows.Add("Privacy", "icon_lock", "settings.item.privacy.button", ICON_SIZE);
    AddWideButton(rows, privacy)
        .onClick.Subscribe([settings] { settings->OnPrivacySettingsButtonClicked(); });
    settings->privacySettingsButton = &privacy;
    // Taken once the options have their place, which is also where they return to; hidden, they
    // stand 120 lower.
    settings->optionControl = Movable(*host, "OptionControl", options, {0.0f, -120.0f}, nullptr);

    // The credits: the same size as the options, waiting one width to the right.
    UIElement& creditsPanel = content.AddChild("Credits");
    creditsPanel.rect.Stretch();
    settings->creditsContainer = &creditsPanel;
    settings->creditsContainerCanvasGroup = &creditsPanel.AddComponent<Engine::UI::CanvasGroup>();
    AddImage(creditsPanel, "panel", PANEL_COLOR, true);
    UIElement& creditsTitle =
        Child(creditsPanel, "Title", {0.5f, 1.0f}, {PANEL_WIDTH - 120.0f, 110.0f}, {0.0f, -24.0f});
    AddTranslatedLabel(creditsTitle, "credits.title", 56.0f, Engine::TextAlignment::Center, TEXT_COLOR);
    // Like the main back button, this one stays at the top left in every language, as it is not
    // listed with the mirror.
    UIElement& creditsBack = Child(creditsPanel, "Back", {0.0f, 1.0f}, {96.0f, 96.0f}, {24.0f, -30.0f});
    UIElement& creditsArrow = creditsBack.AddChild("Arrow");
    creditsArrow.rect.Stretch();
    AddImage(creditsArrow, "icon_back", TEXT_COLOR);
    auto& creditsBackButton = creditsBack.AddComponent<Engine::UI::Button>();
    creditsBackButton.onClick.Subscribe([settings] { settings->OnBackFromCreditsButtonClicked(); });
    // The keys only check that this button is there and then call the settings directly. Without
    // it Return and Space would do nothing in the credits.
    keys->creditsBackButton = &creditsBackButton;
    // Each line: its key (none for the libraries' names, which are theirs in every language), its size and
    // the lines of text it has room for.
    struct CreditsLine
    {
        std::string key;
        float size;
        int lines;
    };
    const std::vector<CreditsLine> lines = {{"credits.madeBy", 32.0f, 2},    {"credits.design", 28.0f, 2},
                                            {"credits.libraries", 28.0f, 1}, {"", 26.0f, 2},
                                            {"credits.fonts", 26.0f, 2},     {"credits.music", 26.0f, 2},
                                            {"credits.thanks", 34.0f, 1}};
    // The top of the next line, measured downwards from the panel's top edge, hence negative. The
    // first line takes 92.8 and a gap of 8, so the second starts at -228.8.
    float top = -128.0f;
    for (const CreditsLine& entry : lines)
    {
        // Each line of text gets 1.45 times its font size: size 32 with room for two lines gives
        // 32 * 1.45 * 2 = 92.8.
        const float height = entry.size * 1.45f * static_cast<float>(entry.lines);
        UIElement& line = Child(creditsPanel, entry.key.empty() ? "Libraries" : entry.key, {0.5f, 1.0f},
                                {PANEL_WIDTH - 100.0f, height}, {0.0f, top});
        Label* label = nullptr;
        if (entry.key.empty())
        {
            label = &AddLabel(line, entry.size, Engine::TextAlignment::Left, DIM_TEXT_COLOR);
            label->SetText(CREDITS_LIBRARIES);
            // The libraries' names are in Latin script, so their order is fixed from left to right
            // even when the screen is mirrored. Only their alignment follows the language, through
            // the reading labels below.
            label->direction = Engine::TextDirection::LeftToRight;
        }
        else
            label = &AddTranslatedLabel(line, entry.key, entry.size, Engine::TextAlignment::Left, TEXT_COLOR);
        // A text shorter than its room starts at the top, so the spare space falls below it and
        // not on both sides.
        label->verticalAlignment = Engine::UI::VerticalAlignment::Top;
        mirror.readingLabels.push_back(label);
        top -= height + 8.0f;
    }

    // The version, and the developer menu's hidden button in the bottom corner.
    UIElement& version = Child(screen, "Version", {0.5f, 0.0f}, {PANEL_WIDTH, 60.0f}, {0.0f, 24.0f});
    settings->versionText = &AddLabel(version, 30.0f, Engine::TextAlignment::Center, DIM_TEXT_COLOR);
    auto& versionTranslate = version.AddComponent<Internationalization::UITranslate>();
    // The version has no translation key here, so the translator must not write to its label when
    // it starts.
    versionTranslate.translateAtStart = false;
    UIElement& hidden = Child(screen, "DebugShortcutsButton", {1.0f, 0.0f}, {160.0f, 160.0f}, {0.0f, 0.0f});
    // Fully transparent: the corner has an area of 160 by 160 but shows nothing.
    AddImage(hidden, "", Color(1.0f, 1.0f, 1.0f, 0.0f));
    settings->debugShortcutsButton = &hidden.AddComponent<Engine::UI::Button>();
    settings->debugShortcutsButton->onClick.Subscribe([settings]
                                                      { settings->DebugShortcutsButtonClicked(); });

    // The open lists go over everything else.
    UIElement& lists = screen.AddChild("Overlay");
    lists.rect.Stretch();
    // An open list is attached to this last layer instead of its own row, where the rows added
    // after it would cover it.
    settings->lowPowerModeDropdown->listParent = &lists;
    language->dropdown->listParent = &lists;
    // Comes last, when every pointer and listener above is set, so that the components on the host
    // start on a complete screen.
    host->SetActive(true);
    return settings;
}

} // namespace Brindell::Zintar2::App
