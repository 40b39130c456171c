/*
 * Covers text clean-up, counting, rich text checks and enumeration lookup, then folding and
 * printing of a dictionary. The cases fix what happens to empty, absent and malformed text, and
 * the dictionary ones use an InsertionOrderedMap so that the printed order is predictable.
 */
#include "brindell/Collections/Runtime/Extensions/DictionaryExtensions.h"
#include "brindell/Collections/Runtime/Extensions/StringExtensions.h"
#include "brindell/Collections/Runtime/InsertionOrderedMap.h"

#include <gtest/gtest.h>

using Brindell::Collections::DictionaryExtensions;
using Brindell::Collections::InsertionOrderedMap;
using Brindell::Collections::StringExtensions;

namespace
{
enum class Shade
{
    Light,
    Dark,
};
} // namespace
ZT_ENUM_NAMES(Shade, {Shade::Light, "Light"}, {Shade::Dark, "Dark"});

TEST(StringExtensions, ComparisonKeysAndReplacements)
{
    EXPECT_EQ(StringExtensions::ExStandardize("  Hello World \t"), "hello world");
    EXPECT_EQ(StringExtensions::ExStandardize(""), "");
    // The whole replacement is written once for each character that is not a space, so "ab" with
    // "<>" gives "<><>". A tab is replaced like a letter, which leaves just the space of "a\tb c"
    // when the replacement is empty.
    EXPECT_EQ(StringExtensions::ExReplaceAll("ab c", "*"), "** *");
    EXPECT_EQ(StringExtensions::ExReplaceAll("ab c", "<>"), "<><> <>");
    EXPECT_EQ(StringExtensions::ExReplaceAll("a\tb c", ""), " ");
    EXPECT_EQ(StringExtensions::ExReplaceAll("   ", "x"), "   ");
    EXPECT_EQ(StringExtensions::ExRemoveDiacritics("été à Noël"), "ete a Noel");
    // The cut is made at the line feed alone, so the carriage return of a Windows line ending
    // stays.
    EXPECT_EQ(StringExtensions::ExGetFirstLine("one\r\ntwo"), "one\r");
    EXPECT_EQ(StringExtensions::ExGetFirstLine("whole"), "whole");
    EXPECT_EQ(StringExtensions::ExGetFirstLine("\nnext"), "");
}

TEST(StringExtensions, CountsAreNonOverlapping)
{
    // The search resumes after each match: "aa" is found at 0 and 2, not at 1. An empty or absent
    // pattern counts as 0.
    EXPECT_EQ(StringExtensions::ExCountAllIterationsOf("aaaa", "aa"), 2);
    EXPECT_EQ(StringExtensions::ExCountAllIterationsOf("aaaa", ""), 0);
    EXPECT_EQ(StringExtensions::ExCountAllIterationsOf("aaaa", std::nullopt), 0);
    EXPECT_EQ(StringExtensions::ExCountAllIterationsOf("", "a"), 0);
    EXPECT_EQ(StringExtensions::ExCountAllIterationsOf("<b>x</b><i>", "<"), 3);
    EXPECT_EQ(StringExtensions::ExCountAllIterationsOf("Aa", "a"), 1);
}

TEST(StringExtensions, RichTextAndPlaceholders)
{
    // Empty brackets and empty braces hold no name and are left in the text.
    EXPECT_EQ(StringExtensions::ExStripRichTextTags("<b>bold</b> <>"), "bold <>");
    EXPECT_EQ(StringExtensions::ExStripI18nReplacementVariables("{{count}} left {{}}"), " left {{}}");
    // Opening and closing tags are not compared by name, so <b> closed by </i> passes. The sprite
    // and br tags need no closing tag, and a lone angle bracket makes the text invalid.
    const std::pair<const char*, bool> cases[] = {
        {"<b>word</b>", true},         {"<b>word", false},      {"a < b", false},
        {"<sprite=3> gem", true},      {"one<br>two<br/>three<br />", true},
        {"<b>mixed</i>", true},        {"plain", true},         {"a > b", false},
    };
    for (const auto& [text, valid] : cases)
        EXPECT_EQ(StringExtensions::ExIsValidRichText(text), valid) << text;
    // The pattern may match anywhere in the text, not just from its start.
    EXPECT_TRUE(StringExtensions::ExMatches("level12", "\\d+$"));
    EXPECT_FALSE(StringExtensions::ExMatches("LEVEL", "level"));
    EXPECT_TRUE(StringExtensions::ExMatches("LEVEL", "level", StringExtensions::IgnoreCase));
}

TEST(StringExtensions, EnumerationMembersByNameIgnoringCase)
{
    EXPECT_EQ(StringExtensions::ToEnum<Shade>("dARK"), Shade::Dark);
    EXPECT_EQ(StringExtensions::ToEnum<Shade>("Dusk"), std::nullopt);
    EXPECT_EQ(StringExtensions::ToEnum<Shade>(std::nullopt), std::nullopt);
}

TEST(DictionaryExtensions, FoldAndPrintInTheDictionarysOrder)
{
    InsertionOrderedMap<std::string, int> map;
    map.insert_or_assign("b", 2);
    map.insert_or_assign("a", 1);
    // Each entry, the last included, ends with a comma, a space and a line break.
    EXPECT_EQ(DictionaryExtensions::ExToReadableString(map), "[b]: 2, \n[a]: 1, \n");
    const auto add = [](const auto& _pair, int _running) { return _running + _pair.second; };
    EXPECT_EQ(DictionaryExtensions::ExReduce(map, add, 10), 13);
    EXPECT_EQ(DictionaryExtensions::ExReduce(InsertionOrderedMap<std::string, int>{}, add, 10), 10);
    EXPECT_EQ(DictionaryExtensions::ExToReadableString(InsertionOrderedMap<std::string, int>{}), "");
}
