// What the main button reads of a collectible view to label itself: owned, enabled, its price.
#pragma once

namespace Brindell::Zintar2::FrontEnd
{

class ICollectibleButtonState
{
  public:
    virtual ~ICollectibleButtonState() = default;
    virtual bool IsUnlocked() const = 0;
    // The enabled one of its type.
    virtual bool IsSelected() const = 0;
    virtual int DiamondsPrice() const = 0;
};

} // namespace Brindell::Zintar2::FrontEnd
