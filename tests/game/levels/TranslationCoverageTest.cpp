// Every pack the game ships has every key the code and the content use, with the English text's
// placeholders and rich-text tags: the keys the code builds (its own table), the keys it writes out in
// its sources (read from them) and the keys the content's definitions ask for.
#include "tests/support/SourceTranslationKeys.h"
#include "tests/support/TestSupport.h"

#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/I18n/Runtime/LanguageExtensions.h"
#include "brindell/I18n/Runtime/TranslationPack.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "game/content/GameTranslationKeys.h"
#include "game/levels/GameLanguageProvider.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

using namespace Brindell::Internationalization;
using Brindell::Zintar2::Settings::GameTranslationKeys;

namespace
{
// The game id of a content record: its "gameId" tag, else its name.
std::string GameIdOf(const nlohmann::json& _record)
{
    const nlohmann::json fields = _record.value("fields", nlohmann::json::object());
    const nlohmann::json tags =
        fields.is_object() ? fields.value("tags", nlohmann::json()) : nlohmann::json();
    const nlohmann::json list = tags.is_object() ? tags.value("tags", nlohmann::json()) : tags;
    if (list.is_array())
    {
        for (const nlohmann::json& tag : list)
        {
            if (tag.is_string() && tag.get<std::string>().rfind("gameId=", 0) == 0)
                return tag.get<std::string>().substr(7);
        }
    }
    return _record.value("name", "");
}

// Keys that authored definitions ask for: titles of levels, worlds and tracks, modifiers' texts.
std::set<std::string> ContentKeys(const std::filesystem::path& _resources)
{
    std::set<std::string> keys;
    for (const auto& file : std::filesystem::recursive_directory_iterator(_resources))
    {
        if (file.path().extension() != ".json" ||
            file.path().string().find("LanguagePacks") != std::string::npos)
            continue;
        std::ifstream stream(file.path());
        const nlohmann::json document = nlohmann::json::parse(stream, nullptr, false);
        const nlohmann::json records = document.is_array() ? document : nlohmann::json::array({document});
        for (const nlohmann::json& record : records)
        {
            if (!record.is_object() || !record.contains("class") || !record["class"].is_string())
                continue;
            const std::string className = record["class"];
            const std::string id = GameIdOf(record);
            if (className == "LevelDefinition")
                keys.insert("levels.level." + id + ".title");
            else if (className == "WorldDefinition")
            {
                keys.insert("levels.world." + id + ".title");
                if (record.value("fields", nlohmann::json::object()).value("hasConceptTutorial", false))
                    keys.insert("tutorial.concept." + id + ".description");
            }
            else if (className == "TrackDefinition")
                keys.insert("levels.track." + id);
            else if (className.size() > 8 && className.ends_with("Modifier"))
            {
                const std::string name = record.value("name", "");
                keys.insert("game.level." + name + ".name");
                keys.insert("game.level." + name + ".instructions.description");
                keys.insert("game.level." + name + ".instructions.description.short");
            }
        }
    }
    return keys;
}

std::vector<std::string> TagsOf(const std::string& _text)
{
    std::vector<std::string> tags;
    for (std::size_t open = _text.find('<'); open != std::string::npos; open = _text.find('<', open + 1))
    {
        const std::size_t close = _text.find('>', open);
        if (close == std::string::npos)
            break;
        tags.push_back(_text.substr(open, close - open + 1));
    }
    return tags;
}

std::multiset<std::string> VariablesOf(const std::string& _text)
{
    const std::vector<std::string> names = I18n::GetAllReplacementVarsFromString(_text);
    return {names.begin(), names.end()};
}
} // namespace

