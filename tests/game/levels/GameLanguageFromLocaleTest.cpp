// The game starts in the desktop's language for every language it ships, from LANG, LC_ALL or
// LANGUAGE, unless the player chose one: the stored choice wins.
#include "tests/support/TempPreferences.h"
#include "tests/support/TestSupport.h"

#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/I18n/Runtime/LanguageExtensions.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/SystemLocales.h"
#include "game/levels/GameLanguageProvider.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

using Brindell::Internationalization::I18n;
using Brindell::Internationalization::Language;
using Brindell::Internationalization::LanguageExtensions;

namespace
{
// Fixture that replays a game start for a given environment. Language, locales and preferences are
// process-wide state, so the constructor puts them in a known condition and the destructor undoes
// it for later tests.
class GameLanguageFromLocale : public ::testing::Test
{
  protected:
    GameLanguageFromLocale()
    {
        Engine::Resources::SetContentDirectory(ZtTest::ContentDir());
        // Reset comes before Register, so the provider is registered on a cleared state and not
        // beside one left by an earlier test.
        I18n::Reset();
        Brindell::Zintar2::Settings::GameLanguageProvider::Register();
    }
    // The preferences member is destroyed only after this body has run, so the temporary
    // preferences are still in place while the language state is reset.
    ~GameLanguageFromLocale() override
    {
        Engine::Device::ClearOverrides();
        I18n::Reset();
        Engine::Resources::SetContentDirectory(Engine::Resources::DefaultContentDirectory());
    }

    // The language a fresh start picks in that environment, with that stored choice.
    Language Start(const std::map<std::string, std::string>& _environment, std::optional<Language> _stored)
    {
        // Stands in for getenv: a variable missing from the map reads as null, as an unset one
        // would. The returned pointer belongs to the caller's map, which outlives the call.
        const auto lookup = [&_environment](const char* _name) -> const char*
        {
            const auto found = _environment.find(_name);
            return found == _environment.end() ? nullptr : found->second.c_str();
        };
        std::vector<std::string> locales = Engine::SystemLocales::FromEnvironment(lookup);
        if (locales.empty())
            locales.push_back("en-US"); // what the desktop backend answers then
        Engine::Device::OverridePreferredLocales(locales);
        // A test calls Start several times, so the choice stored by the previous call must go
        // first. Otherwise a call without a choice would inherit it.
        Engine::PlayerPrefs::DeleteKey("language");
        if (_stored)
            Engine::PlayerPrefs::SetInt("language", static_cast<int>(*_stored));
        // The language is settled afresh after the locales and the stored choice are in place.
        // Resetting any earlier could let a row see the result of the row before it.
        I18n::Reset();
        Brindell::Zintar2::Settings::GameLanguageProvider::Register();
        Engine::LogCapture log;
        return I18n::CurrentLanguage();
    }

    ZtTest::TempPreferences preferences;
};
} // namespace

TEST_F(GameLanguageFromLocale, EveryShippedLanguageIsPickedFromTheSystemLocale)
{
    struct Row
    {
        const char* lang;
        Language expected;
    };
    // The region matters only where it changes the language: fr_CA is plain French, but zh_TW and
    // zh_HK give ZHT while zh_CN and zh_SG give ZH. The codes nb, nn and no all lead to NO.
    // Esperanto and the C locale match no shipped language and end at English.
    const Row rows[] = {
        {"en_US.UTF-8", Language::EN}, {"fr_FR.UTF-8", Language::FR},  {"fr_CA.UTF-8", Language::FR},
        {"de_AT.UTF-8", Language::DE}, {"ru_RU.UTF-8", Language::RU},  {"zh_CN.UTF-8", Language::ZH},
        {"zh_SG.UTF-8", Language::ZH}, {"es_MX.UTF-8", Language::ES},  {"ja_JP.UTF-8", Language::JA},
        {"fi_FI.UTF-8", Language::FI}, {"ko_KR.UTF-8", Language::KO},  {"tr_TR.UTF-8", Language::TR},
        {"fa_IR.UTF-8", Language::FA}, {"it_IT.UTF-8", Language::IT},  {"pt_BR.UTF-8", Language::PT},
        {"pt_PT.UTF-8", Language::PT}, {"zh_TW.UTF-8", Language::ZHT}, {"zh_HK.UTF-8", Language::ZHT},
        {"ms_MY.UTF-8", Language::MS}, {"ar_EG.UTF-8", Language::AR},  {"ar_SA.UTF-8", Language::AR},
        {"th_TH.UTF-8", Language::TH}, {"nl_BE.UTF-8", Language::NL},  {"pl_PL.UTF-8", Language::PL},
        {"sv_SE.UTF-8", Language::SV}, {"nb_NO.UTF-8", Language::NO},  {"nn_NO.UTF-8", Language::NO},
        {"no_NO.UTF-8", Language::NO}, {"da_DK.UTF-8", Language::DA},  {"uk_UA.UTF-8", Language::UK},
        {"eo.UTF-8", Language::EN},    {"C.UTF-8", Language::EN},
    };
    std::set<Language> reached;
    for (const Row& row : rows)
    {
        const Language picked = Start({{"LANG", row.lang}}, std::nullopt);
        EXPECT_EQ(picked, row.expected) << row.lang;
        reached.insert(picked);
    }
    // Every real language needs a row above that reaches it, so adding a language without one
    // fails here.
    EXPECT_EQ(reached.size(), LanguageExtensions::GetRealLanguageValues().size());
}

TEST_F(GameLanguageFromLocale, LcAllAndLanguageOutrankLangAndAStoredChoiceOutranksThemAll)
{
    EXPECT_EQ(Start({{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "fa_IR.UTF-8"}}, std::nullopt), Language::FA);
    // LANGUAGE is a colon-separated list in order of preference, so zh_HK is taken before zh.
    EXPECT_EQ(Start({{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "zh_HK:zh"}}, std::nullopt), Language::ZHT);
    // The first entry, eo, is not shipped, so the search goes on to nn in the same list and does
    // not drop back to LANG, which would give English.
    EXPECT_EQ(Start({{"LANG", "en_GB.UTF-8"}, {"LANGUAGE", "eo:nn"}}, std::nullopt), Language::NO);
    EXPECT_EQ(Start({{"LANG", "nb_NO.UTF-8"}}, Language::JA), Language::JA);
    // A stored English counts as a choice too, although it is also the fallback language.
    EXPECT_EQ(Start({{"LC_ALL", "fa_IR.UTF-8"}}, Language::EN), Language::EN);
    // A stored value that is no language is ignored.
    EXPECT_EQ(Start({{"LANG", "fa_IR.UTF-8"}}, static_cast<Language>(42)), Language::FA);
}
