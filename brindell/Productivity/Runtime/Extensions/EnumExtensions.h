// Enumeration values as texts, computed once per value and kept for the run.
#pragma once

#include "brindell/Productivity/Runtime/Extensions/EnumNameTable.h"

#include <map>
#include <string>
#include <type_traits>
#include <typeindex>

namespace Brindell::Productivity
{

struct EnumExtensions
{
    template <class T> static const std::string& ExToString(T _enumVal)
    {
        auto& table = enumToString()[std::type_index(typeid(T))];
        const long long key = static_cast<long long>(static_cast<std::underlying_type_t<T>>(_enumVal));
        auto found = table.find(key);
        if (found == table.end())
        {
            ++computedCount;
            found = table.emplace(key, EnumText(_enumVal)).first;
        }
        return found->second;
    }
    // How many texts were computed so far (each value of each type once).
    static inline int computedCount = 0;

  private:
    static std::map<std::type_index, std::map<long long, std::string>>& enumToString()
    {
        static std::map<std::type_index, std::map<long long, std::string>> table;
        return table;
    }
};

} // namespace Brindell::Productivity
