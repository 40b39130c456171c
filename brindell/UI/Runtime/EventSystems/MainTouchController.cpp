/*
 * Turns pointer events on a touch surface into drag, click and double-tap events for its
 * listeners. Start records where the screen origin lies in the world, which ApplyConstraints needs
 * to convert pixel vectors. A drag fills a short window of samples, emptied when it begins and
 * read for the release speed when it ends.
 */
#include "brindell/UI/Runtime/EventSystems/MainTouchController.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIElement.h"

namespace Brindell::UI::EventSystems
{
namespace
{
float Now()
{
    return static_cast<float>(Engine::Time::unscaledTime);
}
} // namespace

void MainTouchController::Start()
{
    canvasRect = Element().OwnerCanvas();
    refWorldVector = glm::vec3(0.0f);
    if (canvasRect != nullptr)
        if (const auto world = canvasRect->ScreenToWorldPoint({0.0f, 0.0f}, uiCamera))
            refWorldVector = *world;
}

glm::vec2 MainTouchController::ApplyConstraints(const glm::vec2& _vector) const
{
    glm::vec2 result = _vector;
    // Subtracting the world point of the screen origin leaves a pure displacement. Without a
    // canvas or a projected point the vector stays in pixels, still cut to the drag's axes.
    if (canvasRect != nullptr)
        if (const auto world = canvasRect->ScreenToWorldPoint(_vector, uiCamera))
            result = glm::vec2(*world - refWorldVector);
    if (dragStrategy == SwipeDetection::Vertical)
        result.x = 0.0f;
    else if (dragStrategy == SwipeDetection::Horizontal)
        result.y = 0.0f;
    return result;
}

void MainTouchController::RegisterPosition(const glm::vec2& _position)
{
    // The oldest sample goes first: with a count of 3, x positions 0, 10, 30, 60 leave 10, 30, 60.
    // Points and times are trimmed alike, so they stay paired.
    if (static_cast<int>(lastDragPoint.size()) >= lastDragPointCount && !lastDragPoint.empty())
        lastDragPoint.erase(lastDragPoint.begin());
    lastDragPoint.push_back(_position);
    if (static_cast<int>(lastDragTime.size()) >= lastDragPointCount && !lastDragTime.empty())
        lastDragTime.erase(lastDragTime.begin());
    lastDragTime.push_back(Now());
}

glm::vec2 MainTouchController::ComputeSpeed() const
{
    if (lastDragPoint.size() < 2)
        return {0.0f, 0.0f};
    const float elapsed = lastDragTime.back() - lastDragTime.front();
    return ApplyConstraints(lastDragPoint.back() - lastDragPoint.front()) / elapsed;
}

void MainTouchController::OnSwipe(SwipeEventData& _eventData)
{
    LocalSwipeReceiver::OnSwipe(_eventData);
}

void MainTouchController::OnBeginDrag(Engine::UI::PointerEventData& _eventData)
{
    lastDragPoint.clear();
    lastDragTime.clear();
    RegisterPosition(_eventData.position);
    onDrag.Raise(false, {0.0f, 0.0f}, {0.0f, 0.0f}, 0.0f);
}

void MainTouchController::OnDrag(Engine::UI::PointerEventData& _eventData)
{
    RegisterPosition(_eventData.position);
    onDrag.Raise(false, ApplyConstraints(_eventData.delta), {0.0f, 0.0f}, 0.0f);
}

void MainTouchController::OnEndDrag(Engine::UI::PointerEventData& _eventData)
{
    // The release sample must be in before ComputeSpeed runs, so that a pause before letting go
    // lowers the speed.
    RegisterPosition(_eventData.position);
    onDrag.Raise(true, ApplyConstraints(_eventData.delta), ComputeSpeed(), friction);
}

void MainTouchController::OnPointerDown(Engine::UI::PointerEventData& _eventData)
{
    onPointerDown.Raise(_eventData);
}

void MainTouchController::OnPointerClick(Engine::UI::PointerEventData& _eventData)
{
    // A click dropped here leaves the double-tap timing untouched.
    if (!allowClickIfDragging && _eventData.dragging)
        return;
    onClick.Raise(_eventData);
    const float gap = _eventData.clickTime - lastClickTime;
    lastClickTime = _eventData.clickTime;
    // With the default delay, clicks pressed at 0, 0.2, 0.4 and 0.6 seconds raise double taps at
    // 0.2 and 0.6: the flag stops a third quick click from pairing with the second.
    if (gap < doubleTapMaxDelay && !previousClickWasDouble)
    {
        previousClickWasDouble = true;
        onDoubleTap.Raise(_eventData);
    }
    else
        previousClickWasDouble = false;
}

void MainTouchController::OnKeyboardDoubleTap(Engine::UI::PointerEventData& _eventData)
{
    onDoubleTap.Raise(_eventData);
}

} // namespace Brindell::UI::EventSystems
