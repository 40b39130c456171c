// The member names of an enumeration, which C++ cannot list by itself: an enumeration that wants
// name lookups (ToEnum, ExToString, printed lists) specialises EnumNameTable with its members
// in declaration order, e.g. with ZT_ENUM_NAMES(Color, {Color::Red, "Red"}, {Color::Blue, "Blue"}).
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Brindell::Productivity
{

template <class E> struct EnumNameTable
{
    static constexpr bool DECLARED = false;
    static std::span<const std::pair<E, std::string_view>> Entries() { return {}; }
};

template <class E>
concept HasEnumNames = EnumNameTable<E>::DECLARED;

// The declared name of a value, or nothing for a value without a declared member.
template <class E> std::optional<std::string_view> EnumName(E _value)
{
    for (const auto& [value, name] : EnumNameTable<E>::Entries())
    {
        if (value == _value)
            return name;
    }
    return std::nullopt;
}

// The standard text of a value: its member name, or its number when no member declares it.
template <class E> std::string EnumText(E _value)
{
    if (const auto name = EnumName(_value))
        return std::string(*name);
    return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<E>>(_value)));
}

// Whether the value is a declared member.
template <class E> bool IsDefinedEnumValue(E _value)
{
    return EnumName(_value).has_value();
}

} // namespace Brindell::Productivity

#define ZT_ENUM_NAMES(Type, ...)                                                                             \
    template <> struct Brindell::Productivity::EnumNameTable<Type>                                           \
    {                                                                                                        \
        static constexpr bool DECLARED = true;                                                               \
        static std::span<const std::pair<Type, std::string_view>> Entries()                                  \
        {                                                                                                    \
            static const std::pair<Type, std::string_view> entries[] = {__VA_ARGS__};                        \
            return entries;                                                                                  \
        }                                                                                                    \
    }
