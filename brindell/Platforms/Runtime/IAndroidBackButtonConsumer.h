// A screen that answers the back button while it is shown. A consumer that is destroyed while still
// registered leaves the stack with it, so no press ever reaches a dead screen.
#pragma once

namespace Brindell::Platforms
{

class IAndroidBackButtonConsumer
{
  public:
    IAndroidBackButtonConsumer() = default;
    IAndroidBackButtonConsumer(const IAndroidBackButtonConsumer&) = default;
    IAndroidBackButtonConsumer& operator=(const IAndroidBackButtonConsumer&) = default;
    virtual ~IAndroidBackButtonConsumer();
    // True when the press was handled and goes no further.
    virtual bool HandleAndroidBackButtonPressed() = 0;
};

} // namespace Brindell::Platforms
