// A synchronous event: handlers run in subscription order on the raising thread, and the list
// stays correct when a handler subscribes or unsubscribes (itself or another) while it is raised.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace Engine
{

using SubscriptionId = std::uint64_t;

template <class... Args> class Event
{
public:
    using Handler = std::function<void(Args...)>;

    SubscriptionId Subscribe(Handler _handler)
    {
        const SubscriptionId id = ++m_lastId;
        m_slots.push_back(Slot{id, std::move(_handler), true});
        return id;
    }

    // Unknown or already removed ids are ignored, so owners may unsubscribe unconditionally.
    void Unsubscribe(SubscriptionId _id)
    {
        for (Slot& slot : m_slots)
        {
            if (slot.id == _id && slot.alive)
            {
                slot.alive = false;
                m_hasDead = true;
            }
        }
        Compact();
    }

    void Raise(Args... _args)
    {
        ++m_raising;
        // Handlers added during this raise sit past the count taken here and wait for the next one.
        const std::size_t count = m_slots.size();
        for (std::size_t i = 0; i < count; ++i)
        {
            if (!m_slots[i].alive)
                continue;
            Handler handler = m_slots[i].handler; // the slot vector may grow while it runs
            handler(_args...);
        }
        --m_raising;
        Compact();
    }

    void Clear()
    {
        for (Slot& slot : m_slots)
            slot.alive = false;
        m_hasDead = true;
        Compact();
    }

    std::size_t HandlerCount() const
    {
        std::size_t count = 0;
        for (const Slot& slot : m_slots)
            count += slot.alive ? 1 : 0;
        return count;
    }

private:
    struct Slot
    {
        SubscriptionId id;
        Handler handler;
        bool alive;
    };

    void Compact()
    {
        if (m_raising > 0 || !m_hasDead)
            return;
        std::erase_if(m_slots, [](const Slot& _slot) { return !_slot.alive; });
        m_hasDead = false;
    }

    std::vector<Slot> m_slots;
    SubscriptionId m_lastId = 0;
    int m_raising = 0;
    bool m_hasDead = false;
};

} // namespace Engine