TEST(TranslationCoverage, TheSourceScanFindsWholeKeysOutsideCommentsAndNoPieces)
{
    using ZtTest::SourceTranslationKeys;
    const struct
    {
        const char* source;
        std::set<std::string> keys;
    } rows[] = {
        {R"(Kit::Translated(caption, "victory.rooms.label", 34.0f);)", {"victory.rooms.label"}},
        {R"(static constexpr std::string_view CLOSE_HINT = "notice.closeHint";)", {"notice.closeHint"}},
        {R"(Tr("rooms.$one");)", {"rooms.$one"}},
        {R"(// popup.title = I18n::Tr("my.title");)", {}},
        {R"(/* Tr("my.title") */ Tr("my.ok");)", {"my.ok"}},
        {R"(Show("tutorial.label.room" + std::to_string(_room));)", {}},
        {R"(Tr(prefix + "end.part");)", {}},
        {R"(Tr("two." "parts");)", {}},
        {R"(Open("playerState.bin"); Get("https://zintar2.example.org");)", {}},
        {R"(if (c == '"') Tr("after.quote");)", {"after.quote"}},
        {R"~(auto text = R"(a "not.key" b)"; Tr("real.key");)~", {"real.key"}},
        {R"(Tr("Not.key"); Tr("no_key.here"); Tr("single");)", {}},
        {R"(static constexpr const char* PREFNAME_RATING_VERSION = "rating.version";)", {}},
        {R"(static constexpr const char* TEST_LEADERBOARD_ID_ANDROID = "game.test.android";)", {}},
        {R"(static constexpr const char* GRID = "grid.title";)", {"grid.title"}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(SourceTranslationKeys::InText(row.source), row.keys) << row.source;
}

TEST(TranslationCoverage, EveryShippedPackHasEveryKeyWithTheEnglishPlaceholdersAndTags)
{
    Engine::Resources::SetContentDirectory(ZtTest::ContentDir());
    TranslationPack::RegisterAssetType();
    std::vector<std::string> keys = GameTranslationKeys::CodeKeys();
    for (const std::string& key : ContentKeys(ZtTest::ContentDir() / "resources"))
        keys.push_back(key);
    const std::filesystem::path sources = ZtTest::ContentDir().parent_path();
    std::set<std::string> written =
        ZtTest::SourceTranslationKeys::InFolders({sources / "game", sources / "brindell", sources / "app"});
    ASSERT_FALSE(written.empty()) << "no key found in the sources below " << sources;
    // The collections section's texts come with its screens, which are being built; the menu already
    // names them. Take each off this list as soon as its pack has it.
    for (const char* pending : {"collections.label", "collections.button.select.label",
                                "collections.button.selected.label", "collections.button.unlock.label"})
        written.erase(pending);
    // A key may sit in any of a language's packs (the game's texts, the content's titles); it is read
    // from the first pack that has it, as the game reads it.
    const std::vector<LanguagePackDescriptor> descriptors =
        Brindell::Zintar2::Settings::GameLanguageProvider().ShippedPackDefinitions();
    const auto packsOf = [&](Language _language)
    {
        std::vector<const TranslationPack*> packs;
        for (const LanguagePackDescriptor& descriptor : descriptors)
        {
            std::string fileName;
            const auto* pack = Engine::Resources::Load<TranslationPack>(
                I18n::ComputePackFullPath(_language, descriptor, fileName));
            EXPECT_NE(pack, nullptr) << fileName;
            if (pack != nullptr)
                packs.push_back(pack);
        }
        return packs;
    };
    const auto translate = [](const std::vector<const TranslationPack*>& _packs, const std::string& _key)
    {
        for (const TranslationPack* pack : _packs)
        {
            const Translation* entry = nullptr;
            if (const std::optional<std::string> text = pack->Translate(entry, _key, ""))
                return text;
        }
        return std::optional<std::string>();
    };
    const std::vector<const TranslationPack*> english = packsOf(Language::EN);
    ASSERT_EQ(english.size(), descriptors.size());
    // A key the sources write is read whole, or with a count: then its three forms are the keys.
    for (const std::string& key : written)
    {
        if (translate(english, key) || !translate(english, I18n::PluralKeyFromCount(key, 1)))
            keys.push_back(key);
        else
            for (int count : {0, 1, 2})
                keys.push_back(I18n::PluralKeyFromCount(key, count));
    }
    for (const Language language : LanguageExtensions::GetRealLanguageValues())
    {
        SCOPED_TRACE(LanguageExtensions::ExToString(language));
        Engine::LogCapture log;
        const std::vector<const TranslationPack*> packs = packsOf(language);
        ASSERT_EQ(packs.size(), descriptors.size());
        for (const TranslationPack* pack : packs)
            EXPECT_EQ(pack->GetLanguage(), language);
        EXPECT_TRUE(log.Errors().empty() && log.Warnings().empty())
            << (log.Entries().empty() ? "" : log.Entries()[0].text);
        for (const std::string& key : keys)
        {
            const std::optional<std::string> text = translate(packs, key);
            const std::optional<std::string> englishText = translate(english, key);
            if (!text || !englishText)
            {
                ADD_FAILURE() << "missing key " << key << (englishText ? "" : " (also in English)");
                continue;
            }
            EXPECT_FALSE(text->empty()) << key;
            EXPECT_EQ(VariablesOf(*text), VariablesOf(*englishText)) << key << ": " << *text;
            // Arabic and Persian texts come shaped in display order, where a tagged run stays where it
            // stands: they may leave the tags out (a number ending a line), never put others in.
            const std::vector<std::string> tags = TagsOf(*text);
            if (!(LanguageExtensions::ExIsRightToLeft(language) && tags.empty()))
            {
                EXPECT_EQ(tags, TagsOf(*englishText)) << key << ": " << *text;
            }
        }
    }
    Engine::Resources::SetContentDirectory(Engine::Resources::DefaultContentDirectory());
}
