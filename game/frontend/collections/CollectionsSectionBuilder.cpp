/*
 * Assembles the collections section in one pass: its anchor and carousel in the scene, then the
 * buttons and tabs on screen. The MaingroundManager and ButtonsManager in _menu must already
 * exist, since Build stores its results in them. Click handlers keep plain pointers to the manager
 * and the carousel, so those have to live as long as the buttons do. No collection is added here:
 * the carousel comes back empty and needs AddCollection, then GenerateItems, before it has rows.
 */
#include "game/frontend/collections/CollectionsSectionBuilder.h"

#include "brindell/I18n/Runtime/UITranslate.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UIElement.h"
#include "game/app/collectibles/CollectibleViewBuilder.h"
#include "game/app/notifications/NotificationBadge.h"
#include "game/frontend/ButtonsManager.h"
#include "game/frontend/LinkedButton.h"
#include "game/frontend/LinkedButtonsController.h"
#include "game/frontend/MainButton.h"
#include "game/frontend/MaingroundAnchor.h"
#include "game/frontend/MaingroundManager.h"
#include "game/frontend/MenuViewBuilder.h"
#include "game/frontend/MenuWidgets.h"
#include "game/frontend/MovableTextControl.h"
#include "game/frontend/RightToLeftMirror.h"
#include "game/frontend/SelectionIndicator.h"
#include "game/frontend/ThemedButton.h"
#include "game/frontend/collections/CollectionsManager.h"

#include <memory>

