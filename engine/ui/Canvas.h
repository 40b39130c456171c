// A canvas: the root of a tree of elements laid out over the screen. It scales its units to the
// screen from a reference resolution, lays out rectangles, paints graphics in tree order and
// finds the topmost element under a point.
#pragma once

#include "engine/render/Camera.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/EventData.h"
#include "engine/ui/UIElement.h"

#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace Engine::UI
{

class EventSystem;

class Canvas
{
  public:
    explicit Canvas(std::string _name = "Canvas");
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    UIElement& Root() { return m_root; }
    const UIElement& Root() const { return m_root; }

    // Scale with the screen: canvas units follow a reference resolution, blended between matching
    // its width (0) and its height (1) on a logarithmic scale; otherwise constantScaleFactor.
    bool scaleWithScreenSize = true;
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.5f;
    float constantScaleFactor = 1.0f;
    int sortingOrder = 0;
    // A canvas drawn through a camera sits on a plane at planeDistance in front of it.
    const Camera* worldCamera = nullptr;
    float planeDistance = 100.0f;

    void SetScreenSize(int _width, int _height);
    glm::ivec2 ScreenSize() const { return m_screen; }
    float ScaleFactor() const;

    // Start and Update of the components, their LateUpdate, then layout.
    void Update();
    void FixedUpdate() { m_root.FixedUpdateTree(); }
    void Layout();
    // Lays out and appends the canvas's quads.
    void Paint(UiDrawList& _list);

    // The elements under a screen point, nearest first, appended to _results.
    void RaycastAll(const glm::vec2& _screen, std::vector<RaycastResult>& _results) const;
    glm::vec2 ScreenToCanvasPoint(const glm::vec2& _screen) const;
    // The point on the canvas's plane under a screen point, in world units (canvas units without a camera).
    std::optional<glm::vec3> ScreenToWorldPoint(const glm::vec2& _screen,
                                                const Camera* _camera = nullptr) const;

  private:
    friend class EventSystem;
    void LayoutElement(UIElement& _element, const Rect& _parentLocal, const glm::vec2& _parentPivotWorld,
                       const glm::vec2& _parentScale);
    void PaintElement(UIElement& _element, UiDrawList& _list, float _alpha);
    bool RaycastElement(const UIElement& _element, const glm::vec2& _point, bool _blocked,
                        std::vector<RaycastResult>& _hits, int _depth) const;

    UIElement m_root;
    glm::ivec2 m_screen{1080, 1920};
    EventSystem* m_eventSystem = nullptr;
};

} // namespace Engine::UI
