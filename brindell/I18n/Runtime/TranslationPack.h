// One language's translated texts, loaded as the resource
// "LanguagePacks/<LANGUAGE>-<suffix>_TranslationPack". Entries are found by group and base key, ignoring
// letter case; "RAW" indexes every full key.
#pragma once

#include "brindell/I18n/Runtime/Language.h"
#include "brindell/I18n/Runtime/Translation.h"
#include "engine/assets/Asset.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Brindell::Internationalization
{

class TranslationPack : public Engine::Asset
{
  public:
    static constexpr std::string_view RAW_GROUP_ID = "RAW";
    static constexpr std::string_view DEFAULT_GROUP_ID = "";
    // Longer texts than any screen of the game shows are refused when a pack is read (logged with the
    // pack and the key, and left out): laying out megabytes of text would stall every frame that shows it.
    static constexpr std::size_t MAX_TEXT_CHARACTERS = 10000;
    // The characters of a UTF-8 text (its bytes that start one).
    static std::size_t CharacterCount(std::string_view _text);

    TranslationPack();

    Language GetLanguage() const { return language; }
    void SetLanguage(Language _language) { language = _language; }
    Language MasterLanguage() const { return masterLanguage; }
    bool HasMasterLanguage() const
    {
        return masterLanguage != Language::UNKNOWN && masterLanguage != language;
    }
    const std::vector<std::unique_ptr<Translation>>& Translations() const { return m_translations; }

    // The text of map[group][key], with its entry; none when the group or the key is absent.
    std::optional<std::string> Translate(const Translation*& _entry, std::string_view _key,
                                         std::string_view _group) const;
    bool Exists(std::string_view _key) const;
    bool TryGetRawTranslation(std::string_view _key, const Translation*& _entry) const;
    // The group names of a key in order (none when it has none) and its base key.
    static std::vector<std::string> ExtractGroups(std::string_view _key, std::string& _baseKey);

    // Keys compare without regard to letter case: the form they are indexed under.
    static std::string FoldKey(std::string_view _key);

    std::unordered_set<std::string> GetAllIds() const;
    bool AddTranslation(const Translation& _entry);
    bool AddOrUpdateTranslation(const Translation& _entry);
    void CopyKeyFromPack(const TranslationPack* _pack);
    void FromCSV(const std::vector<std::vector<std::string>>& _grid);

    void Transfer(Engine::AssetFields& _fields);
    void OnAfterDeserialize() override;
    void OnBeforeSerialize() override;

    // Makes the class known to the asset store (once is enough).
    static void RegisterAssetType();

  private:
    using KeyMap = std::unordered_map<std::string, const Translation*>;

    void RebuildMap();
    void AddToMap(const Translation& _entry);
    // Reports entries a player would see broken: no key, a placeholder left open, a plural missing a form.
    void ReportBrokenEntries() const;

    Language language = Language::UNKNOWN;
    Language masterLanguage = Language::EN;
    std::vector<Translation> serializedTranslations;
    std::vector<std::unique_ptr<Translation>> m_translations;
    std::unordered_map<std::string, KeyMap> m_translationMap;
};

} // namespace Brindell::Internationalization
