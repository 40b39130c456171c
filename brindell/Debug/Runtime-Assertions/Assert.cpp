#include "brindell/Debug/Runtime-Assertions/Assert.h"

#include "engine/core/Log.h"

namespace Brindell::DebugTools
{

bool Assert::Fail(std::string_view _message, const AssertArg& _param1, const AssertArg& _param2,
                  const AssertArg& _param3, const AssertArg& _param4, const AssertArg& _param5,
                  const AssertArg& _param6)
{
    const std::array<AssertArg, 6> parameters{_param1, _param2, _param3, _param4, _param5, _param6};
    // A message that is not a valid format is logged as it stands.
    Engine::Log::Error(Engine::CompositeFormat(_message, parameters));
    return false;
}

} // namespace Brindell::DebugTools
