/*
 * Turns filter texts into trees and checks the result from three sides: the tree itself, dumped by
 * Describe, the text the filter prints for itself, and the error given when a text is refused.
 * TryParse and Parse read texts leniently, as the game does, while FindMistake and
 * TryParseWellFormed hold the same texts to stricter rules. Most tests are tables whose rows are
 * independent of one another. The last ones cover node depths, the nesting limit and leaves built
 * straight from text.
 */
#include "brindell/Collections/Runtime/Tags/TagFilter/TagFilterParser.h"

#include "engine/core/CompositeFormat.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

using namespace Brindell::Collections::Tags;

namespace
{
// A dump of the whole tree: operators as And/Or with "*" when branch weights are ignored, each
// child with its branch weight, leaves with their marks.
std::string Describe(const TagFilter& _filter)
{
    // A node that is not a leaf is cast to an operator without a check, so a new kind of node
    // would need its own branch before that cast.
    if (const auto* leaf = dynamic_cast<const TagFilterLeaf*>(&_filter))
        return leaf->ToString();
    const auto& op = static_cast<const TagFilterOperator&>(_filter);
    std::string text = op.filterOperator == TagFilterOperatorType::And ? "And" : "Or";
    // The weights are still printed behind the "*": "a [3]b" dumps as And*{[-1]a, [3]b}, which
    // shows that the 3 was read although the operator ignores it.
    if (op.dontUseFilterWeights)
        text += "*";
    text += "{";
    bool first = true;
    // Groups and leaves sit in two lists and groups are dumped first, whatever the written order:
    // in "[2]a || (b c)" the group comes out ahead of a.
    for (const auto& group : op.subFiltersGroups)
    {
        text += (first ? "" : ", ") + std::string("[") + Engine::FormatFloat(group.weight) + "]" +
                Describe(*group.filter);
        first = false;
    }
    for (const auto& leaf : op.subFiltersLeaves)
    {
        text += (first ? "" : ", ") + std::string("[") + Engine::FormatFloat(leaf.weight) + "]" +
                leaf.filter->ToString();
        first = false;
    }
    return text + "}";
}

// Both strings are needed because printing loses detail: "a [3]b" prints as "a && b", and the 3
// shows in the tree alone.
struct ParseCase
{
    const char* text;
    const char* tree;     // Describe() of the result
    const char* textForm; // ToString() of the result
};
} // namespace

