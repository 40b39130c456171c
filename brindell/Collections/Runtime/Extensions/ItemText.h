// The default text of a value in printed lists and logs: texts as they are, numbers in their
// shortest round-trip form, True/False, enumeration member names, ToString() of objects, and
// the empty text for an absent item.
#pragma once

#include "brindell/Productivity/Runtime/Extensions/EnumNameTable.h"
#include "engine/core/CompositeFormat.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Brindell::Collections
{

template <class T> std::string ItemText(const T& _item)
{
    if constexpr (std::is_same_v<T, bool>)
        return _item ? "True" : "False";
    else if constexpr (std::is_same_v<T, float>)
        return Engine::FormatFloat(_item);
    else if constexpr (std::is_same_v<T, double>)
        return Engine::FormatDouble(_item);
    else if constexpr (std::is_same_v<T, char>)
        return std::string(1, _item);
    else if constexpr (std::is_arithmetic_v<T>)
        return std::to_string(_item);
    else if constexpr (std::is_enum_v<T>)
        return Productivity::EnumText(_item);
    else if constexpr (std::is_convertible_v<const T&, std::string_view>)
        return std::string(std::string_view(_item));
    else if constexpr (std::is_pointer_v<T>)
        return _item == nullptr ? std::string() : ItemText(*_item);
    else if constexpr (requires {
                           _item.get();
                           _item == nullptr;
                       })
        return _item == nullptr ? std::string() : ItemText(*_item);
    else if constexpr (requires {
                           _item.has_value();
                           *_item;
                       })
        return _item.has_value() ? ItemText(*_item) : std::string();
    else if constexpr (requires { _item.ToString(); })
        return std::string(_item.ToString());
    else
        static_assert(sizeof(T) == 0, "ItemText: the item type has no text form");
}

} // namespace Brindell::Collections
