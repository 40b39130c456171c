/*
 * Checks what a parsed filter does with items: the weights it gives them, whether it matches one
 * item or one tag, which item it draws and which ones it appends to a list. Weigh parses a text
 * and runs Filter, which yields one weight per item in item order, and the expected numbers are
 * shares of 1. Leaves marked "@" are resolved through a lookup shared by the whole process;
 * NamedFilters installs it and removes it again, so it has to be alive while such a filter is
 * used.
 */
#include "TaggedItem.h"

#include "brindell/Collections/Runtime/Tags/TagFilter/TagFilterParser.h"
#include "brindell/Maths/Runtime/Random/SeededRandomizer.h"
#include "engine/core/Log.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <memory>

using namespace Brindell::Collections::Tags;
using Brindell::Maths::Randomization::SeededRandomizer;
using ZtTest::TaggedItem;

namespace
{
// Texts given here must parse. ASSERT cannot be used in a function that returns a value, so a
// refusal is recorded as a failure and the null filter still goes to the caller.
std::unique_ptr<TagFilter> ParseOrFail(const std::string& _text)
{
    std::string error;
    auto filter = TagFilterParser::TryParse(_text, error);
    EXPECT_TRUE(filter) << _text << ": " << error;
    return filter;
}

std::vector<float> Weigh(const std::string& _filter, const std::vector<TaggedItem>& _items)
{
    auto filter = ParseOrFail(_filter);
    std::vector<float> weights;
    filter->Filter(_items, &weights);
    // ItemsWeight is state the node uses while it weighs. It must be null again afterwards, as the
    // same filter can be weighed many times with other items. The root alone is looked at here.
    EXPECT_EQ(filter->ItemsWeight, nullptr) << "a node kept its scratch list";
    return weights;
}

// Named filters for "@" leaves, parsed from texts and looked up by id.
class NamedFilters
{
  public:
    explicit NamedFilters(std::map<std::string, std::string> _texts)
    {
        // The texts are parsed before the lookup is installed, so an "@" id is resolved when the
        // filter is used and not when it is parsed. That is what lets two named filters refer to
        // each other in either order.
        for (const auto& [id, text] : _texts)
            m_filters[id] = ParseOrFail(text);
        // The lambda keeps a pointer to this object, which therefore has to stay at its address
        // while the lookup is installed.
        TagFilterLeaf::SetNamedFilterLookup(
            [this](const std::string& _id) -> TagFilter*
            {
                auto found = m_filters.find(_id);
                // An unknown id gives null, which the "@missing" case relies on.
                return found == m_filters.end() ? nullptr : found->second.get();
            });
    }
    // The body runs before the members are destroyed, so the lookup is gone before the filters it
    // points to. It resets to null and not to an earlier lookup, so two of these objects must not
    // overlap.
    ~NamedFilters() { TagFilterLeaf::SetNamedFilterLookup(nullptr); }

  private:
    std::map<std::string, std::unique_ptr<TagFilter>> m_filters;
};

// Always draws the same point of the range, as a fraction of its length.
struct FixedDraw
{
    float fraction;
    // A fraction of 1 returns _max itself, the end of the range that the strict draw has to cope
    // with.
    float Range(float _min, float _max) { return _min + (_max - _min) * fraction; }
};

struct WeighCase
{
    const char* filter;
    std::vector<TaggedItem> items;
    std::vector<float> weights;
};

const std::vector<TaggedItem> ABC = {{"i0", {"a"}}, {"i1", {"b"}}, {"i2", {"c"}}};
} // namespace

