// The localisation layer over the small packs of tests/fixtures/i18n, with a provider of its own,
// fresh preferences and a pretend Linux desktop.
#pragma once

#include "tests/brindell/Platforms/PlatformTestDevice.h"
#include "tests/support/TempPreferences.h"

#include "brindell/I18n/Runtime/I18n.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"

#include <gtest/gtest.h>

#include <memory>

namespace ZtTest
{

// Describes a small game to the localisation layer. English is both master and default language,
// so a test that ends in English may have got there by the default.
class FixtureLanguageProvider : public Brindell::Internationalization::AbstractLanguageProvider
{
  public:
    using Language = Brindell::Internationalization::Language;
    std::string BaseTranslationPackPath() const override { return "tests/fixtures/i18n"; }
    Language MasterLanguage() const override { return Language::EN; }
    Language DefaultLanguage() const override { return Language::EN; }
    std::vector<Language> LanguagesInGame() const override
    {
        // These five are the languages on offer. A known language outside the list, such as
        // Japanese, is not chosen even when the device prefers it.
        return {Language::EN, Language::FR, Language::AR, Language::DE, Language::IT};
    }
    std::vector<Brindell::Internationalization::LanguagePackDescriptor>
    LanguagePackDefinitions() const override
    {
        return {{std::nullopt, false, "Main"}, {std::nullopt, true, "Tools"}};
    }
};

// Sets up the process-wide state in the constructor and undoes it in the destructor, so that tests
// do not depend on their order.
class I18nFixture : public ::testing::Test
{
  protected:
    I18nFixture()
    {
        using namespace Brindell::Internationalization;
        Engine::Resources::SetContentDirectory(FixturesDir() / "i18n");
        // A fixed locale keeps the settings of the machine running the tests from deciding the
        // language.
        Engine::Device::OverridePreferredLocales({"en-GB"});
        I18n::Reset();
        LanguageProviderSource::Clear();
        // Registered after the clear, so no provider from elsewhere remains beside it. The factory
        // makes a new provider on each call.
        LanguageProviderSource::Register("GetLanguageProvider",
                                         [] { return std::make_unique<FixtureLanguageProvider>(); });
    }
    ~I18nFixture() override
    {
        using namespace Brindell::Internationalization;
        I18n::Reset();
        LanguageProviderSource::Clear();
        Engine::Device::ClearOverrides();
        Engine::Resources::SetContentDirectory(Engine::Resources::DefaultContentDirectory());
    }

    // Members are built before the constructor body and destroyed after the destructor body, so
    // the temporary preferences and the pretend device are in place during both resets.
    TempPreferences preferences;
    PretendDevice device{Brindell::Platforms::Platform::Linux};
};

} // namespace ZtTest
