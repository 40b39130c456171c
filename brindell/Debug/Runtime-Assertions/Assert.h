// Checks that log and go on: a failed check writes its formatted message to the error log and
// returns false, and the caller takes its fallback path. A passing check writes and allocates nothing.
#pragma once

#include "engine/core/CompositeFormat.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Brindell::DebugTools
{

using AssertArg = Engine::FormatArg;

// Offers checks that test one condition each and return true when it holds; otherwise the message
// and its six arguments go to Fail, whose false becomes the result. The two macros keep the
// parameter list and that call identical across the checks, and are undefined at the end of the
// header so that they do not reach its includers. Opposite checks share the private helpers, which
// choose at compile time how to test presence, run-time type or membership. The overloads for
// plain texts forward to those taking an optional text, where the actual test is made.
#define ZT_ASSERT_PARAMS                                                                                  \
    std::string_view _message, const AssertArg &_param1 = {}, const AssertArg &_param2 = {},              \
        const AssertArg &_param3 = {}, const AssertArg &_param4 = {}, const AssertArg &_param5 = {},      \
        const AssertArg &_param6 = {}
// Refers to the parameters by name, so it works only inside a function declared with
// ZT_ASSERT_PARAMS. A seventh argument would have to be added to both macros and to Fail.
#define ZT_ASSERT_FAIL() Fail(_message, _param1, _param2, _param3, _param4, _param5, _param6)

class Assert
{
public:
    // The class only groups static functions, so no instance can be made.
    Assert() = delete;

    static bool IsTrue(bool _value, ZT_ASSERT_PARAMS)
    {
        if (_value)
            return true;
        return ZT_ASSERT_FAIL();
    }
    static bool IsFalse(bool _value, ZT_ASSERT_PARAMS)
    {
        if (!_value)
            return true;
        return ZT_ASSERT_FAIL();
    }

    // References: raw and smart pointers and optionals. A destroyed engine object that is still
    // referenced counts as present.
    template <class P> static bool IsNull(const P& _value, ZT_ASSERT_PARAMS)
    {
        if (!IsPresent(_value))
            return true;
        return ZT_ASSERT_FAIL();
    }
    // Shares IsPresent with IsNull, so the two give opposite answers for the same value.
    template <class P> static bool IsNotNull(const P& _value, ZT_ASSERT_PARAMS)
    {
        if (IsPresent(_value))
            return true;
        return ZT_ASSERT_FAIL();
    }

    // Holds when the object's run-time type is T or derives from it.
    template <class T, class U> static bool IsInstanceOf(const U* _value, ZT_ASSERT_PARAMS)
    {
        // T is named by the caller and U is deduced from the pointer. Null is an instance of
        // nothing, so it fails here and passes IsNotInstanceOf.
        if (_value != nullptr && IsAssignable<T>(_value))
            return true;
        return ZT_ASSERT_FAIL();
    }
    template <class T, class U> static bool IsNotInstanceOf(const U* _value, ZT_ASSERT_PARAMS)
    {
        // The null test must stay first, because IsAssignable may answer true from the static
        // types alone, without looking at the pointer.
        if (_value == nullptr || !IsAssignable<T>(_value))
            return true;
        return ZT_ASSERT_FAIL();
    }

    // std::size accepts built-in arrays as well as containers with a size() member.
    template <class C> static bool IsEmpty(const C& _collection, ZT_ASSERT_PARAMS)
    {
        if (std::size(_collection) == 0)
            return true;
        return ZT_ASSERT_FAIL();
    }
    template <class C> static bool IsNotEmpty(const C& _collection, ZT_ASSERT_PARAMS)
    {
        if (std::size(_collection) != 0)
            return true;
        return ZT_ASSERT_FAIL();
    }
    template <class C> static bool ContainsAtLeast(int _countItems, const C& _collection, ZT_ASSERT_PARAMS)
    {
        // The size is made signed before comparing. Against an unsigned size a count of -1 would
        // turn into a huge number and fail; here it passes for any collection.
        if (static_cast<long long>(std::size(_collection)) >= _countItems)
            return true;
        return ZT_ASSERT_FAIL();
    }
    template <class C> static bool ContainsAtMost(int _countItems, const C& _collection, ZT_ASSERT_PARAMS)
    {
        // Signed for the same reason: a count of -1 fails even for an empty collection, since 0 <=
        // -1 is false.
        if (static_cast<long long>(std::size(_collection)) <= _countItems)
            return true;
        return ZT_ASSERT_FAIL();
    }
    template <class T, class C> static bool Contains(const T& _value, const C& _collection, ZT_ASSERT_PARAMS)
    {
        if (Has(_collection, _value))
            return true;
        return ZT_ASSERT_FAIL();
    }
    // An empty collection passes, as the lookup finds nothing in it.
    template <class T, class C>
    static bool DoesNotContain(const T& _value, const C& _collection, ZT_ASSERT_PARAMS)
    {
        if (!Has(_collection, _value))
            return true;
        return ZT_ASSERT_FAIL();
    }

    // Enumerations.
    template <class E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
    static bool IsEqualTo(E _value, E _expectedValue, ZT_ASSERT_PARAMS)
    {
        if (_value == _expectedValue)
            return true;
        return ZT_ASSERT_FAIL();
    }
    // Both operands have to deduce the same E, so values of two different enumerations do not
    // match this template.
    template <class E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
    static bool IsNotEqualTo(E _value, E _expectedValue, ZT_ASSERT_PARAMS)
    {
        if (_value != _expectedValue)
            return true;
        return ZT_ASSERT_FAIL();
    }

    // Floats: each check fails only on the opposite ordered comparison, so NaN passes all but IsEqualTo.
    static bool IsEqualTo(float _value, float _expectedValue, ZT_ASSERT_PARAMS)
    {
        // Exact, with no tolerance: 1.0f and 1.0000001f are different values and fail.
        if (_value == _expectedValue)
            return true;
        return ZT_ASSERT_FAIL();
    }
    static bool IsNotEqualTo(float _value, float _expectedValue, ZT_ASSERT_PARAMS)
    {
        if (!(_value == _expectedValue))
            return true;
        return ZT_ASSERT_FAIL();
    }
    static bool IsStrictlyGreaterThan(float _value, float _expectedValue, ZT_ASSERT_PARAMS)
    {
        // The negated form is what lets NaN through: NaN <= 1 is false, so the check passes,
        // whereas NaN > 1 would also be false and make it fail.
        if (!(_value <= _expectedValue))
            return true;
        return ZT_ASSERT_FAIL();
    }
    static bool IsGreaterThanOrEqualTo(float _value, float _expectedValue, ZT_ASSERT_PARAMS)
    {
        // Equal values pass, since 2 < 2 is false. Rewriting this as >= would change the result
        // for NaN.
        if (!(_value < _expectedValue))
            return true;
        return ZT_ASSERT_FAIL();
    }
    static bool IsStrictlyLesserThan(float _value, float _expectedValue, ZT_ASSERT_PARAMS)
    {
        // Equal values fail here, since 2 >= 2 is true.
        if (!(_value >= _expectedValue))
            return true;
        return ZT_ASSERT_FAIL();
    }
    static bool IsLesserThanOrEqualTo(float _value, float _expectedValue, ZT_ASSERT_PARAMS)
    {
        if (!(_value > _expectedValue))
            return true;
        return ZT_ASSERT_FAIL();
    }

    // Integers.
    static bool IsEqualTo(int _value, int _expectedValue, ZT_ASSERT_PARAMS)
    {
        // Operands of mixed type, one int and one float, fit this overload and the float one
        // equally well, so such a call does not compile without a cast.
        if (_value == _expectedValue)
            return true;
        return ZT_ASSERT_FAIL();
    }
    static bool IsNotEqualTo(int _value, int _expectedValue, ZT_ASSERT_PARAMS)
    {
        if (_value != _expectedValue)
            return true;
        return ZT_ASSERT_FAIL();
    }
    // Integers have no unordered value like NaN, so these comparisons are written directly instead
    // of negated.
    static bool IsStrictlyGreaterThan(int _value, int _expectedValue, ZT_ASSERT_PARAMS)
    {
        if (_value > _expectedValue)
            return true;
        return ZT_ASSERT_FAIL();
    }
    static bool IsGreaterThanOrEqualTo(int _value, int _expectedValue, ZT_ASSERT_PARAMS)
    {
        if (_value >= _expectedValue)
            return true;
        return ZT_ASSERT_FAIL();
    }
    static bool IsStrictlyLesserThan(int _value, int _expectedValue, ZT_ASSERT_PARAMS)
    {
        if (_value < _expectedValue)
            return true;
        return ZT_ASSERT_FAIL();
    }
    // The bound itself passes: 5 against 5 holds here but fails IsStrictlyLesserThan.
    static bool IsLesserThanOrEqualTo(int _value, int _expectedValue, ZT_ASSERT_PARAMS)
    {
        if (_value <= _expectedValue)
            return true;
        return ZT_ASSERT_FAIL();
    }

    // Texts, compared ordinally; an absent text (nullopt) equals only another absent text.
    static bool IsEqualTo(const std::optional<std::string_view>& _value,
                          const std::optional<std::string_view>& _expectedValue, ZT_ASSERT_PARAMS)
    {
        // An absent text differs from an empty one here, although IsNullOrEmpty accepts both.
        if (_value == _expectedValue)
            return true;
        return ZT_ASSERT_FAIL();
    }
    static bool IsNotEqualTo(const std::optional<std::string_view>& _value,
                             const std::optional<std::string_view>& _expectedValue, ZT_ASSERT_PARAMS)
    {
        if (_value != _expectedValue)
            return true;
        return ZT_ASSERT_FAIL();
    }
    static bool IsNullOrEmpty(const std::optional<std::string_view>& _value, ZT_ASSERT_PARAMS)
    {
        // Presence is tested first because an empty optional must not be dereferenced.
        if (!_value || _value->empty())
            return true;
        return ZT_ASSERT_FAIL();
    }
    static bool IsNotNullAndNotEmpty(const std::optional<std::string_view>& _value, ZT_ASSERT_PARAMS)
    {
        if (_value && !_value->empty())
            return true;
        return ZT_ASSERT_FAIL();
    }
    // Plain texts are always present.
    static bool IsNullOrEmpty(std::string_view _value, ZT_ASSERT_PARAMS)
    {
        // The explicit optional selects the overload above; passing _value as it is would make
        // this function call itself without end.
        return IsNullOrEmpty(std::optional<std::string_view>(_value), _message, _param1, _param2, _param3,
                             _param4, _param5, _param6);
    }
    static bool IsNotNullAndNotEmpty(std::string_view _value, ZT_ASSERT_PARAMS)
    {
        return IsNotNullAndNotEmpty(std::optional<std::string_view>(_value), _message, _param1, _param2,
                                    _param3, _param4, _param5, _param6);
    }
    // Takes literals and C strings. A null pointer becomes nullopt before any string_view is made,
    // because building one from null is undefined.
    static bool IsNullOrEmpty(const char* _value, ZT_ASSERT_PARAMS)
    {
        return IsNullOrEmpty(_value ? std::optional<std::string_view>(_value) : std::nullopt, _message, _param1,
                             _param2, _param3, _param4, _param5, _param6);
    }
    static bool IsNotNullAndNotEmpty(const char* _value, ZT_ASSERT_PARAMS)
    {
        return IsNotNullAndNotEmpty(_value ? std::optional<std::string_view>(_value) : std::nullopt, _message,
                                    _param1, _param2, _param3, _param4, _param5, _param6);
    }
    // A std::string converts equally well to a string_view and to an optional one, so without this
    // exact match the call would be ambiguous.
    static bool IsNullOrEmpty(const std::string& _value, ZT_ASSERT_PARAMS)
    {
        return IsNullOrEmpty(std::string_view(_value), _message, _param1, _param2, _param3, _param4, _param5,
                             _param6);
    }
    static bool IsNotNullAndNotEmpty(const std::string& _value, ZT_ASSERT_PARAMS)
    {
        return IsNotNullAndNotEmpty(std::string_view(_value), _message, _param1, _param2, _param3, _param4,
                                    _param5, _param6);
    }

    // Formats the message with the six arguments and writes it, exactly, as one error entry.
    static bool Fail(std::string_view _message, const AssertArg& _param1, const AssertArg& _param2,
                     const AssertArg& _param3, const AssertArg& _param4, const AssertArg& _param5,
                     const AssertArg& _param6);

private:
    // nullptr_t needs its own branch because is_pointer_v is false for it. The last branch uses
    // the type's own conversion to bool, so an optional<bool> that holds false still counts as
    // present.
    template <class P> static bool IsPresent(const P& _value)
    {
        if constexpr (std::is_same_v<P, std::nullptr_t>)
            return false;
        else if constexpr (std::is_pointer_v<P>)
            return _value != nullptr;
        else
            return static_cast<bool>(_value);
    }

    // A T that is U or a base of it is settled at compile time. Otherwise a polymorphic U is asked
    // by dynamic_cast, and a type without virtual functions has no run-time type to ask, so the
    // answer is false. Callers must rule out null first, since the first branch would answer true
    // for it.
    template <class T, class U> static bool IsAssignable(const U* _value)
    {
        if constexpr (std::is_base_of_v<T, U>)
            return true;
        else if constexpr (std::is_polymorphic_v<U>)
            return dynamic_cast<const T*>(_value) != nullptr;
        else
            return false;
    }

    // Prefers the collection's own contains, which on a map looks among the keys; where that call
    // does not compile, it searches linearly with ==.
    template <class C, class T> static bool Has(const C& _collection, const T& _value)
    {
        if constexpr (requires { _collection.contains(_value); })
            return _collection.contains(_value);
        else
            return std::find(std::begin(_collection), std::end(_collection), _value) != std::end(_collection);
    }
};

#undef ZT_ASSERT_PARAMS
#undef ZT_ASSERT_FAIL

} // namespace Brindell::DebugTools
