/*
 * Pins down how the list helpers treat empty lists, limits, repeated items and separators, down to
 * the exact printed text. Several helpers change the list they are given, and some tests pass one
 * list through a chain of calls, so each expectation there depends on the calls before it. Tables
 * of input and expected output are looped over by value, which lets a helper change its copy while
 * the table stays const.
 */
#include "brindell/Collections/Runtime/Extensions/ListExtensions.h"
#include "brindell/Collections/Runtime/Extensions/CollectionExtensions.h"

#include <gtest/gtest.h>
#include <list>

using Brindell::Collections::CollectionExtensions;
using Brindell::Collections::ListExtensions;

TEST(ListExtensions, SumsAndNormalisingFollowFloatOrder)
{
    EXPECT_EQ(ListExtensions::ExSum(std::vector<float>{}), 0.0f);
    // The second argument limits how many items are summed: 1 + 2 = 3.
    EXPECT_EQ(ListExtensions::ExSum(std::vector<float>{1, 2, 3, 4, 5}, 2), 3.0f);
    // Each item is divided by the sum, so {1, 1, 2} with sum 4 gives {0.25, 0.25, 0.5}. A sum of
    // zero leaves the list as it was, as with {1, -1}, and a negative sum turns the signs: -1 / -2
    // = 0.5.
    const std::pair<std::vector<float>, std::vector<float>> cases[] = {
        {{1, 1, 2}, {0.25f, 0.25f, 0.5f}}, {{0, 0}, {0, 0}}, {{1, -1}, {1, -1}},
        {{-1, -1}, {0.5f, 0.5f}},          {{}, {}},         {{3}, {1}},
    };
    for (auto [list, expected] : cases)
    {
        ListExtensions::ExNormalize(list);
        // Exact comparison works here because every expected quotient has an exact float form.
        EXPECT_EQ(list, expected);
    }
}

TEST(ListExtensions, ReshapingReplacesTheItems)
{
    std::vector<int> list = {3, 4, 5};
    // The old items are not kept up to the new size: {3, 4, 5} becomes two copies of the fill
    // value, and the same list is returned for chaining.
    EXPECT_EQ(&ListExtensions::ExResize(list, 2, 7), &list);
    EXPECT_EQ(list, (std::vector<int>{7, 7}));
    ListExtensions::ExResize(list, 0);
    EXPECT_TRUE(list.empty());
    std::vector<float> mirrored = {9};
    // Only the size of the other collection is used, so its type and item type may differ.
    ListExtensions::ExMirrorSize(mirrored, std::list<int>{1, 2, 3}, 1.0f);
    EXPECT_EQ(mirrored, (std::vector<float>{1, 1, 1}));
    ListExtensions::ExMirrorSize(mirrored, std::list<int>{});
    EXPECT_TRUE(mirrored.empty());

    const std::pair<std::vector<int>, std::vector<int>> reversals[] = {
        {{1, 2, 3}, {3, 2, 1}}, {{1, 2}, {2, 1}}, {{}, {}}};
    for (auto [items, expected] : reversals)
        EXPECT_EQ(ListExtensions::ExReverse(items), expected);

    const std::vector<int> numbers = {1, 2, 3};
    const auto add = [](int _item, int _running) { return _item + _running; };
    // The third argument is the starting value and the fourth the largest number of items to fold.
    // A limit of 99 on three items is harmless (10 + 1 + 2 + 3 = 16), 0 returns the start, and 2
    // gives 0 + 1 + 2 = 3.
    EXPECT_EQ(ListExtensions::ExReduce(numbers, add, 10, 99), 16);
    EXPECT_EQ(ListExtensions::ExReduce(numbers, add, 10, 0), 10);
    EXPECT_EQ(ListExtensions::ExReduce(numbers, add, 0, 2), 3);
}

