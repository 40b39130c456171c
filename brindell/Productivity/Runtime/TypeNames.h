// The full C++ name of a type for messages ("Brindell::Zintar2::SaveSystem::PlayerState").
#pragma once

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string>
#include <typeinfo>

namespace Brindell::Productivity
{

template <class T> std::string FullTypeName()
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(typeid(T).name());
}

// The name without its namespaces ("PlayerState").
template <class T> std::string ShortTypeName()
{
    const std::string full = FullTypeName<T>();
    const std::size_t templateStart = full.find('<');
    const std::size_t scope = full.rfind("::", templateStart);
    return scope == std::string::npos ? full : full.substr(scope + 2);
}

} // namespace Brindell::Productivity
