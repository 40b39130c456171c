/*
 * Checks the settings, achievements and notifications against each other and adds a problem to the
 * report for what does not hold, going on to the next entry rather than stopping. While it walks
 * the two databases, Run gathers pairs of definition id and translation key in one list.
 * RequireTranslations then takes that list once, after both walks, so that each language's packs
 * are fetched a single time for all the keys. The addresses come last and need nothing but the
 * settings.
 */
#include "game/content/ServicesContentCheck.h"

#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/I18n/Runtime/LanguageExtensions.h"
#include "brindell/I18n/Runtime/RegionRestrictionChecker.h"
#include "brindell/I18n/Runtime/Translation.h"
#include "brindell/I18n/Runtime/TranslationPack.h"
#include "brindell/Social/Runtime/Achievements/AchievementDatabase.h"
#include "brindell/Social/Runtime/Achievements/SocialDatabaseTypes.h"
#include "engine/core/Log.h"
#include "game/levels/GameLanguageProvider.h"
#include "game/levels/definitions/DatabaseIds.h"
#include "game/levels/definitions/LevelDatabase.h"
#include "game/levels/notifications/LocalNotificationDefinition.h"
#include "game/levels/notifications/NotificationDatabase.h"
#include "game/levels/settings/GlobalSettingsManager.h"

#include <utility>
#include <vector>

namespace Brindell::Zintar2::Content
{
namespace
{
namespace I18nNs = Internationalization;
using Collections::Definitions::GameConfig;

void Problem(ContentReport& _report, const std::string& _definition, const std::string& _message)
{
    _report.problems.push_back({"Configuration", _definition, _message});
}

// Every key's text in every shipped language's packs.
void RequireTranslations(ContentReport& _report,
                         const std::vector<std::pair<std::string, std::string>>& _keys)
{
    const auto descriptors = Settings::GameLanguageProvider().ShippedPackDefinitions();
    for (const I18nNs::Language language : I18nNs::LanguageExtensions::GetRealLanguageValues())
    {
        // A language for which no pack is found leaves this list empty, and every key is then
        // reported as missing in that language.
        std::vector<const I18nNs::TranslationPack*> packs;
        {
            // The capture lives only in this block, around the fetching of packs; it ends before
            // the keys are looked up.
            Engine::LogCapture quiet;
            for (const auto& descriptor : descriptors)
                if (const auto* pack = I18nNs::I18n::GetPack(language, descriptor))
                    packs.push_back(pack);
        }
        for (const auto& [definition, key] : _keys)
        {
            bool found = false;
            const I18nNs::Translation* entry = nullptr;
            // Once one pack has the key, the packs after it are not asked. An entry with empty
            // text counts as missing, and entry is read only after a successful lookup, as it
            // starts out null.
            for (const auto* pack : packs)
                found = found || (pack->TryGetRawTranslation(key, entry) && !entry->Text().empty());
            // One problem per key and language: two keys missing in three languages give six
            // problems.
            if (!found)
                Problem(_report, definition,
                        "no " + I18nNs::LanguageExtensions::ExToString(language) + " translation for " + key);
        }
    }
}

bool LevelGameIdExists(const std::string& _gameId)
{
    const auto* levels =
        GameConfig::GetDatabase<Definitions::LevelDatabase>(Definitions::DatabaseIds::LEVELS);
    // Without a level database no id exists, so Run reports each entry of achievementsByLevel.
    if (levels == nullptr)
        return false;
    // Compares the level's own GameId, not the id it is stored under, and walks the whole database
    // for each question.
    for (const auto& [id, level] : *levels)
        if (level != nullptr && level->GameId() == _gameId)
            return true;
    return false;
}
} // namespace

void ServicesContentCheck::Run(ContentReport& _report)
{
    // Without settings nothing at all is checked or reported here, the translations included.
    const Settings::GlobalSettings* settings = Settings::GlobalSettingsManager::Configuration();
    if (settings == nullptr)
        return;
    std::vector<std::pair<std::string, std::string>> keys;

    const auto* achievements = GameConfig::GetDatabase<Social::AchievementDatabase>(
        std::string(Social::SocialDatabaseTypes::ACHIEVEMENTS));
    if (achievements == nullptr)
        Problem(_report, "",
                "no achievement database " + std::string(Social::SocialDatabaseTypes::ACHIEVEMENTS));
    // The null test must come first: without a database every mapped achievement is reported, on
    // top of the problem above, and IdExists is not called.
    for (const auto& entry : settings->achievements)
        if (achievements == nullptr || !achievements->IdExists(entry.achievementId))
            Problem(_report, entry.achievementId,
                    "the settings map " + Productivity::EnumText(entry.key) +
                        " to an achievement that does not exist");
    for (const auto& entry : settings->achievementsByLevel)
        if (!LevelGameIdExists(entry.levelId))
            Problem(_report, entry.levelId, "achievements are given for a level that does not exist");
    if (achievements != nullptr)
        for (const Social::AchievementDefinition* achievement : achievements->Definitions())
        {
            keys.emplace_back(achievement->Id(), achievement->I18nKey());
            keys.emplace_back(achievement->Id(), achievement->DescriptionI18nKey());
        }

    if (const auto* notifications = GameConfig::GetDatabase<App::NotificationDatabase>(
            std::string(Definitions::DatabaseIds::NOTICATIONS)))
        for (const App::NotificationDefinition* notification : notifications->Definitions())
        {
            // The cast gives null for notifications of another kind, which are passed over: they
            // need no titles or texts here.
            const auto* local = dynamic_cast<const App::LocalNotificationDefinition*>(notification);
            if (local == nullptr)
                continue;
            // No skip after this problem: if only the titles are lacking, the text keys are still
            // gathered and checked for translations.
            if (local->i18nTitleKeys.empty() || local->i18nTextKeys.empty())
                Problem(_report, local->Id(), "a reminder needs at least one title key and one text key");
            for (const std::string& key : local->i18nTitleKeys)
                keys.emplace_back(local->Id(), key);
            for (const std::string& key : local->i18nTextKeys)
                keys.emplace_back(local->Id(), key);
        }
    RequireTranslations(_report, keys);

    for (const auto& [what, address] :
         {std::pair<const char*, std::string>{"regionCheckEeaHost", settings->regionCheckEeaHost},
          {"regionCheckGeolocationHost", settings->regionCheckGeolocationHost},
          {"productWebsite", settings->productWebsite}})
        if (address.rfind("https://", 0) != 0 || !I18nNs::RegionRestrictionChecker::IsAllowedAddress(address))
            Problem(_report, what, "the address \"" + address + "\" is not an https address");
    const std::string& contact = settings->contactAddress;
    // An empty contact fails for want of an '@'. The listed characters would give the value a
    // meaning beyond a bare address: one ending in "?subject=x" is refused for its '?'.
    if (contact.find('@') == std::string::npos || contact.find_first_of(" ?&#/:") != std::string::npos)
        Problem(_report, "contactAddress", "\"" + contact + "\" is not a plain mail address");
}

} // namespace Brindell::Zintar2::Content
