// A handler holding the service's ad object of its format (T); hiding a format that reloads when closed
// asks for the next ad.
#pragma once

#include "game/app/ads/AbstractAdHandler.h"

#include <memory>

namespace Brindell::Zintar2::App
{

template <class T> class AbstractAdHandlerOf : public AbstractAdHandler
{
  public:
    using AbstractAdHandler::AbstractAdHandler;

    void Hide() override
    {
        if (reloadWhenClosed)
            PostToMainThread([this] { Load(); });
    }

  protected:
    // Null when none is held.
    std::shared_ptr<T> ad;
};

} // namespace Brindell::Zintar2::App
