// What a weighted pick weighs: an item with a weight, and optionally a payload that a pick returns
// instead of the item. The picks of SeededRandomizer accept these interfaces, plain float weights and any
// value (or pointer to a value) with a Weight() member, so authored records need not derive from them.
#pragma once

#include <concepts>
#include <memory>
#include <type_traits>

namespace Brindell::Maths::Randomization
{

// A weight of 0 or less makes the item unpickable (but for a sample of exactly 0, which picks the first).
class IWeighted
{
  public:
    virtual ~IWeighted() = default;
    virtual float Weight() const = 0;
};

// A weighted item that carries the value a two-type pick hands back.
template <class T> class IWeightedOf : public IWeighted
{
  public:
    virtual T Value() const = 0;
};

namespace Weighting
{
template <class T>
concept HasWeight = requires(const T& _item)
{
    {
        _item.Weight()
        } -> std::convertible_to<float>;
};

template <class T> float WeightOf(const T& _item)
{
    if constexpr (std::is_arithmetic_v<T>)
        return static_cast<float>(_item);
    else if constexpr (HasWeight<T>)
        return static_cast<float>(_item.Weight());
    else
        return static_cast<float>((*_item).Weight()); // raw and smart pointers
}

// The payload of a weighted item (its Value()), or the item itself when it has none.
template <class T> decltype(auto) ValueOf(const T& _item)
{
    if constexpr (requires { _item.Value(); })
        return _item.Value();
    else if constexpr (requires { (*_item).Value(); })
        return (*_item).Value();
    else
        return (_item);
}
} // namespace Weighting

} // namespace Brindell::Maths::Randomization
