// On-demand font assets go through the game's asset store, which keeps one copy per resource path.
#include "brindell/I18n/Runtime/Fonts/FontDefinition.h"

#include "brindell/Collections/Runtime/Definitions/BuiltinDatabaseIds.h"
#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "brindell/I18n/Runtime/Fonts/FontDatabase.h"
#include "engine/assets/Resources.h"

namespace Brindell::Internationalization
{

using Collections::Definitions::BuiltinDatabaseIds;
using Collections::Definitions::GameConfig;

// Resolves a font definition to its asset and decides which translation keys the font covers. A
// directly referenced asset wins and is neither loaded nor released here; otherwise the resource
// path is loaded at the first request and the pointer kept until Unload. A failed load is not
// remembered, so each later request tries and warns again. Parents are stored as identifiers and
// looked up in the configuration when asked for.
FontAsset* FontDefinition::LoadSync()
{
    if (!UsesCatalogueAsset())
        return directFontAsset;
    if (loadedCatalogueAsset == nullptr && !catalogueFontAsset.empty())
    {
        loadedCatalogueAsset = Engine::Resources::Load<FontAsset>(catalogueFontAsset);
        if (loadedCatalogueAsset == nullptr)
            Engine::Log::Warning(
                BuildDetailedMessage("FontDefinition: no font asset at \"{0}\"", {catalogueFontAsset}));
    }
    return loadedCatalogueAsset;
}

// With an empty callback the asset is still loaded; a given callback gets null when there is no
// asset.
void FontDefinition::LoadAsync(const std::function<void(FontAsset*)>& _callback)
{
    FontAsset* asset = LoadSync();
    if (_callback)
        _callback(asset);
}

void FontDefinition::Unload()
{
    if (!UsesCatalogueAsset() || loadedCatalogueAsset == nullptr)
        return;
    // The links are raw pointers to other fonts; they are dropped while the asset can still be
    // reached, before the store is told to release it.
    loadedCatalogueAsset->FallbackFontAssets().clear();
    Engine::Resources::UnloadAsset(loadedCatalogueAsset);
    loadedCatalogueAsset = nullptr;
}

FontDefinition* FontDefinition::GetParentFontDefinition(int _index) const
{
    if (_index < 0 || _index >= ParentFontDefinitionCount())
        return nullptr;
    return GameConfig::GetDefinitionFromId<FontDefinition>(BuiltinDatabaseIds::FONTS,
                                                           parentFontDefinitionIds[_index]);
}

bool FontDefinition::ShouldIncludeKey(std::string_view _key,
                                      const std::vector<TranslationKeyFilter>& _globalFilters) const
{
    // One excluding match is enough, and an including match never overrules it: a key the global
    // list includes and the font's own list excludes gives false. A key no filter matches is
    // included.
    for (const auto* list : {&_globalFilters, &filters})
        for (const TranslationKeyFilter& filter : *list)
        {
            bool includes = true;
            if (filter.MatchesKey(_key, includes) && !includes)
                return false;
        }
    return true;
}

void FontDefinition::Transfer(Engine::AssetFields& _fields)
{
    GenericDefinition::Transfer(_fields);
    _fields.Field("directFontAsset", directFontAsset);
    _fields.Field("catalogueFontAsset", catalogueFontAsset);
    _fields.Field("fontKind", fontKind);
    _fields.Field("includeDebugCharacters", includeDebugCharacters);
    _fields.Field("includeAllDigits", includeAllDigits);
    _fields.Field("includeAllHinduDigits", includeAllHinduDigits);
    _fields.Field("includeLatinAlphabet", includeLatinAlphabet);
    _fields.Field("applicableLanguages", applicableLanguages);
    _fields.Field("filters", filters);
    _fields.Field("parentFontDefinitionIds", parentFontDefinitionIds);
}

void FontDefinition::OnAfterDeserialize()
{
    GenericDefinition::OnAfterDeserialize();
    for (TranslationKeyFilter& filter : filters)
        filter.UpdateMatchingExpressions();
}

} // namespace Brindell::Internationalization
