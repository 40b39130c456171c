// What the game tells the localisation layer: the languages it ships, the default and master
// languages, its translation packs and where the player's choice is stored.
#pragma once

#include "brindell/I18n/Runtime/Language.h"
#include "brindell/I18n/Runtime/LanguagePackDescriptor.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Brindell::Internationalization
{

class AbstractLanguageProvider
{
  public:
    static constexpr std::string_view PREFNAME_LANGUAGE = "language";

    virtual ~AbstractLanguageProvider() = default;
    virtual std::string BaseTranslationPackPath() const = 0;
    virtual Language MasterLanguage() const = 0;
    virtual Language DefaultLanguage() const = 0;
    virtual std::vector<Language> LanguagesInGame() const = 0;
    virtual std::vector<LanguagePackDescriptor> LanguagePackDefinitions() const = 0;

    // The stored choice; the system's language when the game offers it, else the default.
    virtual Language LanguageUserPreference() const;
    virtual void SetLanguageUserPreference(Language _language);
    virtual bool HasLanguageUserPreference() const;
    virtual void UnsetLanguageUserPreference();
};

// How the localisation layer finds the game's provider: a class of the game registers a named
// source method, and the first source that yields a provider wins.
class LanguageProviderSource
{
  public:
    using Method = std::function<std::unique_ptr<AbstractLanguageProvider>()>;
    static void Register(std::string _methodName, Method _method);
    static void Clear();
    // The first registered source's provider, or null when no source yields one.
    static std::unique_ptr<AbstractLanguageProvider> Discover();
};

} // namespace Brindell::Internationalization
