/*
 * Keeps each component's m_live in step with its own flag and the active flags above it, and walks
 * the tree to run the components. Attach, SetActive and SetEnabled all go through RefreshLive,
 * which calls OnEnable or OnDisable only where the answer changed. The update walks then rely on
 * m_live, and UpdateTree must have started a component before the late and fixed walks touch it.
 * Teardown, run from the destructor, ends the components' lives.
 */
#include "engine/ui/UIElement.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

namespace Engine::UI
{

void UIComponent::SetEnabled(bool _enabled)
{
    if (m_enabled == _enabled)
        return;
    m_enabled = _enabled;
    // Before Attach and after Teardown there is no element: the flag is just stored, and Attach
    // applies it.
    if (m_element != nullptr)
        m_element->RefreshLive();
}

bool UIComponent::IsActiveAndEnabled() const
{
    return m_enabled && m_element != nullptr && m_element->ActiveInHierarchy();
}

UIElement::UIElement(std::string _name) : name(std::move(_name)) {}

UIElement::~UIElement()
{
    Teardown();
}

void UIElement::Teardown()
{
    // Children go first, so their callbacks still find this element's components in place. Their
    // destructors call Teardown again later; the cleared m_live and m_element keep the callbacks
    // from running twice.
    for (auto& child : m_children)
        child->Teardown();
    for (auto& component : m_components)
    {
        if (component->m_live)
        {
            component->m_live = false;
            component->OnDisable();
        }
    }
    // A second loop, so that every live component has had OnDisable before the first OnDestroy,
    // while its own Element() still works in both.
    for (auto& component : m_components)
    {
        if (component->m_element != nullptr)
        {
            component->OnDestroy();
            component->m_element = nullptr;
        }
    }
    // Pointer records and selections must never point at a destroyed element.
    EventSystem::ForgetElementEverywhere(this);
}

UIElement& UIElement::AddChild(const std::string& _name)
{
    auto child = std::make_unique<UIElement>(_name);
    child->m_parent = this;
    UIElement& added = *child;
    m_children.push_back(std::move(child));
    return added;
}

void UIElement::DestroyChild(UIElement& _child)
{
    auto found = std::find_if(m_children.begin(), m_children.end(),
                              [&](const std::unique_ptr<UIElement>& _c) { return _c.get() == &_child; });
    if (found == m_children.end())
        return;
    // Taken out of the list before it dies, so a callback run by its Teardown no longer finds it
    // among Children().
    std::unique_ptr<UIElement> owned = std::move(*found);
    m_children.erase(found);
    owned.reset();
}

UIElement* UIElement::FindChild(const std::string& _name) const
{
    for (const auto& child : m_children)
        if (child->name == _name)
            return child.get();
    return nullptr;
}

bool UIElement::IsAncestorOf(const UIElement& _other) const
{
    for (const UIElement* element = _other.m_parent; element != nullptr; element = element->m_parent)
        if (element == this)
            return true;
    return false;
}

Canvas* UIElement::OwnerCanvas() const
{
    const UIElement* root = this;
    while (root->m_parent != nullptr)
        root = root->m_parent;
    return root->m_canvas;
}

bool UIElement::ActiveInHierarchy() const
{
    for (const UIElement* element = this; element != nullptr; element = element->m_parent)
        if (!element->m_active)
            return false;
    return true;
}

void UIElement::SetActive(bool _active)
{
    if (m_active == _active)
        return;
    m_active = _active;
    RefreshLive();
}

void UIElement::Attach(std::unique_ptr<UIComponent> _component)
{
    _component->m_element = this;
    if (auto* group = dynamic_cast<CanvasGroup*>(_component.get()))
        m_canvasGroups.push_back(group);
    if (auto* graphic = dynamic_cast<Graphic*>(_component.get()))
        m_graphics.push_back(graphic);
    if (auto* layout = dynamic_cast<LayoutGroup*>(_component.get());
        layout != nullptr && m_layoutGroup == nullptr)
        m_layoutGroup = layout;
    m_components.push_back(std::move(_component));
    // Last, since OnEnable may run here and needs Element() and the lists above filled in. It runs
    // before AddComponent returns, so fields the caller sets afterwards are not yet seen by it.
    RefreshLive();
}

void UIElement::RefreshLive()
{
    const bool active = ActiveInHierarchy();
    // Indices, not iterators: a callback may add components.
    for (std::size_t i = 0; i < m_components.size(); ++i)
    {
        UIComponent& component = *m_components[i];
        const bool live = active && component.m_enabled;
        if (live == component.m_live)
            continue;
        // Stored before the callback, so that a nested RefreshLive started from it sees no change
        // and does not call it again.
        component.m_live = live;
        if (live)
            component.OnEnable();
        else
            component.OnDisable();
    }
    for (std::size_t i = 0; i < m_children.size(); ++i)
        m_children[i]->RefreshLive();
}

void UIElement::SetWorldPlacement(const Rect& _rect, const glm::vec2& _scale, const glm::vec2& _pivot)
{
    m_worldRect = _rect;
    m_worldScale = _scale;
    m_worldPivot = _pivot;
}

void UIElement::UpdateTree()
{
    // The element's own flag is enough: a walk begun at the root has already stopped at any
    // inactive ancestor.
    if (!m_active)
        return;
    for (std::size_t i = 0; i < m_components.size(); ++i)
    {
        UIComponent& component = *m_components[i];
        if (!component.m_live)
            continue;
        if (!component.m_started)
        {
            component.m_started = true;
            component.Start();
        }
        // Asked again because Start may have disabled the component or its element.
        if (component.m_live)
            component.Update();
    }
    for (std::size_t i = 0; i < m_children.size(); ++i)
        m_children[i]->UpdateTree();
}

void UIElement::LateUpdateTree()
{
    if (!m_active)
        return;
    // A component that first went live after UpdateTree had passed it waits here, so that Start
    // always comes before its first LateUpdate.
    for (std::size_t i = 0; i < m_components.size(); ++i)
        if (m_components[i]->m_live && m_components[i]->m_started)
            m_components[i]->LateUpdate();
    for (std::size_t i = 0; i < m_children.size(); ++i)
        m_children[i]->LateUpdateTree();
}

void UIElement::FixedUpdateTree()
{
    if (!m_active)
        return;
    for (std::size_t i = 0; i < m_components.size(); ++i)
        if (m_components[i]->m_live && m_components[i]->m_started)
            m_components[i]->FixedUpdate();
    for (std::size_t i = 0; i < m_children.size(); ++i)
        m_children[i]->FixedUpdateTree();
}

} // namespace Engine::UI
