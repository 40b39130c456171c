/*
 * Checks that an assertion returns whether its condition held and, on failure, logs one error with
 * the formatted message and does not stop the program. LogCapture collects what is logged during
 * its lifetime, so it is created ahead of the checks and read after them. The cases cover
 * formatting, NaN, integers, collections, optional texts and run-time types.
 */
#include "brindell/Debug/Runtime-Assertions/Assert.h"

#include "engine/core/Log.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <vector>

using Brindell::DebugTools::Assert;
using Engine::LogCapture;

TEST(Assert, FailedCheckLogsExactlyTheFormattedMessage)
{
    LogCapture log;
    // The final 5 fills "{0}". The compared values do not enter the message by themselves, so the
    // 7 appears nowhere.
    EXPECT_FALSE(Assert::IsStrictlyLesserThan(7, 5, "Definition index must be strictly lesser than {0}", 5));
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Definition index must be strictly lesser than 5"}));
    // Without this the error from above would still be there when the passing check is tested for
    // silence.
    log.Clear();
    EXPECT_TRUE(Assert::IsStrictlyLesserThan(3, 5, "Definition index must be strictly lesser than {0}", 5));
    EXPECT_TRUE(log.Entries().empty());
}

TEST(Assert, AbsentParametersFormatAsEmptyText)
{
    LogCapture log;
    int instance = 1;
    // The placeholder has no argument and becomes empty, which leaves the blank at the end of the
    // expected text. In the next check the surplus arguments are dropped.
    EXPECT_FALSE(Assert::IsNull(&instance, "Can't have multiple instances of {0}"));
    EXPECT_FALSE(Assert::IsTrue(false, "message alone", 1, "two"));
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Can't have multiple instances of ", "message alone"}));
}

TEST(Assert, FloatChecksFailOnlyOnTheOppositeComparison)
{
    LogCapture log;
    // A check fails when the opposite comparison is true. "nan <= 1" is false, so "strictly
    // greater" holds, and so do the other orderings; "nan != nan" is true, so IsEqualTo fails.
    // These ordering checks therefore do not catch a NaN.
    const float nan = std::nanf("");
    EXPECT_TRUE(Assert::IsStrictlyGreaterThan(nan, 1.0f, "gt"));
    EXPECT_TRUE(Assert::IsGreaterThanOrEqualTo(nan, 1.0f, "ge"));
    EXPECT_TRUE(Assert::IsStrictlyLesserThan(nan, 1.0f, "lt"));
    EXPECT_TRUE(Assert::IsLesserThanOrEqualTo(nan, 1.0f, "le"));
    EXPECT_TRUE(Assert::IsNotEqualTo(nan, nan, "ne"));
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_FALSE(Assert::IsEqualTo(nan, nan, "eq"));
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"eq"}));
}

struct IntCheck
{
    // The signature selects the int overload of each check. A function pointer carries no default
    // arguments, so the six message parameters have to be passed as {} in the call.
    bool (*check)(int, int, std::string_view, const Brindell::DebugTools::AssertArg&,
                  const Brindell::DebugTools::AssertArg&, const Brindell::DebugTools::AssertArg&,
                  const Brindell::DebugTools::AssertArg&, const Brindell::DebugTools::AssertArg&,
                  const Brindell::DebugTools::AssertArg&);
    int value;
    int expected;
    bool holds;
};

TEST(Assert, IntegerChecksAgreeWithTheirComparisons)
{
    const std::vector<IntCheck> cases = {
        {&Assert::IsEqualTo, 2, 2, true},
        {&Assert::IsEqualTo, 2, 3, false},
        {&Assert::IsNotEqualTo, 2, 3, true},
        {&Assert::IsStrictlyGreaterThan, 3, 3, false},
        {&Assert::IsGreaterThanOrEqualTo, 3, 3, true},
        {&Assert::IsStrictlyLesserThan, 2, 3, true},
        {&Assert::IsLesserThanOrEqualTo, 4, 3, false},
    };
    for (const IntCheck& row : cases)
    {
        LogCapture log;
        EXPECT_EQ(row.check(row.value, row.expected, "failed", {}, {}, {}, {}, {}, {}), row.holds);
        EXPECT_EQ(log.Entries().size(), row.holds ? 0u : 1u);
    }
}

TEST(Assert, CollectionsAndTexts)
{
    LogCapture log;
    const std::vector<int> empty;
    const std::vector<int> items{1, 2, 3};
    const std::set<int> set{4};
    // Both limits are inclusive: a count of 0 is at least 0 and at most 0.
    EXPECT_TRUE(Assert::ContainsAtLeast(0, empty, "x"));
    EXPECT_TRUE(Assert::ContainsAtMost(0, empty, "x"));
    EXPECT_TRUE(Assert::IsEmpty(empty, "x"));
    EXPECT_TRUE(Assert::IsNotEmpty(items, "x"));
    EXPECT_TRUE(Assert::Contains(2, items, "x"));
    EXPECT_TRUE(Assert::Contains(4, set, "x"));
    EXPECT_TRUE(Assert::DoesNotContain(5, set, "x"));
    EXPECT_TRUE(log.Entries().empty());

    // An absent text and an empty one are different for IsEqualTo, while two absent ones are
    // equal.
    EXPECT_FALSE(Assert::IsEqualTo(std::optional<std::string_view>(), std::optional<std::string_view>(""), "text"));
    EXPECT_TRUE(Assert::IsEqualTo(std::optional<std::string_view>(), std::optional<std::string_view>(), "text"));
    // The cast picks the overload for texts, as a bare nullptr has no text type of its own.
    EXPECT_TRUE(Assert::IsNullOrEmpty(static_cast<const char*>(nullptr), "text"));
    EXPECT_FALSE(Assert::IsNotNullAndNotEmpty("", "empty"));
    // The two errors are those of the IsEqualTo and IsNotNullAndNotEmpty calls that returned
    // false.
    EXPECT_EQ(log.Errors().size(), 2u);
}

struct Base
{
    // The virtual function makes the type polymorphic, which a run-time type check through a Base
    // pointer needs.
    virtual ~Base() = default;
};
struct Derived : Base
{
};

TEST(Assert, InstanceChecksFollowTheRuntimeType)
{
    LogCapture log;
    Derived derived;
    Base base;
    // The pointer's static type is Base, so the check below can succeed only by looking at the
    // object itself.
    const Base* asBase = &derived;
    EXPECT_TRUE(Assert::IsInstanceOf<Derived>(asBase, "x"));
    EXPECT_TRUE(Assert::IsNotInstanceOf<Derived>(static_cast<const Base*>(&base), "x"));
    auto shared = std::make_shared<int>(1);
    EXPECT_TRUE(Assert::IsNotNull(shared, "x"));
    EXPECT_TRUE(log.Entries().empty());
}
