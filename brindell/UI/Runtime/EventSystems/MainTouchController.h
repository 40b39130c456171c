// The play area's and the main menu's touch surface: local swipes and clicks, plus drags (with
// the release speed measured over the last samples, in canvas world units), pointer-down and
// double taps (two clicks whose presses are less than doubleTapMaxDelay apart).
#pragma once

#include "brindell/UI/Runtime/EventSystems/LocalSwipeReceiver.h"
#include "engine/render/Camera.h"

#include <cfloat>
#include <glm/glm.hpp>
#include <vector>

namespace Engine::UI
{
class Canvas;
}

namespace Brindell::UI::EventSystems
{

class MainTouchController : public LocalSwipeReceiver,
                            public Engine::UI::IBeginDragHandler,
                            public Engine::UI::IDragHandler,
                            public Engine::UI::IEndDragHandler,
                            public Engine::UI::IPointerDownHandler
{
  public:
    using PointerEvent = Engine::Event<Engine::UI::PointerEventData&>;
    // released, delta, speed, friction
    using DragEvent = Engine::Event<bool, glm::vec2, glm::vec2, float>;

    SwipeDetection dragStrategy = SwipeDetection::All;
    SwipeDetection DragStrategy() const { return dragStrategy; }
    DragEvent onDrag;
    int lastDragPointCount = 3;
    const Engine::Camera* uiCamera = nullptr;
    float friction = 0.95f;
    bool allowClickIfDragging = false;
    PointerEvent onPointerDown;
    float doubleTapMaxDelay = 0.266f;
    PointerEvent onDoubleTap;

    void Start() override;
    void OnSwipe(SwipeEventData& _eventData) override;
    void OnPointerClick(Engine::UI::PointerEventData& _eventData) override;
    void OnDrag(Engine::UI::PointerEventData& _eventData) override;
    void OnEndDrag(Engine::UI::PointerEventData& _eventData) override;
    void OnBeginDrag(Engine::UI::PointerEventData& _eventData) override;
    void OnPointerDown(Engine::UI::PointerEventData& _eventData) override;
    void OnKeyboardDoubleTap(Engine::UI::PointerEventData& _eventData) override;

    // A screen-pixel vector as a vector in canvas world units, kept to the drag's axes.
    glm::vec2 ApplyConstraints(const glm::vec2& _vector) const;
    glm::vec2 ComputeSpeed() const;

  private:
    void RegisterPosition(const glm::vec2& _position);

    std::vector<glm::vec2> lastDragPoint;
    std::vector<float> lastDragTime;
    glm::vec3 refWorldVector{0.0f};
    Engine::UI::Canvas* canvasRect = nullptr;
    float lastClickTime = -FLT_MAX;
    bool previousClickWasDouble = false;
};

} // namespace Brindell::UI::EventSystems
