// Fields by name, climbing base types, over a registry that types fill with their fields and base.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <typeindex>

namespace Brindell::Productivity
{

struct FieldInfo
{
    std::string name;
    std::type_index declaringType;
};

struct TypeExtensions
{
    template <class T, class Base = void> static void RegisterType()
    {
        Entry& entry = Registry()[std::type_index(typeid(T))];
        if constexpr (!std::is_void_v<Base>)
            entry.base = std::type_index(typeid(Base));
    }
    template <class T> static void RegisterField(const std::string& _name)
    {
        Registry()[std::type_index(typeid(T))].fields.emplace(_name,
                                                              FieldInfo{_name, std::type_index(typeid(T))});
    }

    // The field on the type, else on its base, and so on up; nothing when none declares it.
    static std::optional<FieldInfo> ExGetFieldRecursively(std::type_index _type,
                                                          const std::string& _fieldName)
    {
        std::optional<std::type_index> current = _type;
        for (int guard = 0; current && guard < 64; ++guard)
        {
            const auto found = Registry().find(*current);
            if (found == Registry().end())
                return std::nullopt;
            const auto field = found->second.fields.find(_fieldName);
            if (field != found->second.fields.end())
                return field->second;
            current = found->second.base;
        }
        return std::nullopt;
    }

  private:
    struct Entry
    {
        std::optional<std::type_index> base;
        std::map<std::string, FieldInfo> fields;
    };
    static std::map<std::type_index, Entry>& Registry()
    {
        static std::map<std::type_index, Entry> registry;
        return registry;
    }
};

} // namespace Brindell::Productivity
