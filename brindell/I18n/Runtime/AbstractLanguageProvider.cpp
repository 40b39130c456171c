// The stored choice is the integer value of a Language; a value that is no member is ignored.
#include "brindell/I18n/Runtime/AbstractLanguageProvider.h"

#include "brindell/I18n/Runtime/LanguageExtensions.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

#include <algorithm>

namespace Brindell::Internationalization
{
namespace
{
// Resolves the player's language and keeps the list of methods that can supply a provider. The
// preference methods share one key in the player preferences, and reading checks the stored number
// before it is used as a Language. Register fills the list behind Sources, and Discover walks it
// in registration order, so registration has to come before discovery.
struct Source
{
    std::string methodName;
    LanguageProviderSource::Method method;
};

// The list is built on the first call, so a registration made during static initialisation finds
// it ready.
std::vector<Source>& Sources()
{
    static std::vector<Source> sources;
    return sources;
}
} // namespace

std::string LanguagePackDescriptor::ToString() const
{
    // A pack with path "A/", no suffix and no editor flag reads "LanguagePackDescriptor(A/ -
    // Suffix: (None) - Editor Only: False)".
    return "LanguagePackDescriptor(" + path.value_or("LanguagePacks/") +
           " - Suffix: " + (suffix ? *suffix : std::string("(None)")) +
           " - Editor Only: " + (isEditorOnly ? "True" : "False") + ")";
}

Language AbstractLanguageProvider::LanguageUserPreference() const
{
    const Language system = LanguageExtensions::GetLanguageFromSystem();
    const std::vector<Language> offered = LanguagesInGame();
    // The system language counts only when it is known and among the languages the game offers.
    const bool systemOffered =
        system != Language::UNKNOWN && std::find(offered.begin(), offered.end(), system) != offered.end();
    const Language fallback = systemOffered ? system : DefaultLanguage();
    if (!Engine::PlayerPrefs::HasKey(PREFNAME_LANGUAGE))
        return fallback;
    const int stored = Engine::PlayerPrefs::GetInt(PREFNAME_LANGUAGE, static_cast<int>(fallback));
    // Checked before the cast, so callers do not receive a Language outside the enum. The bad
    // value stays stored, and the warning comes back on each read until it is replaced or deleted.
    if (!LanguageExtensions::ExIsMember(stored))
    {
        Engine::Log::Warning(
            "AbstractLanguageProvider.LanguageUserPreference: the stored preference \"language\" "
            "holds " +
            std::to_string(stored) + ", which is no language; " + LanguageExtensions::ExToString(fallback) +
            " is used");
        return fallback;
    }
    return static_cast<Language>(stored);
}

void AbstractLanguageProvider::SetLanguageUserPreference(Language _language)
{
    Engine::PlayerPrefs::SetInt(PREFNAME_LANGUAGE, static_cast<int>(_language));
}

bool AbstractLanguageProvider::HasLanguageUserPreference() const
{
    return Engine::PlayerPrefs::HasKey(PREFNAME_LANGUAGE);
}

void AbstractLanguageProvider::UnsetLanguageUserPreference()
{
    Engine::PlayerPrefs::DeleteKey(PREFNAME_LANGUAGE);
}

void LanguageProviderSource::Register(std::string _methodName, Method _method)
{
    for (Source& source : Sources())
    {
        if (source.methodName == _methodName)
        {
            // Registering a name again swaps the method but keeps its place in the order.
            source.method = std::move(_method);
            return;
        }
    }
    Sources().push_back(Source{std::move(_methodName), std::move(_method)});
}

void LanguageProviderSource::Clear()
{
    Sources().clear();
}

std::unique_ptr<AbstractLanguageProvider> LanguageProviderSource::Discover()
{
    for (const Source& source : Sources())
    {
        // Calling an empty std::function would throw, so such an entry is passed over.
        if (!source.method)
            continue;
        if (std::unique_ptr<AbstractLanguageProvider> provider = source.method())
            return provider;
    }
    return nullptr;
}

} // namespace Brindell::Internationalization
