// The program's own types, as a registry that modules fill at start-up (C++ cannot list its types):
// a module registers the types other code discovers by kind, such as the language provider.
#pragma once

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

namespace Brindell::Productivity
{

struct AssemblyType
{
    std::string module;
    std::string name;
    std::type_index type;
};

struct AssemblyTools
{
    // Adds a type once, in registration order within its module; modules keep their first registration's
    // order.
    template <class T> static void Register(std::string _module, std::string _name)
    {
        Add(AssemblyType{std::move(_module), std::move(_name), std::type_index(typeid(T))});
    }
    static void Add(AssemblyType _type);

    // Module by module, type by type; an absent action does nothing.
    static void ForEachAssemblyType(
        const std::function<void(const std::string& _module, const AssemblyType&)>& _delegate);
    // Stops at the first false.
    static void ForEachAssemblyType(const std::function<bool(const AssemblyType&)>& _predicate);

    static const std::vector<AssemblyType>& Types();
};

} // namespace Brindell::Productivity
