/*
 * Places, paints and hit-tests a tree of elements in canvas units, which are screen pixels divided
 * by the scale factor. Layout goes from parent to child and stores a world rectangle, scale and
 * pivot in every active element. Painting repeats the layout first and then walks the same tree,
 * multiplying group alpha on the way down. Raycasts do no layout of their own: they test the
 * rectangles left by the last one, so a change to a rect is not hit-tested until then.
 */
#include "engine/ui/Canvas.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI
{

Canvas::Canvas(std::string _name) : m_root(std::move(_name))
{
    // Ties the root to its canvas by address, which is one reason a canvas cannot be copied.
    m_root.m_canvas = this;
}

Canvas::~Canvas()
{
    if (m_eventSystem != nullptr)
        m_eventSystem->RemoveCanvas(*this);
}

void Canvas::SetScreenSize(int _width, int _height)
{
    // A minimised window may report zero; at least one pixel keeps the logarithms and divisions in
    // the scale finite.
    m_screen = {std::max(1, _width), std::max(1, _height)};
}

float Canvas::ScaleFactor() const
{
    if (!scaleWithScreenSize)
        return constantScaleFactor;
    // Blending logarithms makes doubling and halving cancel out. At 2160 by 1920 against 1080 by
    // 1920 the logs are 1 and 0, so a match of 0.5 gives 2^0.5, about 1.41.
    const float logWidth = std::log2(static_cast<float>(m_screen.x) / referenceResolution.x);
    const float logHeight = std::log2(static_cast<float>(m_screen.y) / referenceResolution.y);
    return std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight);
}

void Canvas::Update()
{
    m_root.UpdateTree();
    m_root.LateUpdateTree();
    Layout();
}

void Canvas::Layout()
{
    const float scale = ScaleFactor();
    const glm::vec2 size = glm::vec2(m_screen) / scale;
    m_root.SetWorldPlacement(Rect{{0.0f, 0.0f}, size}, {1.0f, 1.0f}, size * 0.5f);
    // Children measure from their parent's pivot, so the local rectangle has the pivot at its
    // origin; the root's pivot is its centre.
    const Rect local{-size * 0.5f, size};
    for (const auto& child : m_root.Children())
        LayoutElement(*child, local, size * 0.5f, {1.0f, 1.0f});
}

void Canvas::LayoutElement(UIElement& _element, const Rect& _parentLocal, const glm::vec2& _parentPivotWorld,
                           const glm::vec2& _parentScale)
{
    if (!_element.ActiveSelf())
        return;
    const RectTransform& rect = _element.rect;
    const glm::vec2 size = rect.SizeIn(_parentLocal.size);
    // The pivot relative to the parent's pivot, in the parent's units.
    const glm::vec2 pivotLocal = _parentLocal.min + rect.PivotIn(_parentLocal.size);
    const glm::vec2 pivotWorld = _parentPivotWorld + pivotLocal * _parentScale;
    const glm::vec2 scale = _parentScale * glm::vec2(rect.localScale);
    // Scaling keeps the pivot fixed. A 200 by 100 element with a centred pivot at (300, 300) and
    // scale 2 covers (100, 200) to (500, 400).
    const Rect world{pivotWorld - size * rect.pivot * scale, size * scale};
    _element.SetWorldPlacement(world, scale, pivotWorld);

    // Runs after the element is placed and before its children are, so changes to their rects
    // count in this same pass.
    if (LayoutGroup* group = _element.FirstLayoutGroup(); group != nullptr && group->IsActiveAndEnabled())
        group->Arrange(_element, size);
    const Rect local{-size * rect.pivot, size};
    for (const auto& child : _element.Children())
        LayoutElement(*child, local, pivotWorld, scale);
}

void Canvas::Paint(UiDrawList& _list)
{
    Layout();
    PaintElement(m_root, _list, 1.0f);
}

void Canvas::PaintElement(UIElement& _element, UiDrawList& _list, float _alpha)
{
    if (!_element.ActiveSelf())
        return;
    float alpha = _alpha;
    // Groups multiply: 0.5 inside 0.5 gives 0.25. One that ignores its parents restarts from 1,
    // which also drops groups listed before it on the same element.
    for (CanvasGroup* group : _element.CanvasGroups())
        if (group->IsActiveAndEnabled())
            alpha = (group->ignoreParentGroups ? 1.0f : alpha) * group->alpha;
    // Ends the whole subtree, including any deeper group that ignores its parents.
    if (alpha <= 0.0f)
        return;
    const PaintContext context{ScaleFactor(), alpha, glm::vec2(m_screen)};
    const std::vector<Graphic*>& graphics = _element.Graphics();
    for (std::size_t i = 0; i < graphics.size(); ++i)
        if (graphics[i]->IsEnabled())
            graphics[i]->Paint(_list, context);
    for (const auto& child : _element.Children())
        PaintElement(*child, _list, alpha);
}

bool Canvas::RaycastElement(const UIElement& _element, const glm::vec2& _point, bool _blocked,
                            std::vector<RaycastResult>& _hits, int _depth) const
{
    if (!_element.ActiveSelf())
        return false;
    bool blocked = _blocked;
    // Once set, the block holds for the whole subtree; no deeper group lifts it.
    for (const CanvasGroup* group : _element.CanvasGroups())
        if (group->IsActiveAndEnabled() && !group->blocksRaycasts)
            blocked = true;
    bool hit = false;
    if (!blocked && _element.WorldRect().Contains(_point))
        for (const Graphic* graphic : _element.Graphics())
            if (graphic->raycastTarget && graphic->IsEnabled())
                hit = true;
    if (hit)
        _hits.push_back(RaycastResult{const_cast<UIElement*>(&_element), {}, sortingOrder, _depth});
    // Children are tested even when the parent was missed, since they may lie outside its
    // rectangle.
    for (const auto& child : _element.Children())
        RaycastElement(*child, _point, blocked, _hits, _depth + 1);
    return hit;
}

void Canvas::RaycastAll(const glm::vec2& _screen, std::vector<RaycastResult>& _results) const
{
    // Marks where this canvas's hits begin, so that the reversal leaves results already in the
    // list in their order.
    const std::size_t first = _results.size();
    const glm::vec2 point = ScreenToCanvasPoint(_screen);
    RaycastElement(m_root, point, false, _results, 0);
    // Painted last is nearest.
    std::reverse(_results.begin() + static_cast<std::ptrdiff_t>(first), _results.end());
    for (std::size_t i = first; i < _results.size(); ++i)
        _results[i].screenPosition = _screen;
}

glm::vec2 Canvas::ScreenToCanvasPoint(const glm::vec2& _screen) const
{
    return _screen / ScaleFactor();
}

std::optional<glm::vec3> Canvas::ScreenToWorldPoint(const glm::vec2& _screen, const Camera* _camera) const
{
    // A camera passed in takes precedence over the canvas's own.
    const Camera* camera = _camera != nullptr ? _camera : worldCamera;
    if (camera == nullptr)
        return glm::vec3(ScreenToCanvasPoint(_screen), 0.0f);
    const glm::vec3 forward = camera->Forward();
    return camera->ScreenToWorldPointOnPlane(_screen, m_screen.x, m_screen.y,
                                             camera->position + forward * planeDistance, forward);
}

} // namespace Engine::UI
