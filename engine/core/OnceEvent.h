// A one-shot event: each handler runs at the next raise only. Handlers added while it is raised wait
// for the following raise, so a handler may register the next one-shot listener of the same event.
#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <utility>
#include <vector>

namespace Engine
{

template <class... Args> class OnceEvent
{
  public:
    using Handler = std::function<void(Args...)>;

    SubscriptionId Subscribe(Handler _handler)
    {
        const SubscriptionId id = ++m_lastId;
        m_slots.push_back(Slot{id, std::move(_handler)});
        return id;
    }
    void Unsubscribe(SubscriptionId _id)
    {
        std::erase_if(m_slots, [_id](const Slot& _slot) { return _slot.id == _id; });
    }
    // Runs, in subscription order, the handlers present when it was called, and forgets them.
    void Raise(Args... _args)
    {
        std::vector<Slot> slots = std::exchange(m_slots, {});
        for (Slot& slot : slots)
            if (slot.handler)
                slot.handler(_args...);
    }
    void Clear() { m_slots.clear(); }
    std::size_t HandlerCount() const { return m_slots.size(); }

  private:
    struct Slot
    {
        SubscriptionId id;
        Handler handler;
    };
    std::vector<Slot> m_slots;
    SubscriptionId m_lastId = 0;
};

} // namespace Engine
