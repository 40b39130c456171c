/*
 * Fills a dropdown with the languages the game offers, shown under their localized names, and
 * checks which entry is selected afterwards. The available languages come from the fixture, and
 * the position in that list is also the dropdown's value.
 */
#include "brindell/I18n/Runtime/LanguageExtensions.h"
#include "brindell/UI/Runtime/Overriders/LanguageSelectorHelpers.h"
#include "engine/ui/Canvas.h"
#include "tests/brindell/I18n/I18nTestFixture.h"

using Brindell::Internationalization::Language;
using Brindell::Internationalization::LanguageExtensions;
using Brindell::UI::Overriders::LanguageSelectorHelpers;

class LanguageSelector : public ZtTest::I18nFixture
{
};

TEST_F(LanguageSelector, ListsTheGamesLanguagesByNativeNameAndSelectsQuietly)
{
    Engine::UI::Canvas canvas;
    auto& dropdown = canvas.Root().AddChild("Languages").AddComponent<Engine::UI::Dropdown>();
    int changes = 0;
    // Subscribed before the first fill so that a notification from either fill would be counted.
    dropdown.onValueChanged.Subscribe([&](int) { ++changes; });

    LanguageSelectorHelpers::FillWithLanguages(dropdown, Language::AR);
    ASSERT_EQ(dropdown.Options().size(), 5u); // the fixture provider's languages
    EXPECT_EQ(dropdown.Options()[0], LanguageExtensions::ExGetLocalizedName(Language::EN));
    EXPECT_EQ(dropdown.Options()[2], LanguageExtensions::ExGetLocalizedName(Language::AR));
    EXPECT_EQ(dropdown.Value(), 2);

    LanguageSelectorHelpers::FillWithLanguages(dropdown, Language::JA); // not offered
    // A language that is not in the list falls back to the first entry. The value moves from 2 to
    // 0 here, and even that change must not reach the subscriber.
    EXPECT_EQ(dropdown.Value(), 0);
    EXPECT_EQ(changes, 0);
}