TEST(ListExtensions, AddingPickingAndFiltering)
{
    std::vector<std::string> ids = {"a"};
    EXPECT_FALSE(ListExtensions::ExAddUnique(ids, std::string("a")));
    EXPECT_TRUE(ListExtensions::ExAddUnique(ids, std::string("A")));
    EXPECT_EQ(ids.size(), 2u);

    std::vector<std::string> run;
    // A new item is compared with the last one only, so "x" is accepted again once "y" stands
    // between.
    EXPECT_TRUE(ListExtensions::ExAddNoConsecutive(run, std::string("x")));
    EXPECT_FALSE(ListExtensions::ExAddNoConsecutive(run, std::string("x")));
    EXPECT_TRUE(ListExtensions::ExAddNoConsecutive(run, std::string("y")));
    EXPECT_TRUE(ListExtensions::ExAddNoConsecutive(run, std::string("x")));
    EXPECT_EQ(run, (std::vector<std::string>{"x", "y", "x"}));
    EXPECT_EQ(ListExtensions::ExLastElement(run), "x");
    EXPECT_EQ(ListExtensions::ExBeforeLastElement(run), "y");

    // With no last element the result is the item type's default, nullptr or 0, and a null list
    // pointer is treated like an empty list.
    EXPECT_EQ(ListExtensions::ExLastElementSafely(std::vector<int*>{}), nullptr);
    EXPECT_EQ(ListExtensions::ExLastElementSafely(std::vector<int>{}), 0);
    EXPECT_EQ(ListExtensions::ExLastElementSafely(static_cast<const std::vector<int>*>(nullptr)), 0);

    const std::vector<int> numbers = {1, 2, 3, 4};
    int found = -1;
    EXPECT_TRUE(ListExtensions::ExTryPickFirstWithCondition(numbers, found, [](int _n) { return _n > 1; }));
    EXPECT_EQ(found, 2);
    EXPECT_FALSE(ListExtensions::ExTryPickFirstWithCondition(numbers, found, [](int _n) { return _n > 9; }));
    // A failed search overwrites the 2 found before with the default value.
    EXPECT_EQ(found, 0);

    std::vector<int> filtered = {1, 3, 2, 5, 7, 4};
    int tests = 0;
    // Items that pass the test are kept in their order. The counter proves that the test runs once
    // per item, which matters when it has side effects.
    ListExtensions::ExFilter(filtered,
                             [&tests](int _n)
                             {
                                 ++tests;
                                 return _n % 2 == 0;
                             });
    EXPECT_EQ(filtered, (std::vector<int>{2, 4}));
    EXPECT_EQ(tests, 6);
    EXPECT_EQ(ListExtensions::ExCount(numbers, [](int _n) { return _n % 2 == 1; }), 2);
    EXPECT_TRUE(CollectionExtensions::ExIsEmpty(std::vector<int>{}));
    EXPECT_TRUE(CollectionExtensions::ExIsNotEmpty(numbers));
}

TEST(ListExtensions, SetLikeComparisonsWithoutOneToOneMatching)
{
    using V = std::vector<char>;
    // The lengths must agree and each value must occur in the other list, but repeats are not
    // paired off: {x, x, y} equals {x, y, y}, while {x, y} fails on length.
    EXPECT_TRUE(ListExtensions::ExIsEquivalentTo(V{'x', 'x', 'y'}, V{'x', 'y', 'y'}));
    EXPECT_FALSE(ListExtensions::ExIsEquivalentTo(V{'x', 'y'}, V{'x', 'y', 'y'}));
    EXPECT_FALSE(ListExtensions::ExIsEquivalentTo(V{'x', 'z'}, V{'x', 'y'}));
    EXPECT_TRUE(ListExtensions::ExIsEquivalentTo(V{}, V{}));
    EXPECT_FALSE(ListExtensions::ExIntersects(V{}, V{'a'}));
    EXPECT_TRUE(ListExtensions::ExIntersects(V{'b', 'a'}, V{'a'}));
    EXPECT_TRUE(ListExtensions::ExContains(std::list<char>{'a', 'b'}, 'b'));

    // The output is cleared first, then takes its order from the first list and holds each common
    // value once. A single list therefore yields its own distinct items.
    std::vector<int> common = {9};
    ListExtensions::ExFillWithIntersection(common, std::vector<std::vector<int>>{{1, 2, 2, 3}, {2, 3, 4}});
    EXPECT_EQ(common, (std::vector<int>{2, 3}));
    ListExtensions::ExFillWithIntersection(common, std::vector<std::vector<int>>{{3, 1}, {1, 3}});
    EXPECT_EQ(common, (std::vector<int>{3, 1}));
    ListExtensions::ExFillWithIntersection(common, std::vector<std::vector<int>>{{5, 5, 6}});
    EXPECT_EQ(common, (std::vector<int>{5, 6}));
}

