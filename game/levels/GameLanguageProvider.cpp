// The languages come from the global settings; the packs are found by the layer's default folder.
#include "game/levels/GameLanguageProvider.h"

#include "brindell/I18n/Runtime/LanguageExtensions.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "game/levels/settings/GlobalSettingsManager.h"

#include <algorithm>

namespace Brindell::Zintar2::Settings
{

using Internationalization::Language;
using Internationalization::LanguageExtensions;
using Internationalization::LanguagePackDescriptor;

std::vector<Language> GameLanguageProvider::LanguagesInGame() const
{
    std::vector<Language> offered;
    if (const GlobalSettings* settings = GlobalSettingsManager::Configuration())
    {
        for (const Language language : settings->SupportedLanguages())
        {
            if (!LanguageExtensions::ExIsRealLanguage(language))
                Engine::Log::Warning("GameLanguageProvider: the settings offer the language value " +
                                     std::to_string(static_cast<int>(language)) +
                                     ", which is no language of the game");
            else if (std::find(offered.begin(), offered.end(), language) == offered.end())
                offered.push_back(language);
        }
    }
    return offered.empty() ? LanguageExtensions::GetRealLanguageValues() : offered;
}

std::vector<LanguagePackDescriptor> GameLanguageProvider::LanguagePackDefinitions() const
{
    // The game's own texts; the authoring tools' packs (screenshots, achievement texts and store pages
    // for the stores), which the game never loads; the authored content's titles and lessons, kept apart
    // so that each can be rewritten without touching the other; then one pack per feature of the game
    // ("EN-Shell_TranslationPack"), found by the master language's packs, in name order.
    std::vector<LanguagePackDescriptor> packs = {
        LanguagePackDescriptor{std::nullopt, false, "Main"},
        LanguagePackDescriptor{"LanguagePacks/Editor/ScreenshotLanguagePacks", true, "Screenshots"},
        LanguagePackDescriptor{"LanguagePacks/Editor/Achievements", true, "Achievements"},
        LanguagePackDescriptor{"LanguagePacks/Editor/StorePages", true, "StorePages"},
        LanguagePackDescriptor{std::nullopt, false, "Content"}};
    const std::string prefix = "LanguagePacks/" + LanguageExtensions::ExToString(MasterLanguage()) + "-";
    const std::string ending = "_TranslationPack";
    for (const std::string& path : Engine::Resources::Store().Paths("LanguagePacks"))
    {
        if (!path.starts_with(prefix) || !path.ends_with(ending) ||
            path.size() <= prefix.size() + ending.size())
            continue;
        const std::string suffix = path.substr(prefix.size(), path.size() - prefix.size() - ending.size());
        if (suffix.find('/') != std::string::npos)
            continue;
        const bool known = std::any_of(packs.begin(), packs.end(),
                                       [&](const auto& _pack) { return _pack.suffix == suffix; });
        if (!known)
            packs.push_back(LanguagePackDescriptor{std::nullopt, false, suffix});
    }
    return packs;
}

std::vector<LanguagePackDescriptor> GameLanguageProvider::ShippedPackDefinitions() const
{
    std::vector<LanguagePackDescriptor> shipped = LanguagePackDefinitions();
    std::erase_if(shipped, [](const LanguagePackDescriptor& _pack) { return _pack.isEditorOnly; });
    return shipped;
}

void GameLanguageProvider::Register()
{
    Internationalization::LanguageProviderSource::Register(
        SOURCE_METHOD_NAME, [] { return std::make_unique<GameLanguageProvider>(); });
}

} // namespace Brindell::Zintar2::Settings