namespace Brindell::Zintar2::FrontEnd
{
namespace
{
using Engine::TextAlignment;
using Engine::UI::UIElement;
using W = MenuWidgets;

LinkedButton* CollectionTab(UIElement& _bar, int _index)
{
    UIElement& tab = _bar.AddChild("Tab" + std::to_string(_index));
    tab.rect.anchorMin = tab.rect.anchorMax = {0.0f, 0.5f};
    tab.rect.pivot = {0.0f, 0.5f};
    tab.rect.sizeDelta = {440.0f, 130.0f};
    // The pivot is on the left edge, so this is where the tab begins. Each slot is 460 wide, 440
    // of tab and 20 of gap: tab 0 covers 30 to 470, tab 2 covers 950 to 1390.
    tab.rect.anchoredPosition = {30.0f + static_cast<float>(_index) * 460.0f, 0.0f};
    auto& image = tab.AddComponent<Engine::UI::Image>();
    image.sprite = Engine::UI::SpriteLibrary::Get("button");
    image.type = Engine::UI::Image::Type::Sliced;
    image.borderScale = 1.4f;
    auto* button = &tab.AddComponent<LinkedButton>();
    auto& themed = tab.AddComponent<ThemedButton>();
    themed.type = ThemedButtonType::subsection;
    UIElement& icon = W::Place(tab, "Icon", {0.0f, 0.5f}, {24.0f, 0.0f}, {80.0f, 80.0f});
    icon.rect.pivot = {0.0f, 0.5f};
    button->icon = &W::Picture(icon, "collection_characters");
    // Both components point at the same Image, so a change made through either shows on the one
    // picture.
    themed.icon = button->icon;
    // Starts 12 past the icon, which covers 24 to 104, and ends at 426, inside the tab's 440.
    // Widening the icon means moving the label as well.
    UIElement& label = W::Place(tab, "Label", {0.0f, 0.5f}, {116.0f, 0.0f}, {310.0f, 100.0f});
    label.rect.pivot = {0.0f, 0.5f};
    button->label = &W::Translated(label, "", 46.0f, W::LIGHT_TEXT, TextAlignment::Left);
    themed.labelText = label.GetComponent<Engine::UI::Label>();
    UIElement& indicator = W::Place(tab, "Indicator", {0.5f, 0.0f}, {0.0f, 10.0f}, {340.0f, 10.0f});
    indicator.AddComponent<Engine::UI::Image>().color = {1.0f, 1.0f, 1.0f, 0.9f};
    button->indicator = &indicator;
    return button;
}

// A round icon button in a corner of the screen that slides _away when hidden.
MovableControl* CornerButton(Engine::GameObject& _host, UIElement& _screens, const char* _name,
                             glm::vec2 _anchor, glm::vec2 _position, const char* _icon,
                             std::function<void()> _click, glm::vec2 _away)
{
    UIElement& element = W::Place(_screens, _name, _anchor, _position, {170.0f, 170.0f});
    W::IconButton(element, _icon, std::move(_click));
    return W::Slide(_host, element, _away);
}
} // namespace

CollectionsManager* CollectionsSectionBuilder::Build(MainMenuBuilder::Menu& _menu, UIElement& _screens,
                                                     Engine::GameObject& _buttonsHost,
                                                     const MainMenuBuilder::Hooks& _hooks)
{
    MaingroundManager* manager = _menu.maingroundManager;
    ButtonsManager& buttons = *_menu.buttonsManager;
    App::CollectibleViewBuilder::RegisterTemplates();

    // ---- The place in the scene and the carousel ----
    Engine::GameObject& ground = manager->GetGameObject();
    // Shared by the anchor and the carousel, both children of the ground, so that the section's
    // anchor and its rows coincide; changing one position alone would pull them apart.
    const glm::vec3 place(0.0f, COLLECTIONS_HEIGHT, 0.0f);
    Engine::GameObject* anchorObject = Engine::GameObject::Create("Anchor", &ground);
    anchorObject->GetTransform().SetLocalPosition(place);
    auto* anchor = anchorObject->AddComponent<MaingroundAnchor>();
    anchor->section = Section::collections;
    manager->sectionAnchor.push_back(anchor);

    Engine::GameObject* rows = Engine::GameObject::Create("Collections", &ground);
    rows->GetTransform().SetLocalPosition(place);
    auto* carousel = rows->AddComponent<CollectionsManager>();
    carousel->selectionIndicator = MenuViewBuilder::BuildSelectionIndicator(*rows);
    // Around a collectible rather than a level cube.
    carousel->selectionIndicator->GetTransform().SetLocalPosition(
        {0.0f, App::CollectibleViewBuilder::ITEM_MIDDLE, 1.3f});
    carousel->selectionIndicator->GetTransform().SetLocalScale(glm::vec3(3.1f));
    carousel->selectionIndicator->Hide(true);
    manager->collectionsManager = carousel;
    manager->moneyManager = _hooks.moneyManager;
    _menu.collectionsManager = carousel;

    // ---- The section's buttons ----
    buttons.mainButtonCollectionControl =
        W::MainButtonAt(_buttonsHost, _screens, "CollectionMainButton", {0.0f, 90.0f},
                        [carousel] { carousel->ValidateItem(); });
    // The button's far side is at most 220 from the left edge (50 of margin, 170 of width), so
    // sliding 300 to the left takes it fully off the screen.
    buttons.backButton =
        CornerButton(_buttonsHost, _screens, "CollectionsBack", {0.0f, 1.0f}, {50.0f, -50.0f}, "icon_back",
                     [manager] { manager->GoToPrevious(); }, {-300.0f, 0.0f});
    buttons.backButton->uiElementsFlag = UIElements::BackButton;

    // Wide enough for three tabs, the third ending at 1390 of 1440; a fourth would begin at 1410
    // and run over the edge.
    UIElement& bar = W::Place(_screens, "CollectionTabs", {0.5f, 1.0f}, {0.0f, -50.0f}, {1440.0f, 170.0f});
    W::Panel(bar, MenuWidgets::SHADE).raycastTarget = false;
    // Arabic and Persian read the tabs from the right.
    bar.AddComponent<RightToLeftMirror>();
    Engine::GameObject* barObject = Engine::GameObject::Create("CollectionTabs", &_buttonsHost);
    auto* tabs = barObject->AddComponent<LinkedButtonsController>();
    tabs->panel = &bar;
    tabs->canvasGroup = &bar.AddComponent<Engine::UI::CanvasGroup>();
    tabs->section = Section::collections;
    // Has to match the position given to the bar above. The bar hangs from the top edge and is 170
    // tall, so the hidden position of 260 upwards puts even its lower edge above the screen.
    tabs->shownPosition = glm::vec2(0.0f, -50.0f);
    tabs->hiddenPosition = glm::vec2(0.0f, 260.0f);
    tabs->uiElementsFlag = UIElements::TrackButton;
    // The counter hands each new tab its slot. It sits behind a shared_ptr because copying a
    // std::function copies its captures: with a plain int, a copied template would count for
    // itself and could place two tabs in the same slot. The count never goes back.
    tabs->tabTemplate = [count = std::make_shared<int>(0)](UIElement& _bar, bool) mutable
    { return CollectionTab(_bar, (*count)++); };
    tabs->Hide(0.0f, true);
    buttons.collectionButtonsController = tabs;

    // The way in: from the level select, and from the end of a level.
    MovableControl* open =
        CornerButton(_buttonsHost, _screens, "CollectionsButton", {0.0f, 0.0f}, {250.0f, 50.0f},
                     "collection_characters", [manager] { manager->GoToCollections(); }, {-400.0f, 0.0f});
    open->uiElementsFlag = UIElements::CollectionsButton;
    App::NotificationBadge::Build(*open->panel, App::NotificationsType::Collections);
    buttons.collectionButton =
        CornerButton(_buttonsHost, _screens, "InGameCollectionsButton", {0.0f, 0.0f}, {290.0f, 100.0f},
                     "collection_characters", [manager] { manager->GoToCollections(); }, {-600.0f, 0.0f});
    buttons.collectionButton->uiElementsFlag = UIElements::CollectionsButton;
    buttons.inGameNotificationBadge =
        &App::NotificationBadge::Build(*buttons.collectionButton->panel, App::NotificationsType::Collections);

    // Each link ties a control to the sections it belongs to: tabs and back button to the
    // collections, the entry button to the level select. The collections' main button and the
    // in-game button get no link here; they are only stored in their ButtonsManager fields.
    buttons.sectionControlLinks.push_back({{Section::collections}, tabs});
    buttons.sectionControlLinks.push_back({{Section::collections}, buttons.backButton});
    buttons.sectionControlLinks.push_back({{Section::levels}, open});

    // The instructions under the carousel say what the keys do in each section.
    if (auto* instructions = dynamic_cast<MovableTextControl*>(manager->instructionsControl))
        if (instructions->panel != nullptr)
            if (auto* translate = instructions->panel->GetComponent<Internationalization::UITranslate>())
                manager->OnSectionLeft.Subscribe(
                    [translate](Section, Section _next)
                    {
                        // Runs as a section is left and looks only at the next one. Levels and
                        // daily share a text; going to another section leaves the last key in
                        // place.
                        if (_next == Section::collections)
                            translate->UpdateKey("menu.instructions.collections");
                        else if (_next == Section::levels || _next == Section::daily)
                            translate->UpdateKey("menu.instructions.levels");
                    });
    return carousel;
}

} // namespace Brindell::Zintar2::FrontEnd
