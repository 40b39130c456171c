// Every pack the game ships has every key the code and the content use, with the English text's
// placeholders and rich-text tags.
#include "tests/support/TestSupport.h"

#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/I18n/Runtime/LanguageExtensions.h"
#include "brindell/I18n/Runtime/TranslationPack.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "game/levels/GameLanguageProvider.h"
#include "game/levels/GameTranslationKeys.h"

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

TEST(TranslationCoverage, EveryShippedPackHasEveryKeyWithTheEnglishPlaceholdersAndTags)
{
    Engine::Resources::SetContentDirectory(ZtTest::ContentDir());
    TranslationPack::RegisterAssetType();
    std::vector<std::string> keys = GameTranslationKeys::CodeKeys();
    for (const std::string& key : ContentKeys(ZtTest::ContentDir() / "resources"))
        keys.push_back(key);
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
            EXPECT_EQ(TagsOf(*text), TagsOf(*englishText)) << key << ": " << *text;
        }
    }
    Engine::Resources::SetContentDirectory(Engine::Resources::DefaultContentDirectory());
}