TEST(ListExtensions, PrintedForms)
{
    const std::vector<std::string> abc = {"a", "b", "c"};
    EXPECT_EQ(ListExtensions::ExToString(abc), "[a, b, c]");
    // The multi-line form breaks after the opening bracket, after each comma and before the
    // closing bracket; an empty list still prints as "[]".
    EXPECT_EQ(ListExtensions::ExToString(abc, true), "[\r\na,\r\nb,\r\nc]");
    EXPECT_EQ(ListExtensions::ExToString(std::vector<std::string>{"a"}, true), "[\r\na]");
    // A space is added after the given separator, which is why " + " leaves two spaces before the
    // next item.
    EXPECT_EQ(ListExtensions::ExToReadableString(abc, false, " + "), "[a +  b +  c]");
    EXPECT_EQ(ListExtensions::ExToString(std::vector<int>{}, true), "[]");
    EXPECT_EQ(ListExtensions::ExToString(std::vector<float>{0.5f, 2.0f}), "[0.5, 2]");
    EXPECT_EQ(ListExtensions::ExToString(std::vector<int>{1, 2}, false, ",",
                                         [](const int& _n)
                                         { return std::string("#").append(std::to_string(_n)); }),
              "[#1, #2]");
    EXPECT_EQ(ListExtensions::ExJoin(std::vector<std::string>{"a", "b"}), "a, b");
    EXPECT_EQ(ListExtensions::ExJoin(std::vector<std::string>{"a"}), "a");
    // Empty strings still count as items, so three of them give two separators.
    EXPECT_EQ(ListExtensions::ExJoin(std::vector<std::string>{"", "", ""}), ", , ");
    EXPECT_EQ(ListExtensions::ExJoin(std::vector<std::string>{}), "");
    // The line length runs on across items: "abc" leaves room for one more character, so "d" ends
    // the first line of four.
    EXPECT_EQ(ListExtensions::ExConcatenate(std::vector<std::string>{"abc", "def", "ghi"}, 4),
              "abcd\nefgh\ni");
    // A single item is broken only once here: three characters fill the first line and the other
    // seven stay together, beyond the limit.
    EXPECT_EQ(ListExtensions::ExConcatenate(std::vector<std::string>{"abcdefghij"}, 3), "abc\ndefghij");
    EXPECT_EQ(ListExtensions::ExConcatenate(std::vector<std::string>{"", ""}, 3), "");
    EXPECT_EQ(ListExtensions::ExConcatenate(std::vector<std::string>{"ab", "cd"}), "abcd");
}

TEST(ListExtensions, AlphabeticalSortComparesStandardizedTexts)
{
    std::vector<std::string> names = {"  Zeta", "alpha", "Émile", "beta "};
    ListExtensions::ExSortAlphabetically(names);
    // Outer spaces, case and accents are ignored for the order, but the items keep their original
    // text. Compared raw, "  Zeta" would come first because of its leading spaces.
    EXPECT_EQ(names, (std::vector<std::string>{"alpha", "beta ", "Émile", "  Zeta"}));
}
