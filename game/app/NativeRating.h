// The store's in-app rating request. A desktop has none: it logs and ends at once.
#pragma once

#include <functional>

namespace Brindell::Zintar2::App
{

class NativeRating
{
  public:
    NativeRating() = delete;

    static void Rate(std::function<void()> _endCallback) { InternalRate(std::move(_endCallback)); }
    static void InternalRate(std::function<void()> _endCallback);
};

} // namespace Brindell::Zintar2::App
