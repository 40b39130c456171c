// The component operations shared by the vector extension classes: replace, add (integers wrap at
// 32 bits) and compare within an epsilon from x onward.
#pragma once

#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <type_traits>

namespace Brindell::Maths::VectorComponents
{

template <int Component, class Vector> Vector With(Vector _vector, typename Vector::value_type _value)
{
    _vector[Component] = _value;
    return _vector;
}

template <int Component, class Vector> Vector Add(Vector _vector, typename Vector::value_type _value)
{
    using Value = typename Vector::value_type;
    if constexpr (std::is_integral_v<Value>)
        _vector[Component] = static_cast<Value>(static_cast<std::uint32_t>(_vector[Component]) +
                                                static_cast<std::uint32_t>(_value));
    else
        _vector[Component] = _vector[Component] + _value;
    return _vector;
}

// Every pair differs by strictly less than _epsilon; stops at the first pair that does not.
template <class Vector> bool EqualsWithEpsilon(const Vector& _vector, const Vector& _vectorB, float _epsilon)
{
    for (int i = 0; i < Vector::length(); ++i)
        if (!(std::fabs(_vector[i] - _vectorB[i]) < _epsilon))
            return false;
    return true;
}

} // namespace Brindell::Maths::VectorComponents
