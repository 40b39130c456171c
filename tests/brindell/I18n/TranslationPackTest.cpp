// The key syntax and the text rules of pack entries.
#include "brindell/I18n/Runtime/TranslationPack.h"
#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/I18n/Runtime/TranslationKeyFilter.h"

#include <gtest/gtest.h>

using namespace Brindell::Internationalization;

// A group word is made of letters, and the first unbroken run of such words gives the groups. In
// "menu.play~ios2~mobile" the digit ends the run, so "ios" is the one group and the rest is
// dropped. In "menu.play~123~ios" the run starts after the digits, which stay in the base key.
TEST(TranslationKeys, GroupsAreTheFirstRunOfTildeWords)
{
    struct Row
    {
        const char* key;
        const char* baseKey;
        std::vector<std::string> groups;
    };
    const Row rows[] = {
        {"menu.play", "menu.play", {}},
        {"menu.play~android", "menu.play", {"android"}},
        {"menu.play~ios~Mobile", "menu.play", {"ios", "Mobile"}},
        {"menu.play~123", "menu.play~123", {}},
        {"menu.play~123~ios", "menu.play~123", {"ios"}},
        {"menu.play~ios2~mobile", "menu.play", {"ios"}},
        {"menu~", "menu~", {}},
    };
    for (const Row& row : rows)
    {
        std::string baseKey;
        EXPECT_EQ(TranslationPack::ExtractGroups(row.key, baseKey), row.groups) << row.key;
        EXPECT_EQ(baseKey, row.baseKey);
    }
}

TEST(TranslationKeys, KeyPartsBecomeLowerCamelCase)
{
    struct Row
    {
        const char* text;
        const char* expected;
    };
    // Separators vanish and raise the letter after them, except at the start, where the first
    // letter is lowered. Other letters keep their case, so "ABC" becomes "aBC".
    for (const Row row :
         {Row{"Hello world", "helloWorld"}, Row{"two-words_here", "twoWordsHere"},
          Row{"  Leading and trailing!!", "leadingAndTrailing"}, Row{"", ""}, Row{"ABC", "aBC"}})
        EXPECT_EQ(I18n::SanitizeKeyPart(row.text), row.expected) << row.text;
    // The accented letter takes two bytes in UTF-8, so changing the first byte alone would not do.
    EXPECT_EQ(I18n::UpperCaseFirst("été"), "Été");
    EXPECT_EQ(I18n::LowerCaseFirst(""), "");
}

TEST(TranslationEntries, TextsAreSanitised)
{
    struct Row
    {
        const char* text;
        const char* expected;
    };
    // Carriage returns go, runs of spaces shrink to one, and a space before a line feed is dropped
    // while one after it stays. "a  \r\n b" therefore ends as "a\n b".
    for (const Row row : {Row{"a\r\nb", "a\nb"}, Row{"a    b", "a b"}, Row{"a \nb", "a\nb"},
                          Row{"a\rb", "ab"}, Row{"a  \r\n b", "a\n b"}})
        EXPECT_EQ(Translation::SanitizeText(row.text), row.expected) << row.text;
    const Translation entry("k", "x", false);
    EXPECT_EQ(entry.LastModificationTicks(), 0);
    EXPECT_EQ(entry.HumanlyReadableDate(), "0001-01-01T00:00:00");
    // Ticks are tenths of a microsecond counted from the start of year 1, which is why 0 prints as
    // that date above. The prefix holds for years 2000 to 2099.
    EXPECT_EQ(Translation::SortableDate(Translation::NowTicks()).substr(0, 2), "20");
    // 2000-02-29 12:34:56 UTC, a leap day.
    EXPECT_EQ(Translation::SortableDate(630874244960000000LL), "2000-02-29T12:34:56");
}

TEST(TranslationEntries, PacksAddUpdateAndCopyKeys)
{
    TranslationPack pack;
    EXPECT_TRUE(pack.AddTranslation(Translation("menu.play~android", "Tap", true)));
    EXPECT_TRUE(pack.AddTranslation(Translation("menu.quit", "Quit", true)));
    EXPECT_TRUE(pack.Exists("MENU.PLAY~android"));
    EXPECT_FALSE(pack.Exists("menu.play"));
    // False means that the key existed and its text was replaced, not that the call failed. The
    // look-up below gives the new text.
    EXPECT_FALSE(pack.AddOrUpdateTranslation(Translation("menu.quit", "Leave", true)));
    const Translation* entry = nullptr;
    EXPECT_EQ(pack.Translate(entry, "menu.quit", ""), "Leave");
    ASSERT_TRUE(pack.TryGetRawTranslation("menu.play~android", entry));
    TranslationPack other;
    other.CopyKeyFromPack(&pack);
    EXPECT_EQ(other.GetAllIds().size(), 2u);
    // Copying from null is accepted and does nothing.
    other.CopyKeyFromPack(nullptr);
    TranslationPack imported;
    // The first row holds the keys and the second their texts, column by column. Keys are trimmed,
    // "[newline]" becomes a line feed, and the column with an empty key adds no entry.
    imported.FromCSV({{" a.key ", "b.key", ""}, {"one[newline]two", "three", ""}});
    EXPECT_EQ(imported.Translate(entry, "a.key", ""), "one\ntwo");
    EXPECT_EQ(imported.GetAllIds().size(), 2u);
}

TEST(TranslationKeyFilters, MatchIncludeOrExcludeAndSkipBrokenExpressions)
{
    TranslationKeyFilter filter;
    filter.exclude = true;
    filter.regularExpressions = {{"^token\\.", false}, {"(", false}};
    // The lone parenthesis does not compile as an expression. By default it is skipped and the
    // call succeeds; the stricter call at the end fails and fills in the error.
    EXPECT_TRUE(filter.UpdateMatchingExpressions());
    bool includes = true;
    // The result says whether an expression matched, ignoring case, and the second argument
    // whether the key is let in. As this filter excludes, a match sets it to false and a miss to
    // true.
    EXPECT_TRUE(filter.MatchesKey("TOKEN.red", includes));
    EXPECT_FALSE(includes);
    EXPECT_FALSE(filter.MatchesKey("menu.play", includes));
    EXPECT_TRUE(includes);
    std::string error;
    EXPECT_FALSE(filter.UpdateMatchingExpressions(true, &error));
    EXPECT_FALSE(error.empty());
}
