// The type registry, grouped by module in the order modules first registered.
#include "brindell/Productivity/Runtime/AssemblyTools.h"

#include <algorithm>

namespace Brindell::Productivity
{
namespace
{
std::vector<AssemblyType>& Registry()
{
    static std::vector<AssemblyType> types;
    return types;
}
} // namespace

void AssemblyTools::Add(AssemblyType _type)
{
    std::vector<AssemblyType>& types = Registry();
    if (std::any_of(types.begin(), types.end(),
                    [&](const AssemblyType& _known) { return _known.type == _type.type; }))
        return;
    // Keep modules together: a type goes after the last one of its module.
    auto last = std::find_if(types.rbegin(), types.rend(),
                             [&](const AssemblyType& _known) { return _known.module == _type.module; });
    types.insert(last == types.rend() ? types.end() : last.base(), std::move(_type));
}

const std::vector<AssemblyType>& AssemblyTools::Types()
{
    return Registry();
}

void AssemblyTools::ForEachAssemblyType(
    const std::function<void(const std::string& _module, const AssemblyType&)>& _delegate)
{
    if (!_delegate)
        return;
    for (const AssemblyType& type : Registry())
        _delegate(type.module, type);
}

void AssemblyTools::ForEachAssemblyType(const std::function<bool(const AssemblyType&)>& _predicate)
{
    if (!_predicate)
        return;
    for (const AssemblyType& type : Registry())
    {
        if (!_predicate(type))
            return;
    }
}

} // namespace Brindell::Productivity
