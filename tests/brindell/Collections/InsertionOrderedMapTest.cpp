/*
 * Checks the order in which entries are walked as keys are replaced, erased and added. Order turns
 * the walk into text, so one comparison covers both positions and values.
 */
#include "brindell/Collections/Runtime/InsertionOrderedMap.h"

#include <gtest/gtest.h>
#include <string>

using Brindell::Collections::InsertionOrderedMap;

namespace
{
std::string Order(const InsertionOrderedMap<std::string, int>& _map)
{
    std::string text;
    for (const auto& [key, value] : _map)
        text += key + "=" + std::to_string(value) + " ";
    return text;
}
} // namespace

TEST(InsertionOrderedMaps, KeysKeepTheirFirstPlaceAndNewcomersTakeTheLatestFreedSlot)
{
    InsertionOrderedMap<std::string, int> map;
    map.insert_or_assign("b", 1);
    map.insert_or_assign("a", 2);
    map.insert_or_assign("b", 3);
    EXPECT_EQ(Order(map), "b=3 a=2 ");

    map.insert_or_assign("c", 4);
    map.insert_or_assign("d", 5);
    // The slots now hold b, a, c, d. Freeing b and then c makes reuse run backwards, and g, with
    // no free slot left, goes to the end.
    map.erase("b");
    map.erase("c");
    map.insert_or_assign("e", 6); // takes c's slot, the latest freed
    map.insert_or_assign("f", 7); // then b's
    map.insert_or_assign("g", 8);
    EXPECT_EQ(Order(map), "f=7 a=2 e=6 d=5 g=8 ");
    EXPECT_EQ(map.size(), 5u);
    // Unlike insert_or_assign, this leaves an existing value alone.
    EXPECT_FALSE(map.try_emplace("a", 9));
    EXPECT_EQ(*map.find("a"), 2);
    map.clear();
    map.insert_or_assign("z", 0);
    EXPECT_EQ(Order(map), "z=0 ");
}
