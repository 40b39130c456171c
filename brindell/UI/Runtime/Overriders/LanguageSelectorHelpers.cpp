/*
 * Lists the provider's languages and their names in the same order, so that a position in one is
 * the same position in the other. The selected language is looked up in the language list, and its
 * index is used for the drop-down.
 */
#include "brindell/UI/Runtime/Overriders/LanguageSelectorHelpers.h"

#include "brindell/Collections/Runtime-Pooling/PoolList.h"
#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/I18n/Runtime/LanguageExtensions.h"

#include <algorithm>

namespace Brindell::UI::Overriders
{

void LanguageSelectorHelpers::FillWithLanguages(Engine::UI::Dropdown& _dropdown,
                                                Internationalization::Language _selectedLanguage)
{
    using namespace Internationalization;
    // Stays empty without a provider; the drop-down then gets no options and the value 0.
    std::vector<Language> languages;
    if (AbstractLanguageProvider* provider = I18n::LanguageProvider())
        languages = provider->LanguagesInGame();
    Collections::Pooling::PoolList<std::string>::Lease names;
    for (Language language : languages)
        names->push_back(LanguageExtensions::ExGetLocalizedName(language));
    _dropdown.ClearOptions();
    _dropdown.AddOptions(*names);
    const auto found = std::find(languages.begin(), languages.end(), _selectedLanguage);
    // The third language gives 2.
    _dropdown.SetValueWithoutNotify(found == languages.end() ? 0
                                                             : static_cast<int>(found - languages.begin()));
}

} // namespace Brindell::UI::Overriders
