// Puts a canvas of the running interface on a scene object: made when the object wakes, shown
// while it is active and enabled, removed when it is destroyed. Screens build their elements
// under its root.
#pragma once

#include "engine/scene/Component.h"

namespace Engine::UI
{

class Canvas;

class CanvasHost : public Component
{
  public:
    explicit CanvasHost(int _sortingOrder = 0) : sortingOrder(_sortingOrder) {}

    int sortingOrder;
    // Null when there was no interface to join (logged) or after the object is destroyed.
    Canvas* GetCanvas() const { return m_canvas; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    Canvas* m_canvas = nullptr;
};

} // namespace Engine::UI
