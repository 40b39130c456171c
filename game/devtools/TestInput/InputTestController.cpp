/*
 * Turns key presses into calls on the running game, one action at most per frame. Update tests the
 * keys in a fixed order and looks up its target only when a key has gone down, so an idle frame
 * costs no scene search. The Found helpers store what they find in the component's own fields,
 * while characters are searched for afresh at each press. A target that is absent makes the key do
 * nothing.
 */
#include "game/devtools/TestInput/InputTestController.h"

#include "brindell/UI/Runtime/EventSystems/SwipeDirection.h"
#include "engine/device/Input.h"
#include "engine/scene/SceneManager.h"
#include "game/app/BackgroundManager.h"
#include "game/frontend/LevelsManager.h"
#include "game/play/GameManager.h"
#include "game/play/cube/MainCharacterController.h"

#include <optional>

namespace
{
using Brindell::UI::EventSystems::SwipeDirection;
using Brindell::Zintar2::Character::MainCharacterController;

// The order of the tests settles ties: Up and Left going down in the same frame give Up.
std::optional<SwipeDirection> ArrowDown()
{
    if (Engine::Input::GetKeyDown(Engine::Key::Up))
        return SwipeDirection::Up;
    if (Engine::Input::GetKeyDown(Engine::Key::Down))
        return SwipeDirection::Down;
    if (Engine::Input::GetKeyDown(Engine::Key::Right))
        return SwipeDirection::Right;
    if (Engine::Input::GetKeyDown(Engine::Key::Left))
        return SwipeDirection::Left;
    return std::nullopt;
}

template <class T> T* Found(T*& _reference)
{
    // The parameter refers to the caller's field, so a hit is kept for later presses and a miss is
    // searched for again next time.
    if (_reference == nullptr)
        if (Engine::SceneManager* scenes = Engine::SceneManager::Current())
            _reference = scenes->FindObjectOfType<T>();
    return _reference;
}

// The level select's carousel, not the daily levels' one.
Brindell::Zintar2::FrontEnd::LevelsManager* Found(Brindell::Zintar2::FrontEnd::LevelsManager*& _reference)
{
    using Brindell::Zintar2::FrontEnd::LevelsManager;
    // Being a non-template, this overload is chosen over the template for LevelsManager fields.
    // The loop does not stop at a match, so the last carousel of that section is kept.
    if (_reference == nullptr)
        if (Engine::SceneManager* scenes = Engine::SceneManager::Current())
            for (LevelsManager* candidate : scenes->FindObjectsOfType<LevelsManager>())
                if (candidate->GetSection() == Brindell::Zintar2::FrontEnd::Section::levels)
                    _reference = candidate;
    return _reference;
}

std::vector<MainCharacterController*> Characters()
{
    Engine::SceneManager* scenes = Engine::SceneManager::Current();
    return scenes != nullptr ? scenes->FindObjectsOfType<MainCharacterController>()
                             : std::vector<MainCharacterController*>{};
}
} // namespace

void InputTestController::Update()
{
    if (Engine::Input::GetKeyCodeDown('b'))
    {
        if (auto* background = Found(backgroundManager))
            background->RandomizeBackground();
    }
    else if (const std::optional<SwipeDirection> direction = ArrowDown())
    {
        // The swipe enters through the game manager's callback, so the manager decides what it
        // does.
        if (auto* manager = Found(gameManager))
            manager->OnSwipeCallback(*direction);
    }
    else if (Engine::Input::GetKeyCodeDown('i'))
    {
        for (MainCharacterController* character : Characters())
            character->SetToIdle();
    }
    else if (Engine::Input::GetKeyCodeDown('r'))
    {
        for (MainCharacterController* character : Characters())
            character->Run(1.0f);
    }
    else if (Engine::Input::GetKeyCodeDown('n'))
    {
        if (auto* levels = Found(levelManager))
            levels->GotoNextItem(nullptr);
    }
}
