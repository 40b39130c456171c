/*
 * Checks that fixing Arabic text for display keeps rich-text tags around the words they enclosed.
 * The tagged result is stripped of its tags and compared with the fixed plain line, which tests
 * word order, and the raw result is searched for the tags themselves, which tests nesting and
 * stray brackets.
 */
#include "brindell/I18n/Runtime/ArabicFixer.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

using Brindell::Internationalization::ArabicFixer;

namespace
{
// The pattern stops at the first '>', so neighbouring tags are removed one by one and the text
// between them survives.
std::string WithoutTags(const std::string& _text)
{
    return std::regex_replace(_text, std::regex("<[^>]*>"), "");
}
} // namespace

TEST(ArabicFixer, TaggedWordsTakeTheSamePlaceInTheLineAsWithoutTheirTags)
{
    struct Case
    {
        const char* tagged;
        const char* plain;
    };
    const Case cases[] = {
        {"اسحب إلى <b>أعلى</b> للبدء!", "اسحب إلى أعلى للبدء!"},
        {"الغرف المتبقية: <color=#141414><b>2</b></color>", "الغرف المتبقية: 2"},
        {"<color=#FF0000>أحمر</color> لا", "أحمر لا"},
        {"الغرف <b>2</b> المتبقية\nسطر <b>ثان</b>", "الغرف 2 المتبقية\nسطر ثان"},
    };
    for (const Case& row : cases)
    {
        // Both calls get the same second argument, so a difference between the results can come
        // just from the tags.
        const std::string fixed = ArabicFixer::FixAndPreserveHTML(row.tagged, false);
        EXPECT_EQ(WithoutTags(fixed), ArabicFixer::Fix(row.plain, false)) << row.tagged;
    }
}

TEST(ArabicFixer, EveryTagPairStillEnclosesItsText)
{
    const std::string fixed =
        ArabicFixer::FixAndPreserveHTML("الغرف: <color=#141414><b>2</b></color>", false);
    // The digit reads the same in either direction, so the whole nested fragment must appear as it
    // was written, with opening tags still before closing ones.
    EXPECT_NE(fixed.find("<color=#141414><b>2</b></color>"), std::string::npos) << fixed;
    // A '<' that never closes is text (mirrored as right-to-left text mirrors it), and a lone closing tag
    // stays.
    EXPECT_NE(ArabicFixer::FixAndPreserveHTML("أ < ب", false).find_first_of("<>"), std::string::npos);
    EXPECT_NE(ArabicFixer::FixAndPreserveHTML("أ</b> ب", false).find("</b>"), std::string::npos);
}