TEST(TagFilterParsing, EveryAuthoredFormGivesItsTree)
{
    // A weight of -1 marks a child for which none was written, and in these rows one such child is
    // enough to make its operator ignore weights. In "[2]a || (b c)" the 2 is still current at the
    // "(", so the group takes it too; inside the group it is back to -1 for b and c, hence
    // Or{[2]And*{[-1]b, [-1]c}, [2]a}.
    const ParseCase cases[] = {
        {"", "And{}", ""},
        {"type=Local", "type=Local", "type=Local"},
        {"status=ok && !fontManagerSkip", "And*{[-1]status=ok, [-1]!fontManagerSkip}",
         "status=ok && !fontManagerSkip"},
        {"world && !world=Timely", "And*{[-1]world, [-1]!world=Timely}", "world && !world=Timely"},
        {"a b c", "And*{[-1]a, [-1]b, [-1]c}", "a && b && c"},
        // Operators need blanks: the marks set the group's operator and never end a word.
        {"a&&b", "ab", "ab"},
        {"a||b c", "Or*{[-1]ab, [-1]c}", "ab || c"},
        // A "!" anywhere in a word excludes the whole leaf; the last of "#" and "@" wins.
        {"fo!o", "!foo", "!foo"},
        {"!#id", "!#id", "!#id"},
        {"#@x", "@x", "@x"},
        {"@#x", "#x", "#x"},
        {"a=b=c", "a=b=c", "a=b=c"},
        // Groups, and what "(" drops.
        {"(a b)", "And*{[-1]a, [-1]b}", "a && b"},
        {"[3](a b) || c", "Or*{[3]And*{[-1]a, [-1]b}, [-1]c}", "[3](a && b) || c"},
        {"word(a b)", "And*{[-1]a, [-1]b}", "a && b"},
        {"!(a b)", "And*{[-1]a, [-1]b}", "a && b"},
        {"x (a || b)", "And*{[-1]Or*{[-1]a, [-1]b}, [-1]x}", "(a || b) && x"},
        // No precedence: the last operator written rules the group.
        {"a && b || c", "Or*{[-1]a, [-1]b, [-1]c}", "a || b || c"},
        // A weight persists over the following leaves until "(" or another weight.
        {"[2]a || b", "Or{[2]a, [2]b}", "[2]a || [2]b"},
        {"[9]a || [1]b", "Or{[9]a, [1]b}", "[9]a || [1]b"},
        {"[0.5]a || [1.5]b", "Or{[0.5]a, [1.5]b}", "[0.5]a || [1.5]b"},
        {"[2](a) || b", "Or*{[2]And*{[-1]a}, [-1]b}", "[2](a) || b"},
        {"[2](a b) || [1](c d)", "Or{[2]And*{[-1]a, [-1]b}, [1]And*{[-1]c, [-1]d}}",
         "[2](a && b) || [1](c && d)"},
        {"[2]a || (b c)", "Or{[2]And*{[-1]b, [-1]c}, [2]a}", "[2](b && c) || [2]a"},
        {"a [3]b", "And*{[-1]a, [3]b}", "a && b"},
        {"[3", "And{}", ""},
        {"[3]", "And{}", ""},
        {"a]b", "a]b", "a]b"},
        // ")" may close the root when nothing needs it afterwards; unclosed groups stay open.
        {"a)", "a", "a"},
        {"(a b", "And*{[-1]a, [-1]b}", "a && b"},
        {"((a", "a", "a"},
        {"a\tb", "a\tb", "a\tb"},
    };
    for (const auto& c : cases)
    {
        std::string error;
        const auto filter = TagFilterParser::TryParse(c.text, error);
        // This stops the test at the first refused text, because the lines below dereference the
        // filter.
        ASSERT_TRUE(filter) << c.text << ": " << error;
        EXPECT_EQ(Describe(*filter), c.tree) << c.text;
        // The printed form is normalised, not the source text: "a b c" comes back as "a && b &&
        // c".
        EXPECT_EQ(filter->ToString(), c.textForm) << c.text;
    }
}

TEST(TagFilterParsing, TextsThatCannotParseSayWhereAndWhy)
{
    // Rows hold fragments, so the wording around them may change. Positions count from 1, and a
    // word is reported where it ends: in "a) b c" the b is character 4 and the error says 5. A ")"
    // that closes the root is accepted by itself; the refusal comes with whatever follows and
    // needs an open group.
    const std::pair<const char*, const char*> cases[] = {
        {"[x] a", "the weight \"[x]\" is not a number at character 1"},
        {"[] a", "the weight \"[]\" is not a number"},
        {"[inf] a", "is not a number"},
        {"a) b", "closed every group, then a word followed"},
        {"a))", "unbalanced \")\" at character 3"},
        {") (a)", "then \"(\" opened one"},
        {") && a", "then an operator followed"},
        {"a) b c", "then a word followed at character 5"},
    };
    for (const auto& [text, fragment] : cases)
    {
        std::string error;
        EXPECT_FALSE(TagFilterParser::TryParse(text, error)) << text;
        EXPECT_NE(error.find(fragment), std::string::npos) << text << " -> " << error;
    }
    // Parse takes no error string, so its reason goes to the log, and the capture has to exist
    // before the call.
    Engine::LogCapture log;
    EXPECT_FALSE(TagFilterParser::Parse("a))"));
    ASSERT_EQ(log.Errors().size(), 1u);
    // rfind with a start position of 0 can match at index 0 alone, which makes this a test of how
    // the message begins.
    EXPECT_EQ(log.Errors()[0].rfind("TagFilterParser.Parse: unbalanced", 0), 0u);
}

