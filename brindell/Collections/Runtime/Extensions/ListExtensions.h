// Stateless operations over lists and sequences: sums and normalising of weights, reshaping,
// unique and non-consecutive adds, searches, intersections and the printed forms of lists.
// Indexable lists are std::vector-like; sequences are any range walked from its start.
#pragma once

#include "brindell/Collections/Runtime/Extensions/ItemText.h"
#include "brindell/Collections/Runtime/Extensions/StringExtensions.h"
#include "engine/core/Culture.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace Brindell::Collections
{

// Works on lists and sequences passed in by the caller and keeps no state of its own. Some methods
// change the list in place, and a few of these return the same list for chaining; others only read
// and return a value or text. Larger operations build on smaller ones: normalising on the sum,
// mirroring on resizing, and printing on counting and TextOf. Searches compare with == and walk
// from the start, so nested ones cost the product of the lengths.
struct ListExtensions
{
    template <class T> using ToString = std::function<std::string(const T&)>;

    // Items 0 to _count - 1 (all when negative), in index order, in float arithmetic. _count is not clamped.
    template <class L> static float ExSum(const L& _list, int _count = -1)
    {
        const std::size_t count = _count < 0 ? std::size(_list) : static_cast<std::size_t>(_count);
        float sum = 0.0f;
        for (std::size_t i = 0; i < count; ++i)
            sum += _list[i];
        return sum;
    }

    // Divides every item by the sum, unless the sum is 0 or the list is empty.
    template <class L> static void ExNormalize(L& _list)
    {
        // The sum is taken before any item changes, so every item has the same divisor: {1, 3} in
        // floats gives 4, then {0.25, 0.75}.
        const float sum = ExSum(_list);
        // Weights such as {1, -1} also sum to 0 and stay as they are, which avoids a division by
        // zero.
        if (sum == 0.0f || std::size(_list) == 0)
            return;
        for (auto& item : _list)
            item = item / sum;
    }

    // Folds the items in index order; the operation receives the item first and the running value
    // second. With a count of 0 or an empty list, the start value comes back unchanged.
    template <class L, class F, class R>
    static R ExReduce(const L& _list, F _operation, R _startValue, int _count = -1)
    {
        const std::size_t size = std::size(_list);
        // A count beyond the end is cut to the size, so 5 over three items folds three.
        const std::size_t count = _count < 0 ? size : std::min(size, static_cast<std::size_t>(_count));
        R running = std::move(_startValue);
        for (std::size_t i = 0; i < count; ++i)
            running = _operation(_list[i], running);
        return running;
    }

    // Every slot afterwards holds _value; the former items are gone.
    template <class L> static L& ExResize(L& _list, int _newSize, const typename L::value_type& _value = {})
    {
        _list.clear();
        // The size must be zero or more, since a negative one turns into a huge unsigned number
        // here.
        _list.reserve(static_cast<std::size_t>(_newSize));
        for (int i = 0; i < _newSize; ++i)
            _list.push_back(_value);
        return _list;
    }

    // A list parallel to the other sequence, one _value per item.
    template <class L, class S>
    static L& ExMirrorSize(L& _list, const S& _toBeMirrored, const typename L::value_type& _value = {})
    {
        // Counting by iteration lets the mirrored sequence be one without a size of its own.
        int count = 0;
        for (auto it = std::begin(_toBeMirrored); it != std::end(_toBeMirrored); ++it)
            ++count;
        return ExResize(_list, count, _value);
    }

    template <class L> static L& ExReverse(L& _list)
    {
        const std::size_t count = std::size(_list);
        // Stopping at half keeps pairs from being swapped back. With five items, 0 and 4 then 1
        // and 3 change places, and the middle one stays.
        for (std::size_t i = 0; i < count / 2; ++i)
            std::swap(_list[i], _list[count - 1 - i]);
        return _list;
    }

    // Ascending by the standardized forms (lower case, trimmed) under the current culture; not stable.
    template <class L> static void ExSortAlphabetically(L& _stringItems)
    {
        const std::string& culture = Engine::Culture::Current();
        // The keys are built for each comparison and then dropped, so the stored texts keep their
        // case and blanks. "Ab" and " ab" have equal keys and may end up in either order.
        std::sort(_stringItems.begin(), _stringItems.end(),
                  [&culture](const auto& _a, const auto& _b)
                  {
                      return Engine::Culture::Compare(StringExtensions::ExStandardize(_a),
                                                      StringExtensions::ExStandardize(_b), culture) < 0;
                  });
    }

    template <class L, class T> static bool ExAddUnique(L& _list, const T& _newItem)
    {
        // False means an equal item was already there and the list is unchanged.
        if (std::find(_list.begin(), _list.end(), _newItem) != _list.end())
            return false;
        _list.push_back(_newItem);
        return true;
    }

    template <class L, class T> static bool ExAddNoConsecutive(L& _list, const T& _newItem)
    {
        // Only the last item is compared, so {a, b} accepts another a but refuses another b. The
        // empty test guards back().
        if (!_list.empty() && _list.back() == _newItem)
            return false;
        _list.push_back(_newItem);
        return true;
    }

    template <class L> static const auto& ExLastElement(const L& _list)
    {
        // Needs at least one item, as size - 1 wraps around on an empty list.
        return _list[std::size(_list) - 1];
    }
    template <class L> static const auto& ExBeforeLastElement(const L& _list)
    {
        // Needs at least two items, for the same unsigned arithmetic.
        return _list[std::size(_list) - 2];
    }
    template <class L> static typename L::value_type ExLastElementSafely(const L* _list)
    {
        // A null or empty list yields a value-initialised item, such as 0 for numbers, so the
        // caller cannot tell it from a stored 0.
        if (_list == nullptr || _list->empty())
            return typename L::value_type{};
        return _list->back();
    }
    template <class L> static typename L::value_type ExLastElementSafely(const L& _list)
    {
        return ExLastElementSafely(&_list);
    }

    // Copies the first item that meets the condition into _result and stops there. Without a
    // match, _result is overwritten with a default value, so an earlier content does not survive.
    template <class L, class T, class P>
    static bool ExTryPickFirstWithCondition(const L& _list, T& _result, P _condition)
    {
        for (const auto& item : _list)
        {
            if (_condition(item))
            {
                _result = item;
                return true;
            }
        }
        _result = T{};
        return false;
    }

    // Keeps, in order, the items for which _filter holds; each item is tested once.
    template <class L, class P> static void ExFilter(L& _list, P _filter)
    {
        // Next slot to write, which never runs ahead of i. Keeping the even items of {1, 2, 3, 4}
        // moves 2 to slot 0 and 4 to slot 1, and the last two slots are erased.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < _list.size(); ++i)
        {
            if (_filter(_list[i]))
            {
                // Avoids moving an item onto itself, which could leave it emptied.
                if (kept != i)
                    _list[kept] = std::move(_list[i]);
                ++kept;
            }
        }
        _list.erase(_list.begin() + static_cast<std::ptrdiff_t>(kept), _list.end());
    }

    template <class S, class T> static bool ExContains(const S& _list, const T& _item)
    {
        for (const auto& item : _list)
        {
            if (item == _item)
                return true;
        }
        return false;
    }

    template <class S> static int ExCount(const S& _list)
    {
        int count = 0;
        for (auto it = std::begin(_list); it != std::end(_list); ++it)
            ++count;
        return count;
    }
    template <class S, class P> static int ExCount(const S& _list, P _condition)
    {
        int count = 0;
        for (const auto& item : _list)
            count += _condition(item) ? 1 : 0;
        return count;
    }

    template <class A, class B> static bool ExIntersects(const A& _listA, const B& _listB)
    {
        for (const auto& item : _listA)
        {
            // One shared item is enough; if either list is empty the result is false.
            if (std::find(std::begin(_listB), std::end(_listB), item) != std::end(_listB))
                return true;
        }
        return false;
    }

    // Same items as many times over, regardless of order; items are not matched one to one.
    template <class A, class B> static bool ExIsEquivalentTo(const A& _enumerableA, const B& _enumerableB)
    {
        // Membership is tested in both directions and then the totals are compared. {1, 1, 2} and
        // {1, 2, 2} therefore count as equivalent: each item is found on the other side and both
        // totals are 3.
        int countA = 0;
        bool allFound = true;
        for (const auto& a : _enumerableA)
        {
            ++countA;
            if (!ExContains(_enumerableB, a))
                allFound = false;
        }
        // A missing item already settles the answer, so the second walk is skipped.
        if (!allFound)
            return false;
        int countB = 0;
        for (const auto& b : _enumerableB)
        {
            ++countB;
            if (!ExContains(_enumerableA, b))
                allFound = false;
        }
        return allFound && countA == countB;
    }

    // The distinct items of the first list, in order of first occurrence, that every other list holds.
    template <class L, class Lists>
    static void ExFillWithIntersection(L& _listToFill, const Lists& _listsToCheck)
    {
        _listToFill.clear();
        // At least one list is required. The list being filled must not be among those checked, as
        // it has just been cleared.
        const auto& first = *std::begin(_listsToCheck);
        for (const auto& item : first)
        {
            if (std::find(_listToFill.begin(), _listToFill.end(), item) == _listToFill.end())
                _listToFill.push_back(item);
        }
        // Going backwards means an erase shifts only items already checked. For {3, 1, 3, 2} and
        // {2, 3}, the distinct items {3, 1, 2} lose 1 and leave {3, 2}.
        for (std::size_t i = _listToFill.size(); i-- > 0;)
        {
            for (auto other = std::next(std::begin(_listsToCheck)); other != std::end(_listsToCheck); ++other)
            {
                if (std::find(std::begin(*other), std::end(*other), _listToFill[i]) == std::end(*other))
                {
                    _listToFill.erase(_listToFill.begin() + static_cast<std::ptrdiff_t>(i));
                    // After the erase, index i names another item or the end, so the remaining
                    // lists must not be tested with it.
                    break;
                }
            }
        }
    }

    // "[a, b, c]"; multi-line puts each item on its own line after "\r\n".
    template <class S, class F = std::nullptr_t>
    static std::string ExToString(const S& _enumerable, bool _multiLine = false,
                                  std::string_view _splitChar = ",", F _toString = nullptr)
    {
        // Known in advance so that an empty sequence prints as "[]" in multi-line form too,
        // without a leading line break.
        const int count = ExCount(_enumerable);
        std::string text = (_multiLine && count > 0) ? "\r\n" : "";
        const std::string separator = std::string(_splitChar) + (_multiLine ? "\r\n" : " ");
        for (const auto& item : _enumerable)
        {
            text += TextOf(item, _toString);
            text += separator;
        }
        // Each item added a separator, so the last one is cut off: "1, 2, " becomes "1, 2".
        if (!text.empty())
            text.resize(text.size() - std::min(text.size(), separator.size()));
        return "[" + text + "]";
    }
    template <class S, class F = std::nullptr_t>
    static std::string ExToReadableString(const S& _enumerable, bool _multiLine = false,
                                          std::string_view _splitChar = ",", F _toString = nullptr)
    {
        return ExToString(_enumerable, _multiLine, _splitChar, _toString);
    }

    template <class S> static std::string ExJoin(const S& _enumerable, std::string_view _separator = ", ")
    {
        std::string text;
        for (const auto& item : _enumerable)
        {
            text += ItemText(item);
            text += _separator;
        }
        // Removes the separator after the last item; an empty sequence has none to remove.
        if (!text.empty())
            text.resize(text.size() - std::min(text.size(), _separator.size()));
        return text;
    }

    // The texts run together, one line cut per item once the pending text passes _maxLineLength.
    template <class S> static std::string ExConcatenate(const S& _enumerable, int _maxLineLength = 0)
    {
        std::string lines;
        std::string pending;
        for (const auto& item : _enumerable)
        {
            pending += ItemText(item);
            // A limit below 1 turns cutting off. With limit 4, the items "abc", "def" and "gh"
            // give "abcd" at the second item, and the remaining "ef" grows to "efgh", which is not
            // over the limit.
            if (_maxLineLength >= 1 && pending.size() > static_cast<std::size_t>(_maxLineLength))
            {
                if (!lines.empty())
                    lines += '\n';
                lines += pending.substr(0, static_cast<std::size_t>(_maxLineLength));
                pending.erase(0, static_cast<std::size_t>(_maxLineLength));
            }
        }
        // The rest is written without another cut, so a single item of ten bytes with limit 4
        // leaves a last line of six.
        if (!pending.empty())
        {
            if (!lines.empty())
                lines += '\n';
            lines += pending;
        }
        return lines;
    }

  private:
    template <class T, class F> static std::string TextOf(const T& _item, const F& _toString)
    {
        // Without a converter the choice falls at compile time. A converter that tests false, such
        // as an empty std::function, also falls back to ItemText.
        if constexpr (std::is_same_v<F, std::nullptr_t>)
            return ItemText(_item);
        else
            return _toString ? std::string(_toString(_item)) : ItemText(_item);
    }
};

} // namespace Brindell::Collections
