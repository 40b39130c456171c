// Sending an event: to the handlers on one element, or to the nearest element up the hierarchy
// that has a live handler of that kind. Targets that are none are skipped.
#pragma once

#include "engine/ui/UIElement.h"

#include <vector>

namespace Engine::UI
{

class ExecuteEvents
{
  public:
    // Whether the element has a live component implementing Handler.
    template <class Handler> static bool CanHandle(const UIElement* _element)
    {
        if (_element == nullptr)
            return false;
        for (const auto& component : _element->Components())
            if (dynamic_cast<Handler*>(component.get()) != nullptr && component->IsActiveAndEnabled())
                return true;
        return false;
    }

    // The element itself or its nearest ancestor that can handle the event; null when none.
    template <class Handler> static UIElement* GetEventHandler(UIElement* _element)
    {
        for (UIElement* element = _element; element != nullptr; element = element->Parent())
            if (CanHandle<Handler>(element))
                return element;
        return nullptr;
    }

    // Calls _call on every live Handler component of _target; true when one was called.
    template <class Handler, class Call> static bool Execute(UIElement* _target, Call&& _call)
    {
        if (_target == nullptr)
            return false;
        std::vector<Handler*> handlers;
        for (const auto& component : _target->Components())
            if (auto* handler = dynamic_cast<Handler*>(component.get());
                handler != nullptr && component->IsActiveAndEnabled())
                handlers.push_back(handler);
        for (Handler* handler : handlers)
            _call(*handler);
        return !handlers.empty();
    }

    // Sends to the nearest handler up from _root; returns the element that handled it, or null.
    template <class Handler, class Call> static UIElement* ExecuteHierarchy(UIElement* _root, Call&& _call)
    {
        UIElement* handler = GetEventHandler<Handler>(_root);
        if (handler != nullptr)
            Execute<Handler>(handler, _call);
        return handler;
    }
};

} // namespace Engine::UI
