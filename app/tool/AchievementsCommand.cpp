// "achievements": the achievements as the stores' tooling takes them, with their names and descriptions in
// every language.
#include "ToolCommand.h"

#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/I18n/Runtime/LanguageExtensions.h"
#include "brindell/I18n/Runtime/Translation.h"
#include "brindell/I18n/Runtime/TranslationPack.h"
#include "brindell/Social/Runtime/Achievements/AchievementDatabase.h"
#include "brindell/Social/Runtime/Achievements/SerializableAchievementDatabase.h"
#include "brindell/Social/Runtime/Achievements/SocialDatabaseTypes.h"
#include "engine/assets/Resources.h"
#include "game/levels/GameLanguageProvider.h"
#include "game/levels/definitions/GameContentTypes.h"

namespace Zintar2Tool
{
namespace
{
using namespace Brindell::Internationalization;

// Built during static initialisation, so the command is handed over before main without any call
// naming it. The handler first prepares the content and the languages, then gives From the
// database, the list of locale codes and a lookup callback, and writes the resulting JSON to _out.
// Messages go to _err only, so the JSON can be redirected unmixed.
const ToolRegistration registration{ToolCommand{
    "achievements", "print the achievements as JSON for the stores, named in every language",
    "[--content DIR]",
    [](const ToolArgs& _args, std::ostream& _out, std::ostream& _err)
    {
        // The folder has to be chosen before the database is fetched below; without a value for
        // --content the current folder stays in force.
        if (const std::optional<std::string> content = _args.Value("--content"))
            Engine::Resources::SetContentDirectory(*content);
        Brindell::Zintar2::Definitions::GameContentTypes::RegisterAll();
        Brindell::Zintar2::Settings::GameLanguageProvider::Register();
        const auto* database = Brindell::Collections::Definitions::GameConfig::GetDatabase<
            Brindell::Social::AchievementDatabase>(
            std::string(Brindell::Social::SocialDatabaseTypes::ACHIEVEMENTS));
        if (database == nullptr)
        {
            _err << "achievements: the content has no achievement database\n";
            return 1;
        }
        // The callback receives a locale code as text, while the packs are asked for by Language,
        // hence the map back from code to language. The vector keeps the order of
        // GetRealLanguageValues, which the sorted map would lose.
        std::vector<std::string> locales;
        std::map<std::string, Language> languages;
        for (const Language language : LanguageExtensions::GetRealLanguageValues())
        {
            const std::string locale = LanguageExtensions::ExGetIsoCode(language);
            locales.push_back(locale);
            languages[locale] = language;
        }
        const auto descriptors =
            Brindell::Zintar2::Settings::GameLanguageProvider().ShippedPackDefinitions();
        // Tries the shipped packs in order and returns the first text that is not empty. A missing
        // pack, an unknown key and an empty text all pass on to the next descriptor; nullopt means
        // that none had it. The lambda holds references to locals, so it must not outlive this
        // handler.
        const auto translate = [&](const std::string& _locale,
                                   const std::string& _key) -> std::optional<std::string>
        {
            for (const auto& descriptor : descriptors)
            {
                const Translation* entry = nullptr;
                // The order of the tests matters: the pack is checked before it is used, and entry
                // is read only once the lookup has succeeded.
                if (const auto* pack = I18n::GetPack(languages[_locale], descriptor);
                    pack != nullptr && pack->TryGetRawTranslation(_key, entry) && !entry->Text().empty())
                    return entry->Text();
            }
            return std::nullopt;
        };
        _out << Brindell::Social::SerializableAchievementDatabase::From(*database, locales, translate)
                    .ToJson();
        return 0;
    }}};
} // namespace
} // namespace Zintar2Tool
