/*
 * Searches the loaded packs in their order and returns the first non-empty raw text for the key,
 * falling back to I18n::Tr when none has one.
 */
#include "game/frontend/TranslatedName.h"

#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/I18n/Runtime/Translation.h"
#include "brindell/I18n/Runtime/TranslationPack.h"

namespace Brindell::Zintar2::FrontEnd
{

std::string TranslatedName::Of(std::string_view _key)
{
    using Internationalization::I18n;
    for (const Internationalization::TranslationPack* pack : I18n::LoadedPacks())
    {
        const Internationalization::Translation* entry = nullptr;
        // An empty text counts as missing, so the search goes on to the next pack.
        if (pack != nullptr && pack->TryGetRawTranslation(_key, entry) && entry != nullptr &&
            !entry->Text().empty())
            return entry->Text();
    }
    return I18n::Tr(_key);
}

} // namespace Brindell::Zintar2::FrontEnd
