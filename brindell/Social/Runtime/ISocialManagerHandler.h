// Told before each sign-in request to the games service, to get ready for it.
#pragma once

namespace Brindell::Social
{

class ISocialManagerHandler
{
  public:
    virtual ~ISocialManagerHandler() = default;
    virtual void PrepareAuthentication() = 0;
};

} // namespace Brindell::Social
