// An item of a watched set: it raises OnUpdated, with itself, whenever its content changes.
#pragma once

#include "engine/core/Event.h"

namespace Brindell::Collections
{

template <class T> class IWatchedSetItem
{
  public:
    virtual ~IWatchedSetItem() = default;
    virtual Engine::Event<T*>& OnUpdated() = 0;
};

} // namespace Brindell::Collections
