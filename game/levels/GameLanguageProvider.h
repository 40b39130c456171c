// The game's answer to the localisation layer: 23 languages written in English, one "Main" pack each.
#pragma once

#include "brindell/I18n/Runtime/AbstractLanguageProvider.h"

namespace Brindell::Zintar2::Settings
{

class GameLanguageProvider : public Internationalization::AbstractLanguageProvider
{
  public:
    static constexpr const char* SOURCE_METHOD_NAME = "GetLanguageProvider";

    std::string BaseTranslationPackPath() const override { return "content/resources/LanguagePacks"; }
    Internationalization::Language MasterLanguage() const override
    {
        return Internationalization::Language::EN;
    }
    Internationalization::Language DefaultLanguage() const override
    {
        return Internationalization::Language::EN;
    }
    std::vector<Internationalization::Language> LanguagesInGame() const override;
    std::vector<Internationalization::LanguagePackDescriptor> LanguagePackDefinitions() const override;

    // Makes the provider the one the localisation layer finds; every program of the game calls it at start.
    static void Register();
};

} // namespace Brindell::Zintar2::Settings
