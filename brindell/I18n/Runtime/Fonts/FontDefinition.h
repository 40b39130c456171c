// A font of "_fonts_database": its asset (referenced, or loaded on demand by resource path and released
// again), the languages it serves and the fonts it is a fall-back of.
#pragma once

#include "brindell/Collections/Runtime/Definitions/GenericDefinition.h"
#include "brindell/I18n/Runtime/Fonts/FontAsset.h"
#include "brindell/I18n/Runtime/Fonts/FontKind.h"
#include "brindell/I18n/Runtime/Language.h"
#include "brindell/I18n/Runtime/TranslationKeyFilter.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Brindell::Internationalization
{

class FontDefinition : public Collections::Definitions::GenericDefinition
{
  public:
    bool UsesCatalogueAsset() const { return directFontAsset == nullptr; }
    // The asset, loaded first when it is on demand; null when the definition names none.
    FontAsset* LoadSync();
    // Loads happen on the main thread, so the callback runs before this returns.
    void LoadAsync(const std::function<void(FontAsset*)>& _callback);
    // Releases an on-demand asset that is loaded; nothing otherwise.
    void Unload();
    FontAsset* LoadedAsset() const { return UsesCatalogueAsset() ? loadedCatalogueAsset : directFontAsset; }

    FontKind Kind() const { return fontKind; }
    const std::vector<Language>& ApplicableLanguages() const { return applicableLanguages; }
    int ParentFontDefinitionCount() const { return static_cast<int>(parentFontDefinitionIds.size()); }
    const std::vector<std::string>& ParentFontDefinitionIds() const { return parentFontDefinitionIds; }
    // The parent in "_fonts_database" of the production configuration, or null.
    FontDefinition* GetParentFontDefinition(int _index) const;
    // False when a global filter, then one of the font's own, matches the key and excludes it.
    bool ShouldIncludeKey(std::string_view _key,
                          const std::vector<TranslationKeyFilter>& _globalFilters) const;

    bool IncludeDebugCharacters() const { return includeDebugCharacters; }
    bool IncludeAllDigits() const { return includeAllDigits; }
    bool IncludeAllHinduDigits() const { return includeAllHinduDigits; }
    bool IncludeLatinAlphabet() const { return includeLatinAlphabet; }

    void Transfer(Engine::AssetFields& _fields);
    void OnAfterDeserialize() override;

    FontAsset* directFontAsset = nullptr;
    std::string catalogueFontAsset; // resource path, "Fonts/NotoSansThai"
    FontKind fontKind = FontKind::Translation;
    bool includeDebugCharacters = false;
    bool includeAllDigits = false;
    bool includeAllHinduDigits = false;
    bool includeLatinAlphabet = false;
    std::vector<Language> applicableLanguages;
    std::vector<TranslationKeyFilter> filters;
    std::vector<std::string> parentFontDefinitionIds;

  private:
    FontAsset* loadedCatalogueAsset = nullptr;
};

} // namespace Brindell::Internationalization
