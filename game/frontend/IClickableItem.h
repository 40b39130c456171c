// Something of the menu scene a tap can reach: the menu's click ray looks for it on the object hit and
// its parents.
#pragma once

namespace Brindell::Zintar2::FrontEnd
{

class IClickableItem
{
  public:
    virtual ~IClickableItem() = default;
    virtual bool IsClickable() const = 0;
    // The tap itself, as the pointer's click would deliver it.
    virtual void OnPointerClick() = 0;
};

} // namespace Brindell::Zintar2::FrontEnd
