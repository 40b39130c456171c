// Loads the fonts of one language from "_fonts_database" (those passing "status=ok && !fontManagerSkip")
// and links each as a fall-back of the root fonts it names, so a label drawn with a root font finds
// every glyph of the language; CurrentChain is what translated labels draw with.
#pragma once

#include "brindell/Collections/Runtime/InsertionOrderedMap.h"
#include "brindell/I18n/Runtime/Fonts/FontDefinition.h"
#include "brindell/I18n/Runtime/Language.h"
#include "engine/text/FontChain.h"

#include <optional>

namespace Brindell::Internationalization
{

class FontManager
{
  public:
    static constexpr std::string_view FONT_FILTER = "status=ok && !fontManagerSkip";
    static constexpr std::string_view ROOT_FONT_TAG = "rootFont";

    // The content classes of fonts; call before the configuration loads.
    static void RegisterAssetTypes();

    // The current language when none is given.
    static void LoadFonts(std::optional<Language> _language = std::nullopt);
    static void UnloadFonts();

    static const Collections::InsertionOrderedMap<FontDefinition*, FontAsset*>& ManagedFonts();
    static std::optional<Language> LoadedLanguage();
    // The chain of the first loaded root font of that kind with its fall-backs; the engine's own chain
    // for the language while no font is loaded or installed.
    static Engine::FontChain CurrentChain(FontKind _kind = FontKind::Translation);
};

} // namespace Brindell::Internationalization
