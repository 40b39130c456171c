/*
 * Follows a dictionary from its two stored lists into a table and back, then checks its everyday
 * operations, its live views and its constructors. Loading reads serializedKeys and
 * serializedValues by matching position, and storing rewrites both from the table. The tests also
 * separate quiet cases from those that log an error, each time with a LogCapture opened
 * beforehand. A last test covers SerializableUnion, which holds one value together with its kind.
 */
#include "brindell/Collections/Runtime/SerializableDictionary.h"
#include "brindell/Collections/Runtime/SerializableUnion.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

using Brindell::Collections::InsertionOrderedMap;
using Brindell::Collections::SerializableDictionary;
using Brindell::Collections::SerializableUnion;
using Brindell::Collections::SerializableUnionType;

namespace
{
template <class TDictionary> std::string Order(const TDictionary& _dictionary)
{
    std::string text;
    for (const auto& [key, value] : _dictionary)
        text += key + "=" + std::to_string(value) + " ";
    return text;
}

// Copies a view's items into a vector, so that contents and order can be compared in one step.
template <class TView> std::vector<typename TView::Iterator::value_type> Items(const TView& _view)
{
    return {_view.begin(), _view.end()};
}

// Keys that differ only in case are one key.
struct CaseBlind
{
    static std::string Lower(std::string _text)
    {
        // The character is taken as unsigned because std::tolower is undefined for negative
        // values, which a plain char can hold.
        std::transform(_text.begin(), _text.end(), _text.begin(),
                       [](unsigned char _character) { return static_cast<char>(std::tolower(_character)); });
        return _text;
    }
    // Hashing and equality both go through Lower. Keys that compare equal must also hash equally,
    // or "Key" and "KEY" could miss each other in the table.
    std::size_t operator()(const std::string& _key) const { return std::hash<std::string>{}(Lower(_key)); }
    bool operator()(const std::string& _first, const std::string& _second) const
    {
        return Lower(_first) == Lower(_second);
    }
};
using Plain = SerializableDictionary<std::string, int>;
using Blind = SerializableDictionary<std::string, int, CaseBlind>;
} // namespace

