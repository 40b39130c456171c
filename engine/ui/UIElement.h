// A node of the canvas tree: a name, an active flag, a rectangle in its parent, its children
// (owned) and its components (owned, in the order added).
#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/UIComponent.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine::UI
{

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutGroup;

class UIElement
{
  public:
    explicit UIElement(std::string _name = "Element");
    ~UIElement();
    UIElement(const UIElement&) = delete;
    UIElement& operator=(const UIElement&) = delete;

    std::string name;
    RectTransform rect;

    UIElement& AddChild(const std::string& _name);
    // Destroys the child (and its subtree); components get OnDisable and OnDestroy first.
    void DestroyChild(UIElement& _child);
    UIElement* Parent() const { return m_parent; }
    const std::vector<std::unique_ptr<UIElement>>& Children() const { return m_children; }
    UIElement* FindChild(const std::string& _name) const;
    bool IsAncestorOf(const UIElement& _other) const;
    // The canvas whose tree holds this element; null for a detached tree.
    Canvas* OwnerCanvas() const;

    bool ActiveSelf() const { return m_active; }
    bool ActiveInHierarchy() const;
    void SetActive(bool _active);

    template <class T, class... Args> T& AddComponent(Args&&... _args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(_args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    // The first component of type T (or deriving from it), or null.
    template <class T> T* GetComponent() const
    {
        for (const auto& component : m_components)
            if (auto* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const
    {
        std::vector<T*> found;
        for (const auto& component : m_components)
            if (auto* typed = dynamic_cast<T*>(component.get()))
                found.push_back(typed);
        return found;
    }
    template <class T> T* GetComponentInParent() const
    {
        for (const UIElement* element = this; element != nullptr; element = element->m_parent)
            if (T* found = element->GetComponent<T>())
                return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<UIComponent>>& Components() const { return m_components; }
    // The components the canvas asks for at every layout, paint and raycast, in the order added: sorted
    // once, when each comes, instead of cast one by one at every frame.
    const std::vector<CanvasGroup*>& CanvasGroups() const { return m_canvasGroups; }
    const std::vector<Graphic*>& Graphics() const { return m_graphics; }
    LayoutGroup* FirstLayoutGroup() const { return m_layoutGroup; }

    // Canvas units, computed by the canvas's layout pass: the rectangle and the accumulated scale.
    const Rect& WorldRect() const { return m_worldRect; }
    glm::vec2 WorldScale() const { return m_worldScale; }
    void SetWorldPlacement(const Rect& _rect, const glm::vec2& _scale, const glm::vec2& _pivot);
    glm::vec2 WorldPivot() const { return m_worldPivot; }

    // Runs Start (once) and Update on every live component of the subtree.
    void UpdateTree();
    void LateUpdateTree();
    void FixedUpdateTree();

  private:
    friend class UIComponent;
    friend class Canvas;
    void Attach(std::unique_ptr<UIComponent> _component);
    void RefreshLive();
    void Teardown();

    UIElement* m_parent = nullptr;
    Canvas* m_canvas = nullptr; // set on the root only
    bool m_active = true;
    std::vector<std::unique_ptr<UIElement>> m_children;
    std::vector<std::unique_ptr<UIComponent>> m_components;
    std::vector<CanvasGroup*> m_canvasGroups;
    std::vector<Graphic*> m_graphics;
    LayoutGroup* m_layoutGroup = nullptr;
    Rect m_worldRect;
    glm::vec2 m_worldScale{1.0f};
    glm::vec2 m_worldPivot{0.0f};
};

} // namespace Engine::UI
