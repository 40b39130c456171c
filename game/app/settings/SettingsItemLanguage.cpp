/*
 * Fills the list once at start and later turns a picked index back into a language, read against
 * the provider's languages in the game, so the options must stand in that same order. A choice
 * then passes through soft hyphens, fonts and the announcement, in that sequence, because the
 * labels rewritten last depend on the two steps before.
 */
#include "game/app/settings/SettingsItemLanguage.h"

#include "brindell/I18n/Runtime/Fonts/FontManager.h"
#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/I18n/Runtime/LanguageExtensions.h"
#include "brindell/I18n/Runtime/RichTextLabelExtensions.h"
#include "brindell/UI/Runtime/Overriders/LanguageSelectorHelpers.h"
#include "engine/ui/Dropdown.h"
#include "game/app/AudioManager.h"

namespace Brindell::Zintar2::App
{

using Internationalization::I18n;
using Internationalization::Language;

bool SettingsItemLanguage::ReplacesSoftHyphens(Language _language)
{
    return _language != Language::TH;
}

void SettingsItemLanguage::Start()
{
    if (dropdown == nullptr)
        return;
    UI::Overriders::LanguageSelectorHelpers::FillWithLanguages(*dropdown, I18n::CurrentLanguage());
    // Only the authoring tools' pseudo-languages freeze the choice; none ships.
    dropdown->interactable =
        Internationalization::LanguageExtensions::ExIsRealLanguage(I18n::CurrentLanguage());
}

void SettingsItemLanguage::OnLanguageChangeCallback(int _index)
{
    AudioManager::PlaySound(Sound::ClickDefaultButton);
    Internationalization::AbstractLanguageProvider* provider = I18n::LanguageProvider();
    if (provider == nullptr)
        return;
    const std::vector<Language> languages = provider->LanguagesInGame();
    // An index outside the list, such as -1, or 5 among five languages, gives the provider's
    // default. The sign is tested before the cast, since -1 as an unsigned index would be huge.
    const Language language = _index >= 0 && _index < static_cast<int>(languages.size())
                                  ? languages[static_cast<std::size_t>(_index)]
                                  : provider->DefaultLanguage();
    Internationalization::RichTextLabelExtensions::SetSoftHyphenReplacement(ReplacesSoftHyphens(language));
    // The fonts first, so that every label the announcement rewrites finds its language's glyphs.
    Internationalization::FontManager::LoadFonts(language);
    I18n::SetCurrentLanguage(language, true, true);
}

} // namespace Brindell::Zintar2::App
