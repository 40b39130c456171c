// Keys are built with the same helpers the game uses to look them up, so a renamed helper shows here.
#include "game/content/GameTranslationKeys.h"

#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/Platforms/Runtime/LowPowerModeSetting.h"
#include "game/app/NoticeScreen.h"
#include "game/app/ServicesTranslationKeys.h"
#include "game/frontend/MenuTranslationKeys.h"
#include "game/frontend/collections/CollectionsTranslationKeys.h"
#include "game/frontend/results/ResultsTranslationKeys.h"
#include "game/levels/TokenExtensions.h"

namespace Brindell::Zintar2::Settings
{

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. CodeKeys derives three keys from each id.
const std::vector<std::string>& GameTranslationKeys::ModifierIds()
{
    static const std::vector<std::string> ids{"accelerating",  "asFarAsPossible", "timeAttack", "marathon",
                                              "superMarathon", "hardening",       "survival",   "omniRule",
                                              "memory",        "reverseControl",  "colorblind", "endless"};
    return ids;
}

const std::vector<std::string>& GameTranslationKeys::TrackIds()
{
    static const std::vector<std::string> ids{"ClassicTrack", "ChallengeTrack", "ExtraTrack", "DailyTrack"};
    return ids;
}

const std::vector<std::string>& GameTranslationKeys::PluralKeys()
{
    static const std::vector<std::string> keys{"game.remainingRooms"};
    return keys;
}

std::vector<std::string> GameTranslationKeys::CodeKeys()
{
    using Levels::Generation::TokenExtensions;
    using Platforms::LowPowerModeSetting;
    std::vector<std::string> keys;
    // Each token's word is a text of its own, so a token added to AllTokens is asked of the packs
    // without a change here.
    for (const auto token : TokenExtensions::AllTokens())
        keys.push_back(TokenExtensions::ExI18nKey(token));
    // Settings are listed by hand: a new value of the enum has to be added here to have its key
    // checked.
    for (const LowPowerModeSetting setting :
         {LowPowerModeSetting::Auto, LowPowerModeSetting::Never, LowPowerModeSetting::Always})
        keys.push_back(Platforms::LowPowerModeSettingExtensions::ExGetI18nKey(setting));
    for (const char* key : {"game.messages.faster", "game.messages.harder", "game.firstRoom.text",
                            "conceptTutorial.title", "conceptTutorial.okButton"})
        keys.emplace_back(key);
    for (const std::string& id : ModifierIds())
    {
        // The id "memory" gives "game.level.memory.name",
        // "game.level.memory.instructions.description" and the same description key with ".short"
        // at the end.
        const std::string description = "game.level." + id + ".instructions.description";
        keys.push_back("game.level." + id + ".name");
        keys.push_back(description);
        keys.push_back(description + ".short");
    }
    // The id goes in unchanged, capitals included: "levels.track.DailyTrack".
    for (const std::string& id : TrackIds())
        keys.push_back("levels.track." + id);
    for (const std::string& key : App::ServicesTranslationKeys::Keys())
        keys.push_back(key);
    for (const std::string& key : App::NoticeScreen::TranslationKeys())
        keys.push_back(key);
    for (const std::string& key : FrontEnd::MenuTranslationKeys::Keys())
        keys.push_back(key);
    for (const std::string& key : FrontEnd::CollectionsTranslationKeys::Keys())
        keys.push_back(key);
    // These keys are string views, and a string is made from a view only explicitly, so
    // emplace_back is needed where the loops above use push_back.
    for (const std::string_view key : FrontEnd::ResultsTranslationKeys::Keys())
        keys.emplace_back(key);
    for (const std::string& key : PluralKeys())
    {
        // The counts 0, 1 and 2 stand for none, one and plural, so "game.remainingRooms" adds
        // three keys here and not its bare form.
        for (int count : {0, 1, 2})
            keys.push_back(Internationalization::I18n::PluralKeyFromCount(key, count));
    }
    // Keys stay in the order they were added, and a key named by two lists appears twice.
    return keys;
}

} // namespace Brindell::Zintar2::Settings
