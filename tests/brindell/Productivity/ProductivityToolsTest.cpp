/*
 * Exercises a cancellable completion callback, the cached texts of enum values and two registries
 * of types, one ordered by module and one that finds fields through base types. The counter and
 * both registries are static state shared by the whole process, so the checks compare differences
 * or filter by name instead of expecting an empty start.
 */
#include "brindell/Productivity/Runtime/AssemblyTools.h"
#include "brindell/Productivity/Runtime/CancelableOperation.h"
#include "brindell/Productivity/Runtime/Extensions/EnumExtensions.h"
#include "brindell/Productivity/Runtime/Extensions/TypeExtensions.h"

#include <gtest/gtest.h>

using namespace Brindell::Productivity;

namespace
{
enum class Fruit
{
    Apple = 1,
    Pear = 2,
};
enum class Tool
{
    Hammer = 1,
};
} // namespace
ZT_ENUM_NAMES(Fruit, {Fruit::Apple, "Apple"}, {Fruit::Pear, "Pear"});
ZT_ENUM_NAMES(Tool, {Tool::Hammer, "Hammer"});

TEST(CancelableOperations, ACancelledOperationIgnoresItsCompletion)
{
    std::vector<int> answers;
    CancelableOperation<bool, int> pending([&](bool, int _value) { answers.push_back(_value); });
    // Completing does not close the operation: the second call delivers its value too, which is
    // why both 1 and 2 are expected. The cancelled operation below would have added -1.
    pending.OnOperationCompleteCallback(true, 1);
    pending.OnOperationCompleteCallback(true, 2);
    EXPECT_TRUE(pending.IsDone());
    CancelableOperation<> cancelled([&] { answers.push_back(-1); });
    cancelled.Cancel();
    cancelled.OnOperationCompleteCallback();
    EXPECT_FALSE(cancelled.IsDone());
    EXPECT_EQ(answers, (std::vector<int>{1, 2}));
}

TEST(EnumTexts, EachValueIsComputedOnceAndTypesKeepSeparateEntries)
{
    const int before = EnumExtensions::computedCount;
    EXPECT_EQ(EnumExtensions::ExToString(Fruit::Apple), "Apple");
    EXPECT_EQ(EnumExtensions::ExToString(Fruit::Apple), "Apple");
    EXPECT_EQ(EnumExtensions::ExToString(Tool::Hammer), "Hammer");
    EXPECT_EQ(EnumExtensions::ExToString(static_cast<Fruit>(9)), "9");
    // Three texts are computed for four calls: Apple once, its repeat from the cache, then Hammer
    // and the unnamed 9. Apple and Hammer both have the value 1, so a cache keyed by number alone
    // would answer "Apple" for the hammer.
    EXPECT_EQ(EnumExtensions::computedCount - before, 3);
}

namespace
{
struct Base
{
};
struct Derived : Base
{
};
} // namespace

TEST(TypeRegistry, TypesAreVisitedInModuleOrderAndFieldsFoundUpTheChain)
{
    AssemblyTools::Register<Base>("core", "Base");
    AssemblyTools::Register<Fruit>("game", "Fruit");
    AssemblyTools::Register<Derived>("core", "Derived");
    std::vector<std::string> visited;
    // Registration alternated between core, game and core, yet both core types must come before
    // the game type.
    AssemblyTools::ForEachAssemblyType(
        [&](const std::string& _module, const AssemblyType& _type)
        {
            if (_type.name == "Base" || _type.name == "Derived" || _type.name == "Fruit")
                visited.push_back(_module + "." + _type.name);
        });
    EXPECT_EQ(visited, (std::vector<std::string>{"core.Base", "core.Derived", "game.Fruit"}));
    int calls = 0;
    // The comma expression counts the call and then yields false, which ends the visit after the
    // first type.
    AssemblyTools::ForEachAssemblyType([&](const AssemblyType&) { return ++calls, false; });
    EXPECT_EQ(calls, 1);

    TypeExtensions::RegisterType<Base>();
    // Naming Base as the parent gives the lookup its way up: "seed" is registered on Base alone,
    // and the result reports Base as the declaring type.
    TypeExtensions::RegisterType<Derived, Base>();
    TypeExtensions::RegisterField<Base>("seed");
    const auto field = TypeExtensions::ExGetFieldRecursively(typeid(Derived), "seed");
    ASSERT_TRUE(field.has_value());
    EXPECT_EQ(field->declaringType, std::type_index(typeid(Base)));
    EXPECT_FALSE(TypeExtensions::ExGetFieldRecursively(typeid(Derived), "other").has_value());
}
