// The labels stand above the far edge of the top face, where the camera sees them beside the room; the
// gameplay hand sits low on the screen, under the thumb, and the main-button hand at the bottom centre.
#include "game/play/tutorial/TutorialBuilder.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/WorldLabel.h"
#include "game/play/cube/GameCubeBuilder.h"
#include "game/play/tutorial/TutorialHand.h"
#include "game/play/tutorial/TutorialHandAnimator.h"
#include "game/play/tutorial/TutorialManager.h"
#include "game/play/tutorial/TutorialTextLabel.h"
#include "game/play/tutorial/TutorialUIManager.h"
#include "game/play/tutorial/TutorialWorldManager.h"

namespace Brindell::Zintar2::Tutorial
{

namespace
{
TutorialHand* MakeHand(Engine::GameObject& _parent, Engine::UI::UIElement* _interfaceRoot, const char* _name,
                       float _anchorY)
{
    Engine::GameObject* object = Engine::GameObject::Create(_name, &_parent);
    auto* animator = object->AddComponent<Engine::Animator>();
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->name = "TutorialHand";
    animator->SetController(std::move(controller));
    auto* states = object->AddComponent<TutorialHandAnimator>();
    states->animator = animator;
    // Every gesture's state reports its end to the hand.
    for (TutorialHandAnimator::GestureState& state : states->states)
        state.exitHooks.emplace_back();
    TutorialHand* hand = object->AddComponent<TutorialHand>();
    hand->animator = animator;
    if (_interfaceRoot == nullptr)
        return hand;
    Engine::UI::UIElement& view = _interfaceRoot->AddChild(_name);
    view.rect.anchorMin = view.rect.anchorMax = {0.5f, _anchorY};
    view.rect.sizeDelta = {300.0f, 300.0f};
    states->fade = &view.AddComponent<Engine::UI::CanvasGroup>();
    states->fade->blocksRaycasts = false;
    states->fade->interactable = false;
    // The way of the swipe, faint behind the finger.
    Engine::UI::UIElement& way = view.AddChild("Arrow");
    way.rect.Stretch();
    auto& arrow = way.AddComponent<Engine::UI::Label>();
    arrow.fontSize = 96.0f;
    arrow.alignment = Engine::TextAlignment::Center;
    arrow.verticalAlignment = Engine::UI::VerticalAlignment::Middle;
    arrow.color = Engine::Color{1.0f, 1.0f, 1.0f, 0.8f};
    states->arrow = &arrow;
    // The ripple of a tap, under the fingertip.
    Engine::UI::UIElement& ripple = view.AddChild("Ripple");
    ripple.rect.sizeDelta = {160.0f, 160.0f};
    ripple.AddComponent<Engine::UI::Image>().sprite = Engine::UI::SpriteLibrary::Get("touch_flash");
    ripple.SetActive(false);
    states->ripple = &ripple;
    // The hand itself, held by its fingertip.
    Engine::UI::UIElement& picture = view.AddChild("Hand");
    picture.rect.pivot = {0.42f, 0.9f};
    picture.rect.sizeDelta = {110.0f, 110.0f};
    picture.AddComponent<Engine::UI::Image>().sprite = Engine::UI::SpriteLibrary::Get("hand");
    states->handPicture = &picture;
    hand->view = &view;
    hand->picture = &picture;
    return hand;
}
} // namespace

TutorialManager* TutorialBuilder::Build(Game::GameManager& _gameManager,
                                        Engine::UI::UIElement* _interfaceRoot, Engine::GameObject* _parent)
{
    Engine::GameObject* root = Engine::GameObject::Create("Tutorial", _parent);
    Engine::GameObject* world = Engine::GameObject::Create("TutorialWorld", root);
    world->GetTransform().SetLocalPosition({0.0f, Game::GameCubeBuilder::TOP + 0.7f, 2.2f});
    auto* worldManager = world->AddComponent<TutorialWorldManager>();
    // The first rooms' labels stand over the rule (read just above the far door); the third room's over
    // the far edge itself. Lines wrap narrower than a portrait window shows across.
    worldManager->floorOverRule = Game::GameCubeBuilder::TOP + 0.7f;
    worldManager->floorOverCube = Game::GameCubeBuilder::TOP - 0.2f;
    worldManager->spacing = 0.14f;
    for (int i = 0; i < LABEL_COUNT; ++i)
    {
        Engine::GameObject* labelObject = Engine::GameObject::Create("TutorialLabel", world);
        auto* label = labelObject->AddComponent<TutorialTextLabel>();
        label->label = labelObject->AddComponent<Engine::UI::WorldLabel>();
        label->label->fontSize = 0.2f;
        label->label->maxWidth = 4.2f;
        label->label->verticalPivot = 0.0f;
        worldManager->textLabels.push_back(label);
    }
    Engine::GameObject* ui = Engine::GameObject::Create("TutorialUI", root);
    auto* uiManager = ui->AddComponent<TutorialUIManager>();
    uiManager->gameplayHand = MakeHand(*ui, _interfaceRoot, "GameplayHand", 0.25f);
    uiManager->mainButtonHand = MakeHand(*ui, _interfaceRoot, "MainButtonHand", 0.08f);
    auto* manager = root->AddComponent<TutorialManager>();
    manager->Init(&_gameManager, worldManager, uiManager);
    return manager;
}

} // namespace Brindell::Zintar2::Tutorial
