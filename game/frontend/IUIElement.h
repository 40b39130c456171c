// An element whose visibility follows the menu's visible-elements mask.
#pragma once

namespace Brindell::Zintar2::FrontEnd
{

class IUIElement
{
  public:
    virtual ~IUIElement() = default;
    // Called when the mask changes and when the element registers.
    virtual void UpdateVisibility() = 0;
};

} // namespace Brindell::Zintar2::FrontEnd
