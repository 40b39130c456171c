// The content check holds every language pack to the glossary of the game's words.
#include "tests/support/TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

using ZtTest::RunTool;

namespace
{
// Changes the first occurrence only. When the text is not there, the ASSERT leaves this helper
// before the file is written, but the calling test goes on, so its later expectations fail as
// well.
void Replace(const std::filesystem::path& _file, const std::string& _from, const std::string& _to)
{
    std::string text = ZtTest::ReadFile(_file);
    const std::size_t at = text.find(_from);
    ASSERT_NE(at, std::string::npos) << _from << " in " << _file;
    text.replace(at, _from.size(), _to);
    ZtTest::WriteFile(_file, text);
}
} // namespace

// A rival word for a thing, a text that names a thing without its word, a glossary word that holds another
// thing's word, a digit of another system and a character named as a rank are each refused with the pack,
// the key and the words.
TEST(GlossaryCheck, RefusesAPackThatCallsTheGamesThingsByOtherWords)
{
    const ZtTest::TempDir copy;
    std::filesystem::copy(ZtTest::ContentDir(), copy.Path(), std::filesystem::copy_options::recursive);
    const std::filesystem::path packs = copy.Path() / "resources" / "LanguagePacks";
    // One changed word gives two of the expected lines: the text now uses a rival word for track,
    // and it no longer holds the track's own word.
    Replace(packs / "FR-Results_TranslationPack.json", "du parcours Défi", "de la piste Défi");
    Replace(packs / "JA-Results_TranslationPack.json", "\"このレベルのギミック\"",
            "\"このレベルの特別ルール\"");
    // All three digits change, and the expected message names the first of them, ۵.
    Replace(packs / "FA-Services_TranslationPack.json", "\"500 الماس", "\"۵۰۰ الماس");
    // After this the rank's title and the scout character's name are the same German word, which
    // is what the last expected line reports.
    Replace(packs / "DE-Content_TranslationPack.json", "\"Späher\"", "\"Pfadfinder\"");
    const std::filesystem::path glossaryFile = copy.Path() / "tools" / "glossary.json";
    nlohmann::json glossary = nlohmann::json::parse(ZtTest::ReadFile(glossaryFile));
    // The new word for twist, 特殊规则, ends in 规则, the word for rule, so the glossary itself breaks a
    // rule here and the message names the glossary file, not a pack.
    glossary["languages"]["ZH"]["twist"] = {{"word", "特殊规则"}, {"forms", {"特殊规则"}}};
    // The Norwegian packs stay in the copy while their glossary entry goes, so the check meets a
    // language it has no words for.
    glossary["languages"].erase("NO");
    ZtTest::WriteFile(glossaryFile, glossary.dump());

    const auto result = RunTool({"content", "--check", "--seeds", "0", "--content", copy.Path().string()});
    EXPECT_EQ(result.exitCode, 1);
    // Each line is looked for on its own, so the order of the findings and any further ones do not
    // matter. The closing newline pins the end of each message, so a longer text would not match.
    for (const std::string& line : {
             std::string("FR-Results_TranslationPack: unlock.description.challenge.text: FR writes \"piste\" "
                         "where its word for track is \"parcours\"\n"),
             std::string("FR-Results_TranslationPack: unlock.description.challenge.text: FR names the track "
                         "without its word \"parcours\"\n"),
             std::string(
                 "JA-Results_TranslationPack: twistsTutorial.title: JA names the twist without its word "
                 "\"ギミック\"\n"),
             std::string(
                 "JA-Results_TranslationPack: twistsTutorial.title: JA writes \"特別ルール\" where its "
                 "word for twist is \"ギミック\"\n"),
             std::string(
                 "tools/glossary.json: ZH: the word for twist, \"特殊规则\", holds the word for rule, "
                 "\"规则\"\n"),
             std::string(
                 "FA-Services_TranslationPack: achievement.Diamonds_500.description: FA writes the digit "
                 "۵, its numbers are written in latin digits\n"),
             std::string("NO-Collections_TranslationPack: the glossary has no words for the language NO\n"),
             std::string(
                 "DE-Content_TranslationPack: ranks.Pathfinder.title: DE gives the name \"Pfadfinder\" to "
                 "collections.collection.Character.CharacterScout too\n"),
         })
        EXPECT_NE(result.out.find(line), std::string::npos) << line << "\nin\n" << result.out;
    // The summary count is printed even though the check has failed.
    EXPECT_NE(result.out.find("glossary languages 23"), std::string::npos) << result.out;
}
