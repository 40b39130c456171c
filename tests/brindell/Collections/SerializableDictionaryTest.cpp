#include "brindell/Collections/Runtime/SerializableDictionary.h"
#include "brindell/Collections/Runtime/SerializableUnion.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

using Brindell::Collections::SerializableDictionary;
using Brindell::Collections::SerializableUnion;
using Brindell::Collections::SerializableUnionType;

namespace
{
std::string Order(const SerializableDictionary<std::string, int>& _dictionary)
{
    std::string text;
    for (const auto& [key, value] : _dictionary)
        text += key + "=" + std::to_string(value) + " ";
    return text;
}
} // namespace

TEST(SerializableDictionaries, ALoadKeepsFirstPlacesAndLastValuesAndTheStoreWritesThemBack)
{
    SerializableDictionary<std::string, int> dictionary;
    dictionary.serializedKeys = {"b", "a", "b"};
    dictionary.serializedValues = {1, 2, 3};
    Engine::LogCapture log;
    dictionary.OnAfterDeserialize("test asset");
    EXPECT_EQ(Order(dictionary), "b=3 a=2 ");
    EXPECT_TRUE(log.Contains("key \"b\" is stored again at position 2 in test asset"));
    dictionary.OnBeforeSerialize();
    EXPECT_EQ(dictionary.serializedKeys, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(dictionary.serializedValues, (std::vector<int>{3, 2}));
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
        EXPECT_FALSE(dictionary.Add("a", 2));
        EXPECT_EQ(log.Errors().size(), 1u);
    }
    dictionary["b"] = 2;
    dictionary["a"] = 5;
    EXPECT_EQ(Order(dictionary), "a=5 b=2 ");
    EXPECT_TRUE(dictionary.Contains({"a", 5}));
    EXPECT_FALSE(dictionary.Contains({"a", 1}));
    EXPECT_TRUE(dictionary.ContainsValue(2));
    EXPECT_FALSE(dictionary.Remove(std::pair<const std::string, int>{"b", 9}));
    EXPECT_TRUE(dictionary.Remove(std::pair<const std::string, int>{"b", 2}));
    int value = -1;
    EXPECT_FALSE(dictionary.TryGetValue("b", value));
    EXPECT_EQ(value, 0);
    dictionary["c"] = 3;
    dictionary.Remove("a");
    dictionary["d"] = 4; // takes the place of the latest removal
    EXPECT_EQ(Order(dictionary), "d=4 c=3 ");
    EXPECT_EQ(dictionary.Keys(), (std::vector<std::string>{"d", "c"}));
}

TEST(SerializableUnions, ReadAsTheirOwnKindOnlyAndIgnoreOtherWrites)
{
    SerializableUnion five(5);
    EXPECT_EQ(five.Type(), SerializableUnionType::Int);
    EXPECT_EQ(five.IntValue(), 5);
    EXPECT_EQ(five.FloatValue(), 0.0f);
    five.SetStringValue("x");
    EXPECT_EQ(five, SerializableUnion(5));

    const SerializableUnion text = std::string("true");
    EXPECT_EQ(text.Type(), SerializableUnionType::String);
    EXPECT_FALSE(text.BoolValue());
    EXPECT_EQ(static_cast<std::string>(text), "true");
    const SerializableUnion half = 0.5f;
    EXPECT_EQ(static_cast<float>(half), 0.5f);
    EXPECT_EQ(SerializableUnion(true).BoolValue(), true);
    EXPECT_NE(SerializableUnion(1), SerializableUnion(1.0f));
}
