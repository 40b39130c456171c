// The game's answer to the localisation layer: the languages the global settings offer, English as
// the default and master language, and the translation packs: the game's own texts, the packs of the
// authoring tools (never loaded by the game), the content's titles and lessons, then one pack per
// feature.
#pragma once

#include "brindell/I18n/Runtime/AbstractLanguageProvider.h"

namespace Brindell::Zintar2::Settings
{

class GameLanguageProvider : public Internationalization::AbstractLanguageProvider
{
  public:
    static constexpr const char* SOURCE_METHOD_NAME = "GetLanguageProvider";
    // Where the authoring tools' packs of achievement texts and store pages sit in the descriptor list.
    static constexpr int ACHIEVEMENT_PACK_INDEX = 2;
    static constexpr int STORE_PACK_INDEX = 3;

    std::string BaseTranslationPackPath() const override { return "content/resources/LanguagePacks"; }
    Internationalization::Language MasterLanguage() const override
    {
        return Internationalization::Language::EN;
    }
    Internationalization::Language DefaultLanguage() const override
    {
        return Internationalization::Language::EN;
    }
    // The settings' supported languages that are real languages (another value is logged), each once, in
    // their order; every real language when the settings cannot be read or offer none (the content
    // check reports such settings).
    std::vector<Internationalization::Language> LanguagesInGame() const override;
    std::vector<Internationalization::LanguagePackDescriptor> LanguagePackDefinitions() const override;
    // The descriptors of the packs the game ships and loads: the list without the authoring tools' ones.
    std::vector<Internationalization::LanguagePackDescriptor> ShippedPackDefinitions() const;

    // Makes the provider the one the localisation layer finds; every program of the game calls it at start.
    static void Register();
};

} // namespace Brindell::Zintar2::Settings
