/*
 * Adds keyboard movement and a visible focus to the engine's button. An arrow key reaches OnMove,
 * which follows the neighbour links and asks the event system to select the button it finds. The
 * event system's selection decides who has the focus, and Update reads it each time to show or
 * hide the ring.
 */
#include "game/frontend/results/ScreenButton.h"

#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"

namespace Brindell::Zintar2::FrontEnd
{

void ScreenButton::OnSelect(Engine::UI::BaseEventData&)
{
    focused = true;
}

void ScreenButton::OnDeselect(Engine::UI::BaseEventData&)
{
    focused = false;
}

// Asks the event system directly; without one, no button has the focus.
bool ScreenButton::HasFocus() const
{
    const Engine::UI::EventSystem* events = Engine::UI::EventSystem::current();
    return events != nullptr && events->currentSelectedGameObject() == &Element();
}

void ScreenButton::Focus()
{
    if (Engine::UI::EventSystem* events = Engine::UI::EventSystem::current())
        events->SetSelectedGameObject(&Element());
}

// Starts at the direct neighbour and keeps going the same way past buttons that are inactive or
// disabled. With A, B, C in a row and B disabled, Right on A reaches C. The limit of eight further
// steps ends the search when the links form a loop.
void ScreenButton::OnMove(Engine::UI::AxisEventData& _data)
{
    ScreenButton* next = nullptr;
    switch (_data.moveDir)
    {
    case Engine::UI::MoveDirection::Left:
        next = left;
        break;
    case Engine::UI::MoveDirection::Right:
        next = right;
        break;
    case Engine::UI::MoveDirection::Up:
        next = up;
        break;
    case Engine::UI::MoveDirection::Down:
        next = down;
        break;
    case Engine::UI::MoveDirection::None:
        break;
    }
    // Skip a neighbour that cannot be pressed now.
    for (int hops = 0; hops < 8 && next != nullptr && next != this &&
                       !(next->IsActiveAndEnabled() && next->IsInteractable());
         ++hops)
        next = _data.moveDir == Engine::UI::MoveDirection::Left    ? next->left
               : _data.moveDir == Engine::UI::MoveDirection::Right ? next->right
               : _data.moveDir == Engine::UI::MoveDirection::Up    ? next->up
                                                                   : next->down;
    // A search that runs off the end or comes back to this button leaves the focus where it is.
    if (next != nullptr && next != this)
        next->Focus();
}

void ScreenButton::Update()
{
    Button::Update();
    const Engine::Color tint = CurrentTint();
    for (Engine::UI::Image* face : faces)
        face->stateTint = tint;
    // A disabled button hides its ring even while it is still the selected one.
    if (focusRing != nullptr)
        focusRing->SetActive(HasFocus() && IsInteractable());
}

// Sets both directions at once. Either side may be null, which clears the other's link; a row of
// three needs two calls, first with second and second with third.
void ScreenButton::LinkHorizontally(ScreenButton* _first, ScreenButton* _second)
{
    if (_first != nullptr)
        _first->right = _second;
    if (_second != nullptr)
        _second->left = _first;
}

void ScreenButton::LinkVertically(ScreenButton* _upper, ScreenButton* _lower)
{
    if (_upper != nullptr)
        _upper->down = _lower;
    if (_lower != nullptr)
        _lower->up = _upper;
}

} // namespace Brindell::Zintar2::FrontEnd