TEST(SerializableDictionaries, ALoadKeepsFirstPlacesAndLastValuesAndTheStoreWritesThemBack)
{
    SerializableDictionary<std::string, int> dictionary;
    // The repeated "b" keeps its first place but takes its last value, so three stored pairs load
    // as b=3, a=2.
    dictionary.serializedKeys = {"b", "a", "b"};
    dictionary.serializedValues = {1, 2, 3};
    Engine::LogCapture log;
    dictionary.OnAfterDeserialize("test asset");
    EXPECT_EQ(Order(dictionary), "b=3 a=2 ");
    EXPECT_TRUE(log.Entries().empty()) << "a key stored again is not a fault";
    // Storing replaces the old lists, which shrink from three items to two.
    dictionary.OnBeforeSerialize();
    EXPECT_EQ(dictionary.serializedKeys, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(dictionary.serializedValues, (std::vector<int>{3, 2}));
    // Loading again starts from an empty table, so nothing is doubled.
    dictionary.OnAfterDeserialize();
    EXPECT_EQ(Order(dictionary), "b=3 a=2 ");
}

TEST(SerializableDictionaries, EmptyShortAndMissingListsLoadSafely)
{
    Engine::LogCapture log;
    SerializableDictionary<std::string, int> empty;
    empty.OnAfterDeserialize();
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_TRUE(log.Entries().empty());

    // Only "x" has a value at its position; "y" and "z" are left out with one error each. The same
    // capture covers the empty load above, which has to stay silent for the count to be 2.
    SerializableDictionary<std::string, int> shortValues;
    shortValues.serializedKeys = {"x", "y", "z"};
    shortValues.serializedValues = {1};
    shortValues.OnAfterDeserialize("db");
    EXPECT_EQ(Order(shortValues), "x=1 ");
    EXPECT_EQ(log.Errors().size(), 2u) << "one message per key without a value";
}

TEST(SerializableDictionaries, BehavesAsADictionary)
{
    SerializableDictionary<std::string, int> dictionary;
    EXPECT_TRUE(dictionary.Add("a", 1));
    {
        Engine::LogCapture log;
        // Add refuses a key already present and logs an error, whereas the index operator below
        // replaces the value quietly.
        EXPECT_FALSE(dictionary.Add("a", 2));
        EXPECT_EQ(log.Errors().size(), 1u);
    }
    dictionary["b"] = 2;
    dictionary["a"] = 5;
    EXPECT_EQ(Order(dictionary), "a=5 b=2 ");
    EXPECT_TRUE(dictionary.Contains({"a", 5}));
    EXPECT_FALSE(dictionary.Contains({"a", 1}));
    EXPECT_TRUE(dictionary.ContainsValue(2));
    // Removing by pair needs the value to match too, so "b" with 9 removes nothing.
    EXPECT_FALSE(dictionary.Remove(std::pair<const std::string, int>{"b", 9}));
    EXPECT_TRUE(dictionary.Remove(std::pair<const std::string, int>{"b", 2}));
    int value = -1;
    EXPECT_FALSE(dictionary.TryGetValue("b", value));
    // A failed lookup resets the output to the default, so the earlier -1 does not survive.
    EXPECT_EQ(value, 0);
    // "c" fills the second slot, which "b" left. Removing "a" then frees the first slot for "d",
    // giving the order d, c.
    dictionary["c"] = 3;
    dictionary.Remove("a");
    dictionary["d"] = 4; // takes the place of the latest removal
    EXPECT_EQ(Order(dictionary), "d=4 c=3 ");
    EXPECT_EQ(Items(dictionary.Keys()), (std::vector<std::string>{"d", "c"}));
}

TEST(SerializableDictionaries, KeysAndValuesAreLiveViewsMadeOnce)
{
    Plain dictionary;
    // These references are taken while the dictionary is empty and are never fetched again, so
    // later expectations on them prove that the views follow each change.
    const Plain::KeyCollection& keys = dictionary.Keys();
    const Plain::ValueCollection& values = dictionary.Values();
    EXPECT_EQ(&keys, &dictionary.Keys());
    EXPECT_EQ(&values, &dictionary.Values());
    EXPECT_EQ(keys.Count(), 0);
    dictionary["b"] = 2;
    dictionary["a"] = 1;
    EXPECT_EQ(Items(keys), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(Items(values), (std::vector<int>{2, 1}));
    EXPECT_TRUE(keys.Contains("a"));
    EXPECT_TRUE(values.Contains(2));
    EXPECT_FALSE(values.Contains(3));
    dictionary.Remove("b");
    EXPECT_EQ(Items(keys), (std::vector<std::string>{"a"}));
    EXPECT_EQ(keys.Count(), 1);

    // A copy has views of its own, over its own entries.
    Plain copy = dictionary;
    copy["c"] = 3;
    EXPECT_EQ(Items(copy.Keys()), (std::vector<std::string>{"c", "a"})) << "in the place b left, as in the original";
    EXPECT_EQ(Items(keys), (std::vector<std::string>{"a"}));
    // Views are compared by their items in order, not by identity, so the two become equal once
    // "c" is removed from the copy.
    EXPECT_FALSE(copy.Keys() == keys);
    copy.Remove("c");
    EXPECT_TRUE(copy.Keys() == keys) << "the same keys in the same order";
    dictionary = copy;
    EXPECT_EQ(&keys, &dictionary.Keys()) << "an assignment keeps the views";
}

TEST(SerializableDictionaries, EachConstructorMakesTheTableItNames)
{
    InsertionOrderedMap<std::string, int> source;
    source.insert_or_assign("B", 1);
    source.insert_or_assign("a", 2);
    source.insert_or_assign("b", 3);

    EXPECT_EQ(Plain().Count(), 0);
    EXPECT_EQ(Order(Plain(source)), "B=1 a=2 b=3 ") << "a copy keeps the order";
    // The number is an initial size, not a count of entries.
    Plain sized(64);
    sized["z"] = 1;
    EXPECT_EQ(Order(sized), "z=1 ");

    Blind blind{CaseBlind{}};
    blind["Key"] = 1;
    blind["KEY"] = 2;
    // The second write changes the value but keeps the key as first spelled.
    EXPECT_EQ(Order(blind), "Key=2 ");
    Blind sizedBlind(64, CaseBlind{});
    EXPECT_TRUE(sizedBlind.Add("x", 1));
    {
        Engine::LogCapture log;
        EXPECT_FALSE(sizedBlind.Add("X", 2));
        EXPECT_EQ(log.Errors().size(), 1u);
    }
    Engine::LogCapture log;
    // Under the case-blind comparison "b" repeats "B" and is refused with an error, so the first
    // value, 1, stays. Loading from stored lists differs: there the last value wins, without a
    // message.
    const Blind copiedBlind(source, CaseBlind{});
    EXPECT_EQ(Order(copiedBlind), "B=1 a=2 ") << "of the keys it calls equal the first stays";
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(copiedBlind.ContainsKey("A"));
}

TEST(SerializableUnions, ReadAsTheirOwnKindOnlyAndIgnoreOtherWrites)
{
    SerializableUnion five(5);
    EXPECT_EQ(five.Type(), SerializableUnionType::Int);
    EXPECT_EQ(five.IntValue(), 5);
    // Reading as another kind gives that kind's default and does not convert, so 5 is not read as
    // 5.0.
    EXPECT_EQ(five.FloatValue(), 0.0f);
    // A write of another kind is dropped and changes neither the kind nor the value.
    five.SetStringValue("x");
    EXPECT_EQ(five, SerializableUnion(5));

    const SerializableUnion text = std::string("true");
    EXPECT_EQ(text.Type(), SerializableUnionType::String);
    // The text "true" is not parsed into a boolean.
    EXPECT_FALSE(text.BoolValue());
    EXPECT_EQ(static_cast<std::string>(text), "true");
    const SerializableUnion half = 0.5f;
    EXPECT_EQ(static_cast<float>(half), 0.5f);
    EXPECT_EQ(SerializableUnion(true).BoolValue(), true);
    // The kind takes part in equality, so 1 and 1.0 differ.
    EXPECT_NE(SerializableUnion(1), SerializableUnion(1.0f));
}
