// Fonts are linked only while managed: unloading removes each link it made, so loading twice leaves
// one fall-back entry per child font.
#include "brindell/I18n/Runtime/Fonts/FontManager.h"

#include "brindell/Collections/Runtime-Pooling/PoolList.h"
#include "brindell/Collections/Runtime/Definitions/BuiltinDatabaseIds.h"
#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "brindell/Collections/Runtime/Extensions/ListExtensions.h"
#include "brindell/I18n/Runtime/Fonts/FontDatabase.h"
#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/I18n/Runtime/LanguageExtensions.h"
#include "engine/assets/AssetTypeRegistry.h"
#include "engine/assets/Resources.h"

#include <algorithm>
#include <cstdint>

namespace Brindell::Internationalization
{
namespace
{
using Collections::Definitions::BuiltinDatabaseIds;
using Collections::Definitions::GameConfig;

// Keeps the fonts loaded for one language and the fall-back links between them. LoadFonts first
// undoes the previous load, then picks definitions from the database, loads their assets and links
// each to its loaded parents; UnloadFonts takes the same links apart. The methods share this map,
// the language and the store's generation, which is compared before the map is read so that
// pointers from an old store are not followed. Insertion order decides both the order of the
// fall-backs and which root font CurrentChain tries first.
Collections::InsertionOrderedMap<FontDefinition*, FontAsset*> g_managedFonts;
std::optional<Language> g_loadedLanguage;
// The asset store's generation the managed fonts were loaded from.
std::uint64_t g_managedGeneration = 0;

// Fonts and their definitions of a store that has been started anew are gone with it: they are
// forgotten, never touched.
void ForgetFontsOfAnOldStore()
{
    if (g_managedGeneration == Engine::Resources::Generation())
        return;
    g_managedFonts = {};
    g_loadedLanguage.reset();
    g_managedGeneration = Engine::Resources::Generation();
}

std::vector<Language> LanguagesInGame()
{
    // Without a provider every real language counts as offered, so fonts without a language list
    // can still load.
    if (AbstractLanguageProvider* provider = I18n::LanguageProvider())
        return provider->LanguagesInGame();
    return LanguageExtensions::GetRealLanguageValues();
}
// The loaded asset of a font's parent; null when the parent is unknown or not loaded.
FontAsset* ManagedParentAsset(const FontDefinition& _definition, int _index)
{
    FontDefinition* parent = _definition.GetParentFontDefinition(_index);
    FontAsset* const* asset = parent == nullptr ? nullptr : g_managedFonts.find(parent);
    return asset == nullptr ? nullptr : *asset;
}
} // namespace

void FontManager::RegisterAssetTypes()
{
    // The static initialiser runs once, so repeated calls register nothing twice.
    static const bool registered = []
    {
        Engine::AssetTypeRegistry::Register<FontAsset>("FontAsset");
        Engine::AssetTypeRegistry::Register<FontDefinition>("FontDefinition");
        Engine::AssetTypeRegistry::Register<FontDatabase>("FontDatabase");
        return true;
    }();
    (void)registered;
}

void FontManager::LoadFonts(std::optional<Language> _language)
{
    // value_or evaluates its argument even when a language is given, so I18n gets initialised here
    // either way.
    const Language language = _language.value_or(I18n::CurrentLanguage());
    UnloadFonts();
    // Set before the database check: LoadedLanguage names the language asked for even when no font
    // could be loaded.
    g_loadedLanguage = language;
    g_managedGeneration = Engine::Resources::Generation();

    auto* database = GameConfig::GetDatabase<FontDatabase>(BuiltinDatabaseIds::FONTS);
    if (database == nullptr)
    {
        Engine::Log::Warning("FontManager: no database \"" + std::string(BuiltinDatabaseIds::FONTS) +
                             "\" in the configuration; labels keep the default fonts");
        return;
    }
    const auto filter = Collections::Tags::TagFilterParser::Parse(FONT_FILTER);
    Collections::Pooling::PoolList<FontDefinition*>::Lease definitions;
    database->FillWithDefinitionsFromFilter(*definitions, filter.get());

    const std::vector<Language> inGame = LanguagesInGame();
    const Collections::Tags::Tag rootTag(std::string{ROOT_FONT_TAG});
    for (FontDefinition* definition : *definitions)
    {
        const auto& languages =
            definition->ApplicableLanguages().empty() ? inGame : definition->ApplicableLanguages();
        if (!definition->IsEnabled())
            continue;
        // Root fonts load for every language because the others hang below them; the rest load
        // only when their own list, or the game's languages if it is empty, has this one.
        if (!definition->HasTag(rootTag) && !Collections::ListExtensions::ExContains(languages, language))
            continue;
        if (FontAsset* asset = definition->LoadSync())
            g_managedFonts.insert_or_assign(definition, asset);
    }

    // Linking waits for the full map: a child may come before its parent in the database, and a
    // parent that was not loaded must get no link.
    for (const auto& [definition, asset] : g_managedFonts)
        for (int index = 0; index < definition->ParentFontDefinitionCount(); ++index)
        {
            if (FontAsset* parent = ManagedParentAsset(*definition, index))
                parent->FallbackFontAssets().push_back(asset);
        }
}

void FontManager::UnloadFonts()
{
    // Must come first: the loops below follow the definition pointers, which a restarted store has
    // already dropped.
    ForgetFontsOfAnOldStore();
    for (const auto& [definition, asset] : g_managedFonts)
        for (int index = 0; index < definition->ParentFontDefinitionCount(); ++index)
        {
            FontAsset* parent = ManagedParentAsset(*definition, index);
            if (parent == nullptr)
                continue;
            auto& fallbacks = parent->FallbackFontAssets();
            // Erases one entry per link, matching the one push_back in LoadFonts, so that further
            // equal entries stay.
            if (auto found = std::find(fallbacks.begin(), fallbacks.end(), asset); found != fallbacks.end())
                fallbacks.erase(found);
        }
    // A second loop, since a parent released in the first would be gone while its other children
    // still look for it.
    for (const auto& [definition, asset] : g_managedFonts)
        definition->Unload();
    g_managedFonts = {};
    g_loadedLanguage.reset();
}

const Collections::InsertionOrderedMap<FontDefinition*, FontAsset*>& FontManager::ManagedFonts()
{
    ForgetFontsOfAnOldStore();
    return g_managedFonts;
}

std::optional<Language> FontManager::LoadedLanguage()
{
    ForgetFontsOfAnOldStore();
    return g_loadedLanguage;
}

Engine::FontChain FontManager::CurrentChain(FontKind _kind)
{
    ForgetFontsOfAnOldStore();
    const Collections::Tags::Tag rootTag(std::string{ROOT_FONT_TAG});
    for (const auto& [definition, asset] : g_managedFonts)
        if (definition->Kind() == _kind && definition->HasTag(rootTag))
        {
            // A root with no installed font in its whole chain is passed over for the next root of
            // this kind.
            Engine::FontChain chain = asset->Chain();
            if (!chain.Sources().empty())
                return chain;
        }
    const Language language = g_loadedLanguage.value_or(I18n::CurrentLanguage());
    return Engine::FontChain::ForLanguage(LanguageExtensions::ExGetRFC5646Code(language));
}

} // namespace Brindell::Internationalization
