// Destroying a consumer forgets it in the stack and in the press being dispatched.
#include "brindell/Platforms/Runtime/IAndroidBackButtonConsumer.h"

#include "brindell/Platforms/Runtime/AndroidBackButtonManager.h"

namespace Brindell::Platforms
{

IAndroidBackButtonConsumer::~IAndroidBackButtonConsumer()
{
    AndroidBackButtonManager::ForgetDestroyedConsumer(this);
}

} // namespace Brindell::Platforms
