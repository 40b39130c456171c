// A handler held on an event for as long as its owner keeps this: subscribing again lets go of the handler
// held before, and the handler goes when this does, so an owner destroyed without its OnDestroy (or
// started twice) never leaves a handler behind that points at it. The event must outlive it (the game's
// events are static).
#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <utility>

namespace Engine
{

class Subscription
{
  public:
    Subscription() = default;
    ~Subscription() { Reset(); }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& _other) noexcept : m_cancel(std::exchange(_other.m_cancel, nullptr)) {}
    Subscription& operator=(Subscription&& _other) noexcept
    {
        if (this != &_other)
        {
            Reset();
            m_cancel = std::exchange(_other.m_cancel, nullptr);
        }
        return *this;
    }

    template <class... Args> void Subscribe(Event<Args...>& _event, typename Event<Args...>::Handler _handler)
    {
        Reset();
        const SubscriptionId id = _event.Subscribe(std::move(_handler));
        m_cancel = [&_event, id] { _event.Unsubscribe(id); };
    }

    void Reset()
    {
        if (m_cancel)
            std::exchange(m_cancel, nullptr)();
    }

    bool Active() const { return static_cast<bool>(m_cancel); }

  private:
    std::function<void()> m_cancel;
};

} // namespace Engine
