/*
 * Builds the whole menu in one pass: the scene objects with their managers, anchors and camera,
 * then the screens laid over them, and the wiring between the two. Small helpers assemble the
 * repeated pieces, such as a tab, a caption line or a world card, and hand the parts to the
 * component that drives them. The order of the steps matters, because later ones use pointers
 * stored by earlier ones: a click that opens a screen built further down is subscribed only once
 * that screen exists. The click handlers capture managers as plain pointers, so these must live as
 * long as the buttons do.
 */
#include "game/frontend/MainMenuBuilder.h"

#include "brindell/I18n/Runtime/UITranslate.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GlobalTextureImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UIElement.h"
#include "game/app/BackgroundManager.h"
#include "game/app/GameInfo.h"
#include "game/app/RatingManager.h"
#include "game/app/RootManager.h"
#include "game/app/privacy/PrivacyManager.h"
#include "game/frontend/ButtonsManager.h"
#include "game/frontend/CanvasAspectRatioMatcher.h"
#include "game/frontend/ContextualLabel.h"
#include "game/frontend/DailyLevelsManager.h"
#include "game/frontend/DailyTimersBuilder.h"
#include "game/frontend/FitGrid.h"
#include "game/frontend/LandingManager.h"
#include "game/frontend/LevelsManager.h"
#include "game/frontend/LinkedButtonsController.h"
#include "game/frontend/LinkedTrackButton.h"
#include "game/frontend/MainButton.h"
#include "game/frontend/MainUIManager.h"
#include "game/frontend/MaingroundAnchor.h"
#include "game/frontend/MaingroundManager.h"
#include "game/frontend/MenuCamera.h"
#include "game/frontend/MenuViewBuilder.h"
#include "game/frontend/MenuWidgets.h"
#include "game/frontend/MovableTextControl.h"
#include "game/frontend/RightToLeftMirror.h"
#include "game/frontend/ShapeLayout.h"
#include "game/frontend/StatisticsScreenBuilder.h"
#include "game/frontend/ThemedButton.h"
#include "game/frontend/ThemedColoriser.h"
#include "game/frontend/WorldAnchoredElement.h"
#include "game/frontend/WorldsAccessItem.h"
#include "game/frontend/WorldsAccessManager.h"
#include "game/frontend/collections/CollectionsSectionBuilder.h"
#include "game/frontend/results/DailyRewardManager.h"
#include "game/frontend/results/EndOfLevelFlow.h"
#include "game/frontend/stats/PlayerStatsHomeCounter.h"
#include "game/frontend/stats/PlayerStatsManager.h"
#include "game/levels/definitions/TrackDefinition.h"
#include "game/play/GameManager.h"
#include "game/play/cube/GameCubeBuilder.h"

