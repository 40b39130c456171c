/*
 * Checks how a tag's text is split into an id and an optional value, how tags are compared and how
 * a TagList searches and prints them. There are two comparisons: Matches ignores case and has a
 * direction, from pattern to candidate, while == is exact and goes with the hash.
 */
#include "brindell/Collections/Runtime/Tags/TagList.h"

#include <gtest/gtest.h>

using Brindell::Collections::Tags::Tag;
using Brindell::Collections::Tags::TagList;

struct TagSplitCase
{
    const char* text;
    const char* id;
    const char* value;
};

TEST(Tags, SplitAtTheFirstEqualSignOnly)
{
    const TagSplitCase cases[] = {
        {"status=ok", "status", "ok"},
        {"rootFont", "rootFont", ""},
        {"a=b=c", "a", "b=c"},
        {"gameId=", "gameId", ""},
        {"=x", "", "x"},
        {"", "", ""},
    };
    for (const auto& c : cases)
    {
        const Tag tag(c.text);
        EXPECT_EQ(tag.Id(), c.id) << c.text;
        EXPECT_EQ(tag.SpecifiedValue(), c.value) << c.text;
        // Splitting leaves the text as it was given, even with a "=" at the end.
        EXPECT_EQ(tag.Value(), c.text);
    }
    // An empty value counts as no value at all.
    EXPECT_FALSE(Tag("gameId=").HasSpecifiedValue());
}

TEST(Tags, ATrailingEqualSignIsDroppedWhenStored)
{
    Tag tag("gameId=");
    // The trailing "=" goes at this call and not in the constructor, so the comparison with ==
    // below depends on it.
    tag.OnBeforeSerialize();
    EXPECT_EQ(tag.Value(), "gameId");
    EXPECT_TRUE(tag == Tag("gameId"));
    EXPECT_TRUE(Tag("gameId").Matches(Tag("gameId=")));
}

struct MatchCase
{
    const char* pattern;
    const char* other;
    bool matches;
};

TEST(Tags, MatchingIgnoresCaseAndAcceptsAnyValueWhenThePatternHasNone)
{
    // The direction matters: "gameId" accepts "gameId=ClassicTrack", but not the other way round.
    // An empty pattern is no wildcard; it accepts an empty id, as in "=v", and refuses "a".
    const MatchCase cases[] = {
        {"world", "World", true},
        {"world", "world=Timely", true},
        {"gameId=ClassicTrack", "GAMEID=classictrack", true},
        {"gameId=ClassicTrack", "gameId", false},
        {"gameId=ClassicTrack", "gameId=Other", false},
        {"gameId", "gameId=ClassicTrack", true},
        {"world", "worlds", false},
        {"", "", true},
        {"", "=v", true},
        {"", "a", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Tag(c.pattern).Matches(Tag(c.other)), c.matches) << c.pattern << " ~ " << c.other;
}

TEST(Tags, EqualityIsCaseSensitiveAndTheHashCoversOnlyTheId)
{
    EXPECT_FALSE(Tag("World") == Tag("world"));
    EXPECT_TRUE(Tag("World").Matches(Tag("world")) && Tag("world").Matches(Tag("World")));
    EXPECT_FALSE(Tag("a=1") == Tag("a=2"));
    // Equal tags must hash alike, but the reverse is not required: these two share a hash and ==
    // tells them apart.
    EXPECT_EQ(std::hash<Tag>{}(Tag("a=1")), std::hash<Tag>{}(Tag("a=2")));
    EXPECT_TRUE(Tag("a=1") == Tag("a=1"));
}

TEST(TagLists, JoinPrintAndSearchKeepTheAuthoredOrder)
{
    const TagList empty;
    EXPECT_EQ(empty.Join(" && "), "");
    EXPECT_EQ(empty.ToString(), " []");
    // With nothing to compare, the answer is false even for the empty tag, which would match
    // another empty tag.
    EXPECT_FALSE(empty.HasMatchingTag(Tag("")));
    EXPECT_EQ(empty.Count(), 0);

    const TagList list(std::vector<std::string>{"b", "a=1", "c"});
    EXPECT_EQ(list.Join(" && "), "b && a=1 && c");
    EXPECT_EQ(list.ToString(), " [b, a=1, c]");
    // The argument is the pattern, so "A" finds "a=1" while "a=2" does not.
    EXPECT_TRUE(list.HasMatchingTag(Tag("A")));
    EXPECT_FALSE(list.HasMatchingTag(Tag("a=2")));
    std::vector<std::string> walked;
    for (const Tag& tag : list)
        walked.push_back(tag.Value());
    EXPECT_EQ(walked, (std::vector<std::string>{"b", "a=1", "c"}));
    EXPECT_EQ(TagList(std::vector<std::string>{"x"}).Join(" && "), "x");
}