TEST(TagFilterWeighing, EachFormWeighsItemsAsTheLanguageSays)
{
    // In "[9]a || [1]b" with x tagged a and b and y tagged a, the 0.9 of a is halved and the 0.1
    // of b goes to x: 0.45 + 0.1 = 0.55 against 0.45. In "x ([9]a || [1]b)" item q has a but not
    // x; it is left out before the Or shares, so p gets the full 0.9 and not 0.45.
    const std::vector<WeighCase> cases = {
        // A leaf shares 1 among the items it accepts.
        {"a", {{"x", {"a"}}, {"y", {"b"}}, {"z", {"A=1"}}}, {0.5f, 0.0f, 0.5f}},
        {"!a", {{"x", {"a"}}, {"y", {"b"}}, {"z", {}}}, {0.0f, 0.5f, 0.5f}},
        {"!a", {{"x", {"b"}}, {"y", {"b"}, false}}, {1.0f, 0.0f}},
        {"#x", {{"x", {}}, {"y", {}}, {"X", {}}}, {1.0f, 0.0f, 0.0f}},
        {"!#x", {{"x", {}}, {"y", {}}, {"z", {}, false}}, {0.0f, 1.0f, 0.0f}},
        // An empty filter keeps every enabled item with its own weight factor.
        {"", {{"x", {"weight=3"}}, {"y", {"Weight=1"}}, {"z", {"weight=5"}, false}}, {0.75f, 0.25f, 0.0f}},
        {"", {{"x", {"weight=9", "weight=1"}}, {"y", {"weight"}}, {"z", {"weight=abc"}}}, {0.5f, 0.5f, 0.0f}},
        // Any other filter ignores those factors.
        {"w", {{"x", {"w", "weight=3"}}, {"y", {"w", "weight=1"}}}, {0.5f, 0.5f}},
        // Ors add branch shares; without weights every accepted item weighs the same.
        {"[9]a || [1]b", {{"x", {"a"}}, {"y", {"b"}}}, {0.9f, 0.1f}},
        {"[9]a || [1]b", {{"x", {"a", "b"}}, {"y", {"a"}}}, {0.55f, 0.45f}},
        {"a || b", {{"x", {"a", "b"}}, {"y", {"b"}}, {"z", {"c"}}}, {0.5f, 0.5f, 0.0f}},
        {"[0]a || [1]b", {{"x", {"a"}}, {"y", {"b"}}}, {0.0f, 1.0f}},
        // An And keeps what every child accepts; an Or below it shares among what the And can keep.
        {"a && b", {{"x", {"a", "b"}}, {"y", {"a"}}, {"z", {"b"}}}, {1.0f, 0.0f, 0.0f}},
        {"x ([9]a || [1]b)", {{"p", {"x", "a"}}, {"q", {"a"}}, {"r", {"x", "b"}}}, {0.9f, 0.0f, 0.1f}},
        {"[3](a) || [1](b)", {{"p", {"a"}}, {"q", {"b"}}}, {0.75f, 0.25f}},
        {"nothing", ABC, {0.0f, 0.0f, 0.0f}},
    };
    for (const auto& c : cases)
    {
        const std::vector<float> weights = Weigh(c.filter, c.items);
        // The sizes must agree before the loop indexes both vectors.
        ASSERT_EQ(weights.size(), c.weights.size()) << c.filter;
        for (std::size_t i = 0; i < weights.size(); ++i)
            EXPECT_NEAR(weights[i], c.weights[i], 1e-6f) << c.filter << " item " << i;
    }
}

TEST(TagFilterWeighing, AnOrWhoseBranchWeightsAddUpToZeroAcceptsNothing)
{
    // The branch weights add up to 0, and 0 / 0 is NaN in float arithmetic. Such weights are a
    // possible result of Filter, so code that reads them must allow for NaN; IsMatching answers
    // false and Pick gives null.
    const std::vector<float> weights = Weigh("[0]a || [0]b", ABC);
    EXPECT_TRUE(std::isnan(weights[0]) && std::isnan(weights[1]));
    EXPECT_FALSE(ParseOrFail("[0]a || [0]b")->IsMatching(ABC[0]));
    EXPECT_EQ(ParseOrFail("[0]a || [0]b")->Pick(ABC, SeededRandomizer(1)), nullptr);
}

