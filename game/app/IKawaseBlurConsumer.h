// A modal panel shown over the blurred backdrop; told whenever the blur turns on or off.
#pragma once

namespace Brindell::Zintar2::App
{

class IKawaseBlurConsumer
{
  public:
    virtual ~IKawaseBlurConsumer() = default;
    virtual void SetBlurContainerVisible(bool _visible) = 0;
};

} // namespace Brindell::Zintar2::App