namespace Brindell::Zintar2::FrontEnd
{
namespace
{
using Engine::TextAlignment;
using Engine::UI::UIElement;
using W = MenuWidgets;

// Makes an object whose transform marks a place; the position is local to _parent. Callers keep
// the address of the returned transform, so the object must stay alive as long as they use it.
Engine::Transform& Point(const char* _name, const glm::vec3& _position, Engine::GameObject* _parent = nullptr)
{
    Engine::GameObject* object = Engine::GameObject::Create(_name, _parent);
    object->GetTransform().SetLocalPosition(_position);
    return object->GetTransform();
}

MaingroundAnchor* Anchor(Engine::GameObject& _parent, Section _section, const glm::vec3& _position)
{
    Engine::GameObject* object = Engine::GameObject::Create("Anchor", &_parent);
    object->GetTransform().SetLocalPosition(_position);
    auto* anchor = object->AddComponent<MaingroundAnchor>();
    anchor->section = _section;
    return anchor;
}

// One line of the caption: a sliding text that comes in from the left.
MovableControl* CaptionLine(Engine::GameObject& _host, UIElement& _parent, const char* _name, float _y,
                            float _size, Internationalization::UITranslate*& _translate,
                            Engine::UI::Label*& _text)
{
    // The box is 1.3 times the text size tall, so a line of size 50 gets a height of 65 and one of
    // 96 gets 124.8.
    UIElement& line = W::Place(_parent, _name, {0.0f, 0.0f}, {0.0f, _y}, {1400.0f, _size * 1.3f});
    // With the pivot at the left middle, the text grows to the right from the caption's point and
    // _y is the height of the line's middle.
    line.rect.pivot = {0.0f, 0.5f};
    // Both out parameters point into the same element: one at its translation component, the other
    // at its label, which Translated must have added before it is fetched.
    _translate = &W::Translated(line, "", _size, W::LIGHT_TEXT, TextAlignment::Left);
    _text = line.GetComponent<Engine::UI::Label>();
    return W::Slide(_host, line, {-120.0f, 0.0f});
}

// Builds one tab and returns the component that drives it, a LinkedTrackButton only when _trackTab
// is true. The index sets both the name and the place, so two tabs with the same index would lie
// on top of each other.
LinkedButton* TrackTab(UIElement& _bar, bool _trackTab, int _index)
{
    UIElement& tab = _bar.AddChild("Tab" + std::to_string(_index));
    tab.rect.anchorMin = tab.rect.anchorMax = {0.0f, 0.5f};
    tab.rect.pivot = {0.0f, 0.5f};
    tab.rect.sizeDelta = {380.0f, 130.0f};
    // Tabs 380 wide placed every 400 leave gaps of 20 after a margin of 30: tab 0 starts at 30,
    // tab 1 at 430, and tab 2 spans 830 to 1210, which still fits a bar 1260 wide.
    tab.rect.anchoredPosition = {30.0f + static_cast<float>(_index) * 400.0f, 0.0f};
    auto& image = tab.AddComponent<Engine::UI::Image>();
    image.sprite = Engine::UI::SpriteLibrary::Get("button");
    image.type = Engine::UI::Image::Type::Sliced;
    image.borderScale = 1.4f;
    LinkedButton* button =
        _trackTab ? &tab.AddComponent<LinkedTrackButton>() : &tab.AddComponent<LinkedButton>();
    auto& themed = tab.AddComponent<ThemedButton>();
    themed.type = ThemedButtonType::subsection;
    UIElement& icon = W::Place(tab, "Icon", {0.0f, 0.5f}, {24.0f, 0.0f}, {80.0f, 80.0f});
    icon.rect.pivot = {0.0f, 0.5f};
    button->icon = &W::Picture(icon, "track_classic");
    // The icon and the label are known to two components, the tab's button and its themed look.
    // Replacing either element means updating both pointers.
    themed.icon = button->icon;
    UIElement& label = W::Place(tab, "Label", {0.0f, 0.5f}, {120.0f, 0.0f}, {250.0f, 100.0f});
    label.rect.pivot = {0.0f, 0.5f};
    button->label = &W::Translated(label, "", 50.0f, W::LIGHT_TEXT, TextAlignment::Left);
    themed.labelText = label.GetComponent<Engine::UI::Label>();
    W::FitWidth(*themed.labelText);
    UIElement& indicator = W::Place(tab, "Indicator", {0.5f, 0.0f}, {0.0f, 10.0f}, {300.0f, 10.0f});
    indicator.AddComponent<Engine::UI::Image>().color = {1.0f, 1.0f, 1.0f, 0.9f};
    button->indicator = &indicator;
    if (_trackTab)
    {
        // A badge on the track's icon, clear of its name.
        UIElement& lock = W::Place(tab, "Locked", {0.0f, 0.5f}, {84.0f, -24.0f}, {56.0f, 56.0f});
        // Pivoted on its centre at x = 84, the badge spans 56 to 112: it overlaps the right part
        // of the icon, which covers 24 to 104, and ends before the label begins at 120.
        lock.rect.pivot = {0.5f, 0.5f};
        // Neither the badge nor its padlock catches presses, so a press on them is left to the tab
        // underneath, which reports the lock state with its click.
        W::Picture(lock, "circle", {0.1f, 0.12f, 0.2f, 1.0f}).raycastTarget = false;
        UIElement& padlock = W::Place(lock, "Icon", {0.5f, 0.5f}, {0.0f, 0.0f}, {36.0f, 36.0f});
        W::Picture(padlock, "icon_lock").raycastTarget = false;
        // The cast holds because the same _trackTab flag chose the LinkedTrackButton above; the
        // two tests have to stay in step.
        static_cast<LinkedTrackButton*>(button)->lockedIndicator = &lock;
    }
    return button;
}

// Builds one card of the world picker and returns the item with pointers to its parts. The title,
// level numbers and counts are left empty here, for the item to fill.
WorldsAccessItem* WorldEntry(Engine::GameObject& _host, UIElement& _container)
{
    // Four cards a row: a band of the world's backdrop colours over a dark card, its name and level
    // numbers on the band, its progress (or a padlock) under it.
    // The container's grid places the card.
    const int index = static_cast<int>(_container.Children().size());
    // Naming by the number of children gives World0, World1 and so on; removing a card between two
    // calls would make a name repeat.
    UIElement& card =
        W::Place(_container, "World" + std::to_string(index), {0.5f, 1.0f}, {0.0f, 0.0f}, {700.0f, 410.0f});
    // The component sits on a scene object under _host while the card sits in _container; root is
    // what ties the two together.
    auto* item = Engine::GameObject::Create("WorldsAccessItem", &_host)->AddComponent<WorldsAccessItem>();
    item->root = &card;
    // The card is made without a click handler; the item keeps the button so that one can be
    // attached later.
    item->button = &W::Pressable(card, "panel", nullptr);
    item->button->normalColor = {0.07f, 0.09f, 0.17f, 0.94f};
    item->button->highlightedColor = {0.11f, 0.13f, 0.23f, 0.96f};
    item->button->pressedColor = {0.16f, 0.19f, 0.3f, 1.0f};
    // The band is 676 wide on a card of 700, which leaves 12 at each side to match the 12 at the
    // top.
    UIElement& gradientEnd = W::Place(card, "ThemeEnd", {0.5f, 1.0f}, {0.0f, -12.0f}, {676.0f, 240.0f});
    gradientEnd.rect.pivot = {0.5f, 1.0f};
    item->themeImageEnd = &W::Panel(gradientEnd, Engine::Color::White());
    item->themeImageEnd->raycastTarget = false;
    // The backdrop's second colour underlines the band.
    UIElement& gradient = W::Place(gradientEnd, "Theme", {0.5f, 0.0f}, {0.0f, 0.0f}, {620.0f, 14.0f});
    gradient.rect.pivot = {0.5f, 0.0f};
    item->themeImage = &gradient.AddComponent<Engine::UI::Image>();
    item->themeImage->raycastTarget = false;
    UIElement& title = W::Place(card, "Title", {0.5f, 1.0f}, {0.0f, -48.0f}, {640.0f, 90.0f});
    title.rect.pivot = {0.5f, 1.0f};
    item->titleTranslate = &W::Translated(title, "", 70.0f, W::LIGHT_TEXT, TextAlignment::Center);
    if (auto* label = title.GetComponent<Engine::UI::Label>())
        W::FitWidth(*label);
    UIElement& levels = W::Place(card, "Levels", {0.5f, 1.0f}, {0.0f, -150.0f}, {640.0f, 60.0f});
    levels.rect.pivot = {0.5f, 1.0f};
    item->levelsTranslate =
        &W::Translated(levels, "", 46.0f, {1.0f, 1.0f, 1.0f, 0.85f}, TextAlignment::Center);
    // The frame is 24 larger than the 700 by 410 card in both directions, so with both centred it
    // stands out by 12 on each side.
    UIElement& selected = W::Place(card, "Selected", {0.5f, 0.5f}, {0.0f, 0.0f}, {724.0f, 434.0f});
    auto& frameImage = selected.AddComponent<Engine::UI::Image>();
    frameImage.sprite = Engine::UI::SpriteLibrary::Get("menu_outline");
    frameImage.type = Engine::UI::Image::Type::Sliced;
    frameImage.borderScale = 1.6f;
    frameImage.color = {1.0f, 0.86f, 0.35f, 1.0f};
    // The frame covers the whole card, so it must not catch the presses meant for the card's
    // button.
    frameImage.raycastTarget = false;
    item->selectedIndicator = &selected;
    // The padlock stands 40 to 130 above the card's bottom, inside the progress block's 24 to 144.
    // They share that space, so the item holds a container for each and can show one in place of
    // the other.
    UIElement& lock = W::Place(card, "Locked", {0.5f, 0.0f}, {0.0f, 40.0f}, {90.0f, 90.0f});
    lock.rect.pivot = {0.5f, 0.0f};
    W::Picture(lock, "icon_lock", {1.0f, 1.0f, 1.0f, 0.7f});
    item->lockContainer = &lock;
    UIElement& progress = W::Place(card, "Progress", {0.5f, 0.0f}, {0.0f, 24.0f}, {640.0f, 120.0f});
    progress.rect.pivot = {0.5f, 0.0f};
    item->progressContainer = &progress;
    UIElement& stars = W::Place(progress, "Stars", {0.0f, 1.0f}, {0.0f, 0.0f}, {300.0f, 60.0f});
    stars.rect.pivot = {0.0f, 1.0f};
    item->starProgress =
        &W::Translated(stars, "worldsaccess.item.stars", 46.0f, W::LIGHT_TEXT, TextAlignment::Left);
    UIElement& percent = W::Place(progress, "Percent", {1.0f, 1.0f}, {0.0f, 0.0f}, {160.0f, 60.0f});
    percent.rect.pivot = {1.0f, 1.0f};
    item->worldCompletionText = &W::Text(percent, 46.0f, W::LIGHT_TEXT, TextAlignment::Right);
    UIElement& bar = W::Place(progress, "Bar", {0.5f, 0.0f}, {0.0f, 8.0f}, {640.0f, 18.0f});
    bar.rect.pivot = {0.5f, 0.0f};
    bar.AddComponent<Engine::UI::Image>().color = {1.0f, 1.0f, 1.0f, 0.12f};
    // The fill starts stretched over the whole bar, so the bar reads as full until the item sets
    // the world's completion.
    UIElement& fill = bar.AddChild("Fill");
    fill.rect.Stretch();
    item->worldCompletion = &fill.AddComponent<Engine::UI::Image>();
    item->worldCompletion->color = {1.0f, 0.84f, 0.3f, 1.0f};
    // Centred at 380 in the 640 wide row, the gold count spans 300 to 460, between the stars,
    // which end at 300, and the percentage, which starts at 480.
    UIElement& gold = W::Place(progress, "Gold", {0.5f, 1.0f}, {60.0f, 0.0f}, {160.0f, 60.0f});
    gold.rect.pivot = {0.5f, 1.0f};
    item->goldCubeIndicator = &gold;
    UIElement& goldIcon = W::Place(gold, "Icon", {0.0f, 0.5f}, {0.0f, 0.0f}, {52.0f, 52.0f});
    goldIcon.rect.pivot = {0.0f, 0.5f};
    W::Picture(goldIcon, "gold_cube");
    UIElement& goldText = W::Place(gold, "Count", {0.0f, 0.5f}, {60.0f, 0.0f}, {80.0f, 52.0f});
    goldText.rect.pivot = {0.0f, 0.5f};
    item->goldCubeIndicatorText = &W::Text(goldText, 42.0f, W::LIGHT_TEXT, TextAlignment::Left);
    return item;
}
} // namespace

// The returned Menu only gathers pointers: the scene objects hang under root and the elements
// under _interfaceRoot. _hooks is a reference used during the call, so handlers that run later
// take copies of its members. A hook may be empty; the places that use one then fall back or leave
// their part out.
MainMenuBuilder::Menu MainMenuBuilder::Build(Game::GameManager* _gameManager, UIElement& _interfaceRoot,
                                             const Hooks& _hooks)
{
    Menu menu;
    // Comes before any carousel exists, so that views made from the templates can find them.
    MenuViewBuilder::RegisterTemplates();
    _interfaceRoot.AddComponent<CanvasAspectRatioMatcher>();

    Engine::GameObject* root = Engine::GameObject::Create("MainMenu");
    menu.root = root;
    // The managers first: their starts run in the order they were made.
    Engine::GameObject* buttonsHost = Engine::GameObject::Create("Buttons", root);
    menu.buttonsManager = buttonsHost->AddComponent<ButtonsManager>();
    // Made after the ButtonsManager it is given, so the buttons also start before it.
    menu.mainUIManager = Engine::GameObject::Create("MainUI", root)->AddComponent<MainUIManager>();
    menu.mainUIManager->buttonsManager = menu.buttonsManager;
    menu.backdrop = App::BackgroundManager::Build(root);

    // ---- The scene: the sections' places, the carousels, the camera ----
    Engine::GameObject* ground = Engine::GameObject::Create("Mainground", root);
    auto* manager = ground->AddComponent<MaingroundManager>();
    menu.maingroundManager = manager;
    manager->mainUIManager = menu.mainUIManager;
    manager->backgroundManager = menu.backdrop;
    manager->gameManager = _gameManager;
    // The levels and game anchors both stand at the origin, so passing between these two sections
    // changes no anchor position; what differs is the camera offset, which has a separate point
    // for each further down.
    manager->sectionAnchor = {Anchor(*ground, Section::levels, {0.0f, 0.0f, 0.0f}),
                              Anchor(*ground, Section::daily, {0.0f, DAILY_HEIGHT, 0.0f}),
                              Anchor(*ground, Section::game, {0.0f, 0.0f, 0.0f}),
                              Anchor(*ground, Section::landing, {0.0f, 9.0f, 6.0f})};
    // The two links are each other's reverse: the swipe up that leads from levels to daily is
    // undone by a swipe down.
    manager->sectionLinks = {{Section::levels, Section::daily, UI::EventSystems::SwipeDirection::Up},
                             {Section::daily, Section::levels, UI::EventSystems::SwipeDirection::Down}};
    // The menu is seen from far off, at z = -19.5, and play from close by, at z = -3.7.
    manager->cameraOffsetAnchor = &Point("CameraOffset", {0.0f, 4.0f, -19.5f}, ground);
    // Both game points are measured from the cube's TOP, so they follow if its height changes. The
    // camera's point is 3.9 above it and the look-at point 0.4 below, a difference of 4.3 that
    // sets how steeply the view looks down.
    manager->gameOffsetAnchor =
        &Point("GameCameraOffset", {0.0f, Game::GameCubeBuilder::TOP + 3.9f, -3.7f}, ground);
    manager->mainCameraLookAtTargetGame =
        &Point("GameLookAtOffset", {0.0f, Game::GameCubeBuilder::TOP - 0.4f, 0.5f}, ground);

    Engine::GameObject* cameraObject = Engine::GameObject::Create("MainCamera", root);
    menu.camera = cameraObject->AddComponent<MenuCamera>();
    // The camera begins with the menu's field of view and the manager's normal far plane, read
    // from the components that hold these values so that each is changed in one place.
    menu.camera->camera.fieldOfView = menu.camera->menuFieldOfView;
    menu.camera->gameMinimumAspect = Game::GameCubeBuilder::NARROWEST_VIEW_ASPECT;
    menu.camera->camera.farClip = manager->mainCameraNormalFarPlane;
    manager->mainCameraTransform = &cameraObject->GetTransform();
    manager->mainCamera = &menu.camera->camera;
    // The manager and the camera share this one transform: moving it through the manager turns the
    // camera. It hangs under the root, not under the ground as the offsets do.
    manager->mainCameraLookAtTarget = &Point("LookAt", {0.0f, 0.0f, 0.0f}, root);
    menu.camera->lookAtTarget = manager->mainCameraLookAtTarget;

    Engine::GameObject* levels = Engine::GameObject::Create("Levels", ground);
    menu.levelsManager = levels->AddComponent<LevelsManager>();
    menu.levelsManager->selectionIndicator = MenuViewBuilder::BuildSelectionIndicator(*levels);
    // Hidden at once, without animation, so that no indicator shows before a section has placed it
    // on an item. The daily one below is treated the same way.
    menu.levelsManager->selectionIndicator->Hide(true);
    Engine::GameObject* daily = Engine::GameObject::Create("Daily", ground);
    // The same height as the daily anchor, under the same parent. The two must change together, or
    // the daily carousel would no longer stand at its section's place.
    daily->GetTransform().SetLocalPosition({0.0f, DAILY_HEIGHT, 0.0f});
    menu.dailyLevelsManager = daily->AddComponent<DailyLevelsManager>();
    menu.dailyLevelsManager->selectionIndicator = MenuViewBuilder::BuildSelectionIndicator(*daily);
    menu.dailyLevelsManager->selectionIndicator->Hide(true);
    manager->levelsManager = menu.levelsManager;
    manager->dailyLevelsManager = menu.dailyLevelsManager;

    // ---- The screens ----
    UIElement& screens = _interfaceRoot.AddChild("Menu");
    screens.rect.Stretch();
    // Tall windows stack what a wide one lays side by side.
    auto& shape = screens.AddComponent<ShapeLayout>();
    // The main buttons rise over the row of round buttons at the bottom.
    const ShapeLayout::Place tallMainButton = ShapeLayout::At({0.5f, 0.0f}, {0.0f, 300.0f}, {640.0f, 190.0f});
    // The tab bars go under the counters of the top corners, narrowed to the window.
    const auto tallTabs = [](float _width)
    {
        // The bar keeps its own layout and is scaled to the width left between the margins of a
        // window 1080 wide. For a bar of 1260 the scale would be about 0.86 without margins, and
        // it shrinks as the margin grows.
        const float scale = (1080.0f - 2.0f * ShapeLayout::SAFE_MARGIN) / _width;
        return ShapeLayout::At({0.5f, 1.0f}, {0.0f, -250.0f}, {_width, 170.0f}, scale);
    };
    Engine::GameObject* panels = Engine::GameObject::Create("Panels", root);

    // The caption that travels with the camera: its holder is moved by the controller.
    Engine::GameObject* holder = Engine::GameObject::Create("LabelHolder", root);
    // The label's object is a child of the holder, and the caption on screen follows the holder.
    // Moving the holder therefore carries the whole text along, while the single lines slide
    // relative to it.
    Engine::GameObject* labelObject = Engine::GameObject::Create("ContextualLabel", holder);
    ContextualLabel* label = labelObject->AddComponent<ContextualLabel>();
    menu.contextualLabel = label;
    manager->contextualLabel = label;
    manager->contextualLabelOffset = &Point("LabelOffset", {-7.5f, 3.7f, 0.0f}, ground);
    manager->contextualLabelGameOffset = &Point("LabelGameOffset", {-3.4f, 2.7f, 2.0f}, ground);
    UIElement& caption = screens.AddChild("Caption");
    // Without a size the caption is a point, not an area, so the lines' positions are plain
    // offsets from it: the title lies 90 below the list name, the item's number 190 and its title
    // 270.
    caption.rect.sizeDelta = {0.0f, 0.0f};
    auto& follow = caption.AddComponent<WorldAnchoredElement>();
    follow.anchor = &holder->GetTransform();
    follow.camera = &menu.camera->camera;
    follow.leftMargin = ShapeLayout::SAFE_MARGIN * 2.0f;
    label->listNameControl =
        CaptionLine(*labelObject, caption, "ListName", 0.0f, 50.0f, label->listName, label->listNameText);
    label->listTitleControl = CaptionLine(*labelObject, caption, "ListTitle", -90.0f, 96.0f, label->listTitle,
                                          label->listTitleText);
    label->itemNumberControl = CaptionLine(*labelObject, caption, "ItemNumber", -190.0f, 64.0f,
                                           label->itemNumber, label->itemNumberText);
    label->itemTitleControl = CaptionLine(*labelObject, caption, "ItemTitle", -270.0f, 52.0f,
                                          label->itemTitle, label->itemTitleText);
    label->movableControls = {label->listNameControl, label->listTitleControl, label->itemNumberControl,
                              label->itemTitleControl};
    // Over the row of cubes where the window is narrow: the caption then stands at the window's left edge,
    // nearer the row's middle than on a wide window.
    for (MovableControl* line : label->movableControls)
    {
        // The tall place is the line's resting place raised by 200: a line shown at -90 goes to
        // 110 and one at -270 to -70, so the spacing between lines is kept. A control without a
        // shown position counts as resting at zero.
        ShapeLayout::Place raised = ShapeLayout::At(
            {0.0f, 0.0f}, line->shownPosition.value_or(glm::vec2(0.0f)) + glm::vec2(0.0f, 200.0f),
            line->panel->rect.sizeDelta);
        // A Place has a pivot of its own; copying the line's left middle pivot keeps the text
        // starting at the same edge in both shapes.
        raised.pivot = line->panel->rect.pivot;
        // The control goes in along with the panel because it keeps a shown position of its own,
        // which has to agree with the panel's new place.
        shape.Add(*line->panel, raised, line);
    }

    // The carousels' instruction panel, below the cubes.
    Engine::GameObject* instructionsHolder = Engine::GameObject::Create("InstructionsHolder", root);
    // The same arrangement as the caption: a scene holder gives the place, a sizeless element
    // follows it through the camera, and the control slides the text within that element.
    Engine::GameObject* instructionsObject = Engine::GameObject::Create("Instructions", instructionsHolder);
    manager->instructionsControlOffset = &Point("InstructionsOffset", {0.0f, -1.9f, 0.0f}, ground);
    UIElement& instructionsPlace = screens.AddChild("InstructionsPlace");
    instructionsPlace.rect.sizeDelta = {0.0f, 0.0f};
    auto& instructionsFollow = instructionsPlace.AddComponent<WorldAnchoredElement>();
    instructionsFollow.anchor = &instructionsHolder->GetTransform();
    instructionsFollow.camera = &menu.camera->camera;
    UIElement& instructions =
        W::Place(instructionsPlace, "Text", {0.5f, 0.5f}, {0.0f, 0.0f}, {1800.0f, 60.0f});
    W::Translated(instructions, "menu.instructions.levels", 42.0f, {1.0f, 1.0f, 1.0f, 0.75f},
                  TextAlignment::Center);
    // Two lines where the window is narrow.
    instructions.GetComponent<Engine::UI::Label>()->wordWrap = true;
    // Wired by hand because W::Slide hands back a MovableControl, while the manager is given a
    // MovableTextControl here. The panel, the canvas group and both positions must be set before
    // the Hide that uses them; the text then starts out of view, 40 below its shown place.
    auto* instructionsControl = instructionsObject->AddComponent<MovableTextControl>();
    instructionsControl->panel = &instructions;
    instructionsControl->canvasGroup = &instructions.AddComponent<Engine::UI::CanvasGroup>();
    instructionsControl->shownPosition = glm::vec2(0.0f, 0.0f);
    instructionsControl->hiddenPosition = glm::vec2(0.0f, -40.0f);
    instructionsControl->Hide(0.0f, true);
    manager->instructionsControl = instructionsControl;
    shape.Add(instructions, ShapeLayout::At({0.5f, 0.5f}, {0.0f, -20.0f}, {1000.0f, 120.0f}),
              instructionsControl);

    // ---- Buttons of the sections ----
    ButtonsManager& buttons = *menu.buttonsManager;
    // Both Play buttons call the same GoToGame without an argument, so which level opens is for
    // the manager to decide. They are separate buttons because each belongs to its own section in
    // the links below.
    buttons.mainButtonPlayControl = W::MainButtonAt(*buttonsHost, screens, "PlayButton", {0.0f, 90.0f},
                                                    [manager] { manager->GoToGame(); });
    buttons.mainButtonDailyPlayControl = W::MainButtonAt(*buttonsHost, screens, "DailyPlayButton",
                                                         {0.0f, 90.0f}, [manager] { manager->GoToGame(); });
    // The end of a level: its events, rewards and the Back, Next and Retry buttons.
    auto* flow = Engine::GameObject::Create("EndOfLevel", root)->AddComponent<EndOfLevelFlow>();
    // The flow and the manager know each other: the manager goes in through Init, and the flow is
    // stored in the manager right after.
    flow->Init(_gameManager, _hooks.moneyManager, manager, _hooks.dailyGift);
    menu.endOfLevelFlow = flow;
    manager->endOfLevelFlow = flow;
    manager->tryRatingRequest = [] { App::RatingManager::TryRequest(); };
    // Without a gift manager showDailyGift keeps its default. The pointer itself is captured, not
    // _hooks, which may be gone by the time the gift is shown.
    if (_hooks.dailyGift != nullptr)
        manager->showDailyGift = [gift = _hooks.dailyGift] { gift->ShowGift(); };
    buttons.mainButtonNextControl = W::MainButtonAt(*buttonsHost, screens, "NextButton", {0.0f, 90.0f},
                                                    [manager] { manager->OnNextButtonCallback(); });
    // Next carries one fixed text, so its key is set here and translated at start; the Play
    // buttons are given no key at this point.
    buttons.mainButtonNextControl->label->translationKey = "main.button.next.label";
    buttons.mainButtonNextControl->label->translateAtStart = true;
    // The three buttons share one spot in both window shapes, 90 above the bottom when wide and
    // 300 when tall, so no two of them should be shown together.
    for (MainButton* button :
         {buttons.mainButtonPlayControl, buttons.mainButtonDailyPlayControl, buttons.mainButtonNextControl})
        shape.Add(*button->panel, tallMainButton, button);
    // Next gets no information button: its pointer stays null, a case that SetInteractable checks
    // for.
    for (MainButton* button : {buttons.mainButtonPlayControl, buttons.mainButtonDailyPlayControl})
    {
        // A locked level's button explains what opens it.
        UIElement& info = W::Place(*button->panel, "Info", {0.0f, 0.5f}, {40.0f, 0.0f}, {110.0f, 110.0f});
        info.rect.pivot = {0.0f, 0.5f};
        W::IconButton(info, "icon_info", [manager] { manager->OnLockedLevelInfoButtonCallback(); });
        // Starts inactive. SetInteractable turns it on when the main button is disabled, and moves
        // the label by the 70 set below to make room.
        info.SetActive(false);
        button->infoButton = &info;
        button->textLeftOffsetWithInfoButton = 70.0f;
    }

    // Makes a round button and the slide that hides it. _away is the way out from its resting
    // place, so a button at the left edge leaves to the left with a negative x and one at the
    // right edge with a positive x.
    auto cornerButton = [&](const char* _name, glm::vec2 _anchor, glm::vec2 _position, const char* _icon,
                            std::function<void()> _click, glm::vec2 _away)
    {
        UIElement& element = W::Place(screens, _name, _anchor, _position, {170.0f, 170.0f});
        W::IconButton(element, _icon, std::move(_click));
        return W::Slide(*buttonsHost, element, _away);
    };
    // The diamonds hold the top right corner: the menu's own round buttons sit in the bottom corners,
    // either side of the main button.
    MovableControl* settings = cornerButton("Settings", {0.0f, 0.0f}, {50.0f, 50.0f}, "icon_settings",
                                            _hooks.openSettings, {-300.0f, 0.0f});
    settings->uiElementsFlag = UIElements::SettingsButton;
    MovableControl* dailyButton = cornerButton("DailyButton", {1.0f, 0.0f}, {-50.0f, 50.0f}, "track_daily",
                                               [manager] { manager->GoToDaily(); }, {300.0f, 0.0f});
    dailyButton->uiElementsFlag = UIElements::TopLeftButtonsContainer;
    // No click is given yet, because the picker it opens is built further down and subscribed
    // there. This button stands 240 in from the edge instead of 50, so its way out is longer too,
    // 500 against the daily button's 300.
    MovableControl* worldsButton =
        cornerButton("WorldsButton", {1.0f, 0.0f}, {-240.0f, 50.0f}, "icon_worlds", nullptr, {500.0f, 0.0f});
    // The same flag as the daily button, so showing or hiding by flag treats the two as one group.
    // Both sit in the bottom right corner, whatever the flag's name suggests.
    worldsButton->uiElementsFlag = UIElements::TopLeftButtonsContainer;
    buttons.inDailyBackButton = cornerButton("DailyBack", {0.0f, 1.0f}, {50.0f, -50.0f}, "icon_back",
                                             [manager] { manager->GoToLevels(); }, {-300.0f, 0.0f});
    buttons.inDailyBackButton->uiElementsFlag = UIElements::BackButton;
    // Shares the BackButton flag with the daily section's button but has its own place and
    // handler: this one leaves a level, the other returns from daily to levels.
    buttons.inGameBackButton =
        cornerButton("GameBack", {0.0f, 0.0f}, {90.0f, 100.0f}, "icon_home",
                     [manager] { manager->OnBackInGameButtonCallback(); }, {-400.0f, 0.0f});
    buttons.inGameBackButton->uiElementsFlag = UIElements::BackButton;
    buttons.retryButton = cornerButton("Retry", {1.0f, 0.0f}, {-90.0f, 100.0f}, "icon_retry",
                                       [manager] { manager->OnRetryButtonCallback(); }, {400.0f, 0.0f});
    buttons.retryButton->uiElementsFlag = UIElements::RetryButton;

    // The track tabs, centred at the top.
    UIElement& bar = W::Place(screens, "TrackTabs", {0.5f, 1.0f}, {0.0f, -50.0f}, {1260.0f, 170.0f});
    // The background does not catch presses, so a press between two tabs passes on to what lies
    // beneath the bar.
    W::Panel(bar, MenuWidgets::SHADE).raycastTarget = false;
    // Arabic and Persian read the tabs from the right.
    bar.AddComponent<RightToLeftMirror>();
    Engine::GameObject* barObject = Engine::GameObject::Create("TrackTabs", buttonsHost);
    auto* tabs = barObject->AddComponent<LinkedButtonsController>();
    // The controller is itself the sliding control, so its panel, canvas group and positions are
    // set directly. The shown position repeats the -50 of the bar's own place and must change with
    // it; hidden at 260 above the top edge, the 170 tall bar is fully out of view.
    tabs->panel = &bar;
    tabs->canvasGroup = &bar.AddComponent<Engine::UI::CanvasGroup>();
    tabs->section = Section::levels;
    tabs->shownPosition = glm::vec2(0.0f, -50.0f);
    tabs->hiddenPosition = glm::vec2(0.0f, 260.0f);
    tabs->uiElementsFlag = UIElements::TrackButton;
    // The count sits behind a shared pointer so that copies of this function go on from one
    // number; an int captured by value would be copied too, and two copies could hand out the same
    // index. It only goes up: after three tabs the next gets index 3 and starts at x = 1230.
    tabs->tabTemplate = [count = std::make_shared<int>(0)](UIElement& _bar, bool _trackTab) mutable
    { return TrackTab(_bar, _trackTab, (*count)++); };
    tabs->Hide(0.0f, true);
    shape.Add(bar, tallTabs(1260.0f), tabs);
    buttons.trackButtonsController = tabs;

    // The home rank counter, top left.
    UIElement& counter = W::Place(screens, "RankCounter", {0.0f, 1.0f}, {50.0f, -50.0f}, {560.0f, 170.0f});
    // The hook may be empty. The press is then wired near the end of Build, once the statistics
    // screen exists, which is why a reference to the button is kept.
    Engine::UI::Button& counterButton = W::Pressable(counter, "panel", _hooks.openStatistics);
    W::ShadeStates(counterButton);
    Engine::GameObject* counterObject = Engine::GameObject::Create("RankCounter", buttonsHost);
    auto* home = counterObject->AddComponent<PlayerStats::PlayerStatsHomeCounter>();
    home->panel = &counter;
    home->canvasGroup = &counter.AddComponent<Engine::UI::CanvasGroup>();
    // Repeats the counter's own place, so the two must change together. Hidden at x = -700, the
    // 560 wide panel lies wholly beyond the left edge.
    home->shownPosition = glm::vec2(50.0f, -50.0f);
    home->hiddenPosition = glm::vec2(-700.0f, -50.0f);
    UIElement& badge = W::Place(counter, "Stats", {0.0f, 0.5f}, {24.0f, 0.0f}, {100.0f, 100.0f});
    badge.rect.pivot = {0.0f, 0.5f};
    W::Picture(badge, "icon_stats");
    UIElement& rankName = W::Place(counter, "RankName", {0.0f, 1.0f}, {150.0f, -20.0f}, {380.0f, 64.0f});
    rankName.rect.pivot = {0.0f, 1.0f};
    home->rankNameTextTranslate = &W::Translated(rankName, "", 48.0f, W::LIGHT_TEXT, TextAlignment::Left);
    home->rankNameText = rankName.GetComponent<Engine::UI::Label>();
    UIElement& mask = W::Place(counter, "Bar", {0.0f, 0.0f}, {150.0f, 30.0f}, {230.0f, 18.0f});
    mask.rect.pivot = {0.0f, 0.0f};
    mask.AddComponent<Engine::UI::Image>().color = {0.0f, 0.0f, 0.0f, 0.35f};
    UIElement& fillMask = mask.AddChild("Mask");
    fillMask.rect.Stretch();
    // Stretch spreads the anchors over the whole bar, so the right one has to be brought back to 0
    // after it: the mask begins with no width and the bar empty.
    fillMask.rect.anchorMax = {0.0f, 1.0f};
    UIElement& fillContent = fillMask.AddChild("Fill");
    fillContent.rect.Stretch();
    fillContent.AddComponent<Engine::UI::Image>().color = {1.0f, 0.84f, 0.3f, 1.0f};
    // The counter gets both rects, because the fill is a child stretched to the mask: a change of
    // the mask's width changes the fill's as well unless it is sized in turn.
    home->fillMask = &fillMask.rect;
    home->fillContent = &fillContent.rect;
    UIElement& completion = W::Place(counter, "Completion", {1.0f, 0.0f}, {-20.0f, 12.0f}, {150.0f, 56.0f});
    completion.rect.pivot = {1.0f, 0.0f};
    home->completionText = &W::Text(completion, 40.0f, W::LIGHT_TEXT, TextAlignment::Right);
    home->Hide(0.0f, true);
    manager->playerStatsHomeCounter = home;
    menu.homeCounterSlot = home;

    // The countdown to the next daily level, at the top between the back button and the diamonds.
    const DailyTimersBuilder::LevelTimer dailyTimer =
        DailyTimersBuilder::BuildLevelTimer(*buttonsHost, screens, *menu.dailyLevelsManager, {0.0f, -50.0f});
    // The builder returns two parts: the timer goes out with the menu, and its control is tied to
    // the daily section in the links below.
    menu.dailyLevelTimer = dailyTimer.timer;

    // Ties controls to the sections they belong to; Settings is listed for both levels and daily.
    // The in-game back, Retry and Next buttons are absent, since they go with a level and not with
    // a menu section. The assignment replaces the whole list, so it must come after the controls
    // it names are built and before anything adds further links.
    buttons.sectionControlLinks = {
        {{Section::levels}, tabs},
        {{Section::levels}, dailyButton},
        {{Section::levels}, worldsButton},
        {{Section::levels, Section::daily}, settings},
        {{Section::levels}, home},
        {{Section::daily}, buttons.inDailyBackButton},
        {{Section::daily}, dailyTimer.control},
        // Each carousel's Play goes with its section (the level's own button takes over in play).
        {{Section::levels}, buttons.mainButtonPlayControl},
        {{Section::daily}, buttons.mainButtonDailyPlayControl},
    };
    // Must run before the tall places below are added, because it is what sets the collection's
    // main button, used right after. The collection's tab bar is optional and is tested first.
    CollectionsSectionBuilder::Build(menu, screens, *buttonsHost, _hooks);
    shape.Add(*buttons.mainButtonCollectionControl->panel, tallMainButton,
              buttons.mainButtonCollectionControl);
    // The width is read from the bar as built, so the scale fits however wide the collections
    // builder made it.
    if (LinkedButtonsController* collectionTabs = buttons.collectionButtonsController)
        shape.Add(*collectionTabs->panel, tallTabs(collectionTabs->panel->rect.sizeDelta.x), collectionTabs);

    // ---- The world picker ----
    UIElement& pickerRoot = screens.AddChild("WorldPicker");
    pickerRoot.rect.Stretch();
    Engine::GameObject* pickerObject = Engine::GameObject::Create("WorldPicker", panels);
    auto* picker = pickerObject->AddComponent<WorldsAccessManager>();
    picker->canvasGroup = &pickerRoot.AddComponent<Engine::UI::CanvasGroup>();
    // Two full-screen layers lie behind the picker's content: the blurred picture, then a dark
    // tint over it.
    UIElement& pickerBlur = pickerRoot.AddChild("Blur");
    pickerBlur.rect.Stretch();
    // The texture is looked up by this name, so it must match the one under which the blur is
    // published.
    pickerBlur.AddComponent<Engine::UI::GlobalTextureImage>().textureName = "_blurTexture";
    picker->blurBackground = &pickerBlur;
    UIElement& pickerShade = pickerRoot.AddChild("Background");
    pickerShade.rect.Stretch();
    picker->colorBackground = &pickerShade.AddComponent<Engine::UI::Image>();
    // The tint starts at the opacity meant for a picker without blur.
    picker->colorBackground->color = {0.04f, 0.05f, 0.1f, picker->alphaWithoutBlur};
    UIElement& pickerTitle = W::Place(pickerRoot, "Title", {0.5f, 1.0f}, {0.0f, -60.0f}, {1600.0f, 140.0f});
    pickerTitle.rect.pivot = {0.5f, 1.0f};
    picker->titleTranslate = &W::Translated(pickerTitle, "", 96.0f, W::LIGHT_TEXT, TextAlignment::Center);
    W::FitWidth(*pickerTitle.GetComponent<Engine::UI::Label>());
    picker->titleCanvasGroup = &pickerTitle.AddComponent<Engine::UI::CanvasGroup>();
    // The picker's parts arrive from different sides: the title from above, the back button from
    // the left and the cards from below.
    picker->titleControl = W::Slide(*pickerObject, pickerTitle, {0.0f, 200.0f});
    // Between the back button and the diamonds.
    shape.Add(pickerTitle, ShapeLayout::At({0.5f, 1.0f}, {0.0f, -60.0f}, {440.0f, 140.0f}),
              picker->titleControl);
    UIElement& pickerBack = W::Place(pickerRoot, "Back", {0.0f, 1.0f}, {50.0f, -50.0f}, {170.0f, 170.0f});
    W::IconButton(pickerBack, "icon_back", [picker] { picker->Hide(); });
    picker->backButton = W::Slide(*pickerObject, pickerBack, {-300.0f, 0.0f});
    // The cards fill the screen under the title, in as many columns as keep them largest.
    UIElement& list = pickerRoot.AddChild("Worlds");
    list.rect.Stretch();
    // On a stretched rect sizeDelta is added to the parent's size: the list loses one margin at
    // each side, and in height 270 for the title plus one margin at the bottom.
    list.rect.sizeDelta = {-2.0f * ShapeLayout::SAFE_MARGIN, -270.0f - ShapeLayout::SAFE_MARGIN};
    // The centre moves by half the difference of the two insets, so that they land where they
    // should. With a margin m the top edge lies (270 - m) / 2 + (270 + m) / 2 = 270 below the
    // screen's, and the bottom edge m above it.
    list.rect.anchoredPosition = {0.0f, (ShapeLayout::SAFE_MARGIN - 270.0f) / 2.0f};
    list.AddComponent<FitGrid>();
    picker->worldsAccessCanvasGroup = &list.AddComponent<Engine::UI::CanvasGroup>();
    picker->worldsAccessControl = W::Slide(*pickerObject, list, {0.0f, -300.0f});
    picker->worldsAccessItemContainer = &list;
    // The picker calls this for a card: the item's object goes under the picker's own object, and
    // the card into the container passed in.
    picker->itemTemplate = [pickerObject](UIElement& _container)
    { return WorldEntry(*pickerObject, _container); };
    menu.levelsManager->worldsAccessManager = picker;
    menu.worldsAccessManager = picker;
    // Fills in the click left empty when the Worlds button was made. The button is looked up on
    // the panel because cornerButton returned only the slide.
    if (auto* button = worldsButton->panel->GetComponent<Engine::UI::Button>())
        button->onClick.Subscribe([picker] { picker->Show(); });

    // Screens of other parts go over the menu.
    menu.overlayRoot = &screens.AddChild("Overlays");
    menu.overlayRoot->rect.Stretch();

    // The statistics screen, opened from the rank counter.
    std::vector<std::string> trackIds;
    // The statistics screen gets plain ids, in the order of the manager's main tracks, so the
    // manager must be able to list its tracks by now.
    for (const Definitions::TrackDefinition* track : manager->MainTrackDefinitions())
        trackIds.push_back(track->GameId());
    menu.statistics = StatisticsScreenBuilder::Build(*menu.overlayRoot, *panels, trackIds);
    // When a hook was given it is already on the button, and subscribing here as well would open
    // two screens with one press.
    if (!_hooks.openStatistics)
        counterButton.onClick.Subscribe([statistics = menu.statistics] { statistics->Show(); });

    // ---- The landing, over everything ----
    UIElement& landing = screens.AddChild("Landing");
    landing.rect.Stretch();
    Engine::GameObject* landingObject = Engine::GameObject::Create("Landing", root);
    auto* title = landingObject->AddComponent<LandingManager>();
    title->root = &landing;
    title->maingroundManager = manager;
    title->version = std::string(App::GameInfo::VERSION);
    // Passed as a function, so the landing chooses the moment without knowing the class behind it.
    title->initializeSocial = [] { App::RootManager::InitializeFacebook(); };
    // The landing only listens: the consent flow is what decides to check the region.
    title->onceStartingRegionCheck = [](std::function<void()> _listener)
    { App::PrivacyManager::OnceStartingRegionCheck().Subscribe(std::move(_listener)); };
    UIElement& landingBackground = landing.AddChild("Background");
    landingBackground.rect.Stretch();
    // The backdrop has a canvas group of its own and the logo and buttons are its siblings, so
    // fading it does not fade them.
    title->background = &landingBackground.AddComponent<Engine::UI::CanvasGroup>();
    // An opaque picture of its own: a night sky with a glow behind the logo and a few drifting cubes.
    auto& backdropImage = landingBackground.AddComponent<Engine::UI::Image>();
    backdropImage.sprite = Engine::UI::SpriteLibrary::Get("landing_backdrop");
    backdropImage.coverRect = true;
    UIElement& logo = W::Place(landing, "Logo", {0.5f, 0.5f}, {0.0f, 300.0f}, {1600.0f, 420.0f});
    // The cube takes the upper 200 of the logo and the name the lower 220, which together fill its
    // height of 420 exactly.
    UIElement& logoCube = W::Place(logo, "Cube", {0.5f, 1.0f}, {0.0f, 0.0f}, {200.0f, 200.0f});
    logoCube.rect.pivot = {0.5f, 1.0f};
    W::Picture(logoCube, "gold_cube");
    UIElement& logoText = W::Place(logo, "Name", {0.5f, 0.0f}, {0.0f, 0.0f}, {1600.0f, 220.0f});
    logoText.rect.pivot = {0.5f, 0.0f};
    W::FitWidth(W::Text(logoText, 200.0f, W::LIGHT_TEXT, TextAlignment::Center));
    // Set as plain text and not through a key, so the name stays the same in every language.
    logoText.GetComponent<Engine::UI::Label>()->SetText("<b>ZINTAR 2</b>");
    const float tallWidth = 1080.0f - 2.0f * ShapeLayout::SAFE_MARGIN;
    // Both the logo and its text are narrowed, because the text has a fixed width of its own that
    // does not follow its parent. Neither slides, so no control is passed.
    shape.Add(logo, ShapeLayout::At({0.5f, 0.5f}, {0.0f, 300.0f}, {tallWidth, 420.0f}));
    shape.Add(logoText, ShapeLayout::At({0.5f, 0.0f}, {0.0f, 0.0f}, {tallWidth, 220.0f}));
    title->logo = &logo;
    UIElement& play = W::Place(landing, "Play", {0.5f, 0.5f}, {0.0f, -260.0f}, {640.0f, 190.0f});
    // Play only hides the landing: the menu beneath it has already been built by then.
    auto& playButton = W::Pressable(play, "button", [title] { title->Hide(); });
    playButton.normalColor = {1.0f, 0.76f, 0.25f, 1.0f};
    playButton.highlightedColor = {1.0f, 0.84f, 0.4f, 1.0f};
    playButton.pressedColor = {0.9f, 0.66f, 0.2f, 1.0f};
    UIElement& playLabel = play.AddChild("Label");
    playLabel.rect.Stretch();
    W::Translated(playLabel, "main.button.play.label", 84.0f, W::DARK_TEXT, TextAlignment::Center);
    title->playButton = &play;
    UIElement& message = W::Place(landing, "Message", {0.5f, 0.5f}, {0.0f, -500.0f}, {1600.0f, 80.0f});
    title->messageText = &W::Text(message, 48.0f, W::LIGHT_TEXT, TextAlignment::Center);
    UIElement& version = W::Place(landing, "Version", {0.5f, 0.0f}, {0.0f, 40.0f}, {600.0f, 50.0f});
    version.rect.pivot = {0.5f, 0.0f};
    title->versionNumber = &W::Text(version, 36.0f, {1.0f, 1.0f, 1.0f, 0.5f}, TextAlignment::Center);
    // Without the hook no button is made here, and the landing's settingsButton keeps its default.
    if (_hooks.openSettings)
    {
        UIElement& landingSettings =
            W::Place(landing, "Settings", {0.0f, 0.0f}, {50.0f, 50.0f}, {170.0f, 170.0f});
        // In the landing's own gold, as its Play button: the menu's theme is not chosen yet.
        landingSettings.AddComponent<Engine::UI::Image>().sprite = Engine::UI::SpriteLibrary::Get("circle");
        auto& settingsPress = landingSettings.AddComponent<Engine::UI::Button>();
        // Copied from the Play button, so this must stay after its three colours are set.
        settingsPress.normalColor = playButton.normalColor;
        settingsPress.highlightedColor = playButton.highlightedColor;
        settingsPress.pressedColor = playButton.pressedColor;
        settingsPress.onClick.Subscribe(_hooks.openSettings);
        UIElement& settingsIcon = landingSettings.AddChild("Icon");
        settingsIcon.rect.Stretch();
        // Takes 0.45 of the button's 170, which is 76.5, off a stretched rect in both directions
        // and leaves a centred icon 93.5 across. The 170 repeats the button's size and must change
        // with it.
        settingsIcon.rect.sizeDelta = glm::vec2(-170.0f * 0.45f);
        W::Picture(settingsIcon, "icon_settings", W::DARK_TEXT);
        title->settingsButton = &landingSettings;
    }
    menu.landingManager = title;

    return menu;
}

} // namespace Brindell::Zintar2::FrontEnd