TEST(TagFilterWeighing, NamedFiltersStandForTheirLeavesAndExclusionDoesNotApplyToThem)
{
    NamedFilters named({{"ab", "a || b"}, {"onlyA", "@ab && !b"}});
    // The exact comparison of floats works because 0, 0.5 and 1 have exact binary forms.
    const std::vector<float> expected = {0.5f, 0.5f, 0.0f};
    EXPECT_EQ(Weigh("@ab", ABC), expected);
    EXPECT_EQ(Weigh("!@ab", ABC), expected);
    // The same filter object is used twice side by side here. That is not a cycle, so it must be
    // neither refused nor counted double.
    EXPECT_EQ(Weigh("@ab && @ab", ABC), expected);
    EXPECT_EQ(Weigh("@onlyA", ABC), (std::vector<float>{1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(Weigh("@ab && !a", ABC), (std::vector<float>{0.0f, 1.0f, 0.0f}));
}

TEST(TagFilterWeighing, MissingAndSelfReferringNamedFiltersAreLoggedAndAcceptNothing)
{
    // "self" is a cycle of one step and "ping" and "pong" one of two. Weighing has to notice the
    // return to a filter already in progress, or it would recurse without end.
    NamedFilters named({{"self", "@self"}, {"ping", "a || @pong"}, {"pong", "b && @ping"}});
    const std::pair<const char*, const char*> cases[] = {
        {"@missing", "unable to find filter with id \"missing\""},
        {"@self", "filter \"@self\" refers to itself"},
        {"@ping", "filter \"@ping\" refers to itself"},
        {"c || @pong", "refers to itself"},
    };
    for (const auto& [text, message] : cases)
    {
        // A new capture for each row keeps the message of one row from satisfying the next.
        Engine::LogCapture log;
        const std::vector<float> weights = Weigh(text, ABC);
        EXPECT_EQ(weights.size(), ABC.size()) << text;
        EXPECT_TRUE(log.Contains(message)) << text;
        // No filter here names the tag "zzz", so a true could come only from a broken reference
        // that accepts instead of refusing.
        EXPECT_FALSE(ParseOrFail(text)->IsMatching(Tag("zzz"))) << text;
    }
    // What the cycle leaves out still weighs: "a" survives in "ping" although "pong" cannot be weighed.
    Engine::LogCapture log;
    EXPECT_EQ(Weigh("@ping", ABC), (std::vector<float>{1.0f, 0.0f, 0.0f}));
}

TEST(TagFilterWeighing, DisabledItemsNeverMatch)
{
    const TaggedItem disabled("d", {"a"}, false);
    // "!b" and "!#x" accept by absence and "" has no condition, so these would let the disabled
    // item through if the flag were not tested separately.
    for (const char* text : {"", "a", "!b", "!#x", "a || b"})
        EXPECT_FALSE(ParseOrFail(text)->IsMatching(disabled)) << text;
    EXPECT_TRUE(ParseOrFail("")->IsMatching(TaggedItem("e", {})));
}

TEST(TagFilterWeighing, SingleTagTestsFollowTheOperators)
{
    NamedFilters named(std::map<std::string, std::string>{{"n", "x || y"}});
    // One tag is tested by itself, so "a && b" fails on "a" while "!b" passes. "#a" is true as
    // well: with no item at hand, the leaf compares its text with the tag.
    const std::pair<const char*, bool> cases[] = {
        {"a && b", false}, {"a || b", true}, {"", true},    {"!a", false},
        {"!b", true},      {"#a", true},     {"@n", false}, {"(x) || a", true},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ParseOrFail(text)->IsMatching(Tag("a")), expected) << text;
    EXPECT_TRUE(ParseOrFail("@n")->IsMatching(Tag("y")));
    // An Or without children accepts, just as the empty And of "" does. Looping over the children
    // and answering false at the end would break this.
    TagFilterOperator emptyOr(TagFilterOperatorType::Or);
    EXPECT_TRUE(emptyOr.IsMatching(Tag("a")));
}

TEST(TagFilterPicking, TheSameRandomizerDrawsTheSameItemAndIsNotAdvanced)
{
    const std::vector<TaggedItem> items = {{"x", {"weight=3"}}, {"y", {"weight=1"}}, {"z", {}, false}};
    auto filter = ParseOrFail("");
    SeededRandomizer randomizer(1234);
    const TaggedItem* first = filter->Pick(items, randomizer);
    EXPECT_EQ(filter->Pick(items, randomizer), first);
    // Pick leaves the caller's randomizer as it was, so calling it again with the same one repeats
    // the draw. Another item takes another seed or a randomizer that has moved on.
    EXPECT_EQ(randomizer.GenerationCount(), 0);

    std::map<std::string, int> draws;
    // One draw from each of 4000 seeds. x should get 3 / (3 + 1) = 0.75 of them; the standard
    // deviation is about 0.007, so the margin of 0.03 is wide.
    for (int seed = 0; seed < 4000; ++seed)
        ++draws[filter->Pick(items, SeededRandomizer(seed))->Id()];
    EXPECT_EQ(draws.count("z"), 0u);
    EXPECT_NEAR(draws["x"] / 4000.0, 0.75, 0.03);
}

TEST(TagFilterPicking, TheDrawIsStrictSoZeroWeightsAndTheTopOfTheRangeDrawNothing)
{
    // The running sums are 0.5, 0.5 and 1, and the pick is the first one strictly above the draw.
    // A draw of 0.5 thus passes over items 0 and 1 and gives 2, while a draw of 1 is below none of
    // them and gives -1.
    const std::vector<float> weights = {0.5f, 0.0f, 0.5f};
    EXPECT_EQ(TagFilter::PickIndexFrom(weights, FixedDraw{0.0f}), 0);
    EXPECT_EQ(TagFilter::PickIndexFrom(weights, FixedDraw{0.5f}), 2);
    EXPECT_EQ(TagFilter::PickIndexFrom(weights, FixedDraw{1.0f}), -1);
    EXPECT_EQ(TagFilter::PickIndexFrom(std::vector<float>{0.0f, 0.0f}, FixedDraw{0.0f}), -1);
    EXPECT_EQ(TagFilter::PickIndexFrom(std::vector<float>{}, FixedDraw{0.0f}), -1);
    EXPECT_EQ(ParseOrFail("nothing")->Pick(ABC, SeededRandomizer(5)), nullptr);
}

namespace
{
class SpecialItem : public TaggedItem
{
  public:
    using TaggedItem::TaggedItem;
};
} // namespace

TEST(TagFilterFilling, AcceptedItemsOfTheListsTypeAreAppendedInOrder)
{
    const TaggedItem plain("p", {"a"});
    const SpecialItem special("s", {"a"});
    const TaggedItem other("o", {"b"});
    const std::vector<const TaggedItem*> items = {&plain, &special, &other};
    auto filter = ParseOrFail("a");

    // The list starts with an item the filter refuses, which shows that filling appends and
    // neither clears nor filters what is already there.
    std::vector<const TaggedItem*> all = {&other};
    filter->FilterAndFill(items, all);
    EXPECT_EQ(all, (std::vector<const TaggedItem*>{&other, &plain, &special}));

    // The filter accepts the plain item too. It is left out because its run-time type does not fit
    // this list, although the source holds both as TaggedItem pointers.
    std::vector<const SpecialItem*> specials;
    filter->FilterAndFill(items, specials);
    EXPECT_EQ(specials, (std::vector<const SpecialItem*>{&special}));
}

TEST(TagFilterWeighing, NormalizedPercentIsTheAcceptedShareOfTheWeights)
{
    std::vector<const ITaggable*> items = {&ABC[0], &ABC[1], &ABC[2]};
    auto filter = ParseOrFail("a || b");
    // The weights run parallel to the items: a and b have 1 + 1 of a total of 4, so 0.5. With a
    // total of 0 the division gives NaN, not 0.
    EXPECT_FLOAT_EQ(TagFilter::GetNormalizedPercent(*filter, std::vector<float>{1.0f, 1.0f, 2.0f}, items),
                    0.5f);
    EXPECT_TRUE(
        std::isnan(TagFilter::GetNormalizedPercent(*filter, std::vector<float>{0.0f, 0.0f, 0.0f}, items)));
}

TEST(TagFilterWeighing, TheExpandedFormIsAnOrOfAndsInPercent)
{
    auto filter = ParseOrFail("x ([3]a || [1]b)");
    auto& op = static_cast<TagFilterOperator&>(*filter);
    // The And is distributed over the Or below it, and the branch weights 3 and 1 become 75 and 25
    // percent. A second call returns the same object, so the result is kept between calls and the
    // test does not delete it.
    TagFilterOperator* developed = op.DevelopFilter();
    EXPECT_EQ(developed->ToString(), "[75](x && a) || [25](x && b)");
    EXPECT_EQ(op.DevelopFilter(), developed);
}