// The game reads these as they come; a checker refuses them, saying where.
TEST(TagFilterParsing, ACheckerFindsTheMistakesOfTextsThatParse)
{
    // An operator with nothing before it is reported at its first character ("( && a)" gives 3).
    // One with nothing after it is reported at the ")" that follows, or at the last character of
    // the text: "(a ||) b" gives 6 and "a &&" gives 4.
    const std::pair<const char*, const char*> mistakes[] = {
        {"((((", "a \"(\" never closed at character 4"},
        {"(a b", "a \"(\" never closed"},
        {"a)", "a \")\" with no group open at character 2"},
        {"a &&", "an operator with nothing after it at character 4"},
        {"(a ||) b", "an operator with nothing after it at character 6"},
        {"|| a", "an operator with nothing before it at character 1"},
        {"( && a)", "an operator with nothing before it at character 3"},
        {"[-1]a", "a negative weight at character 1"},
        {"a || [-0.5]b", "a negative weight at character 6"},
    };
    for (const auto& [text, fragment] : mistakes)
    {
        EXPECT_NE(TagFilterParser::FindMistake(text).find(fragment), std::string::npos)
            << text << " -> " << TagFilterParser::FindMistake(text);
        std::string error;
        EXPECT_FALSE(TagFilterParser::TryParseWellFormed(text, error)) << text;
        EXPECT_NE(error.find(fragment), std::string::npos) << text << " -> " << error;
        // The lenient reader must keep accepting what the strict one refuses, so a new strict rule
        // belongs in FindMistake and not in TryParse.
        EXPECT_TRUE(TagFilterParser::TryParse(text, error)) << text << ": the game still reads it";
    }
    // These must pass the strict check. "a||b c" does although its bars sit inside a word, and so
    // does "[0]", since 0 is not negative. An empty string from FindMistake means that nothing was
    // found.
    for (const char* text : {"", "type=Local", "status=ok && !fontManagerSkip", "[3](a b) || c", "a||b c",
                             "x (a || b)", "[0](a) || [2]b", "!#id && @f", "a]b"})
    {
        EXPECT_EQ(TagFilterParser::FindMistake(text), "") << text;
        std::string error;
        EXPECT_TRUE(TagFilterParser::TryParseWellFormed(text, error)) << text << ": " << error;
    }
    std::string error;
    // This text breaks both sets of rules, as "a)" alone is already a mistake. Finding the
    // parser's wording in the error shows that parsing is tried before the stricter check.
    EXPECT_FALSE(TagFilterParser::TryParseWellFormed("a) b", error));
    EXPECT_NE(error.find("closed every group"), std::string::npos) << "the parser's own refusal comes first";
}

TEST(TagFilterParsing, DepthsCountFromTheRootAndDeepNestingIsRefused)
{
    std::string error;
    const auto group = TagFilterParser::TryParse("(a b)", error);
    // The brackets of "(a b)" add no level: the group is itself the root at depth 1 and its leaves
    // are at 2. A text of one word has its leaf as the root, at depth 1.
    EXPECT_EQ(group->depth, 1);
    const auto& op = static_cast<const TagFilterOperator&>(*group);
    EXPECT_EQ(op.subFiltersLeaves[0].filter->depth, 2);
    EXPECT_EQ(TagFilterParser::TryParse("type=Local", error)->depth, 1);

    // This gives exactly the permitted number of "(", left unclosed, which TryParse accepts. One
    // more must be refused, so the limit is inclusive.
    const std::string deepest(TagFilterParser::MAX_GROUP_DEPTH, '(');
    EXPECT_TRUE(TagFilterParser::TryParse(deepest + "a", error));
    EXPECT_FALSE(TagFilterParser::TryParse(deepest + "(a", error));
    EXPECT_NE(error.find("nested deeper than"), std::string::npos);
}

TEST(TagFilterParsing, LeavesConvertFromTextWithTheirMarks)
{
    // The marks are taken off the text and kept as properties of the leaf, leaving "level1" as the
    // tag. ToString puts them back, with "!" ahead of "#".
    const auto excludedId = TagFilterLeaf::FromText("!#level1");
    EXPECT_TRUE(excludedId->IsExcluded());
    EXPECT_EQ(excludedId->Type(), TagFilterLeafType::DefinitionId);
    EXPECT_EQ(excludedId->GetTag().Value(), "level1");
    EXPECT_EQ(excludedId->ToString(), "!#level1");
    const auto named = TagFilterLeaf::FromText("@daily");
    EXPECT_EQ(named->Type(), TagFilterLeafType::FilterId);
    EXPECT_FALSE(named->IsExcluded());
    EXPECT_EQ(TagFilterLeaf::FromText("plain")->ToString(), "plain");
}
