// The phone services headless: the small configuration of tests/fixtures/services with its English pack,
// fresh preferences and a fresh profile, every service back to its start, and the log recorded.
#pragma once

#include "tests/brindell/Collections/Definitions/ContentScope.h"
#include "tests/engine/support/EngineFixture.h"
#include "tests/support/LogCount.h"
#include "tests/support/TempPreferences.h"

#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/I18n/Runtime/RegionRestrictionChecker.h"
#include "engine/device/Device.h"
#include "engine/services/AdvertisingService.h"
#include "engine/services/UrlOpener.h"
#include "game/app/KawaseBlurManager.h"
#include "game/app/PopupManager.h"
#include "game/app/ads/AdManager.h"
#include "game/app/privacy/PrivacyManager.h"
#include "game/levels/GameLanguageProvider.h"
#include "game/levels/definitions/GameContentTypes.h"
#include "game/profile/PlayerState.h"
#include "game/profile/PlayerStateManager.h"

#include <string>
#include <vector>

namespace ZtTest
{

// The services, the language state, the profile and the URL handler are all static and outlive a
// test. The constructor and the destructor therefore both put them back, so a test neither
// inherits another's state nor leaves its own behind.
class ServicesFixture : public EngineFixture
{
  protected:
    // The members are built before this body runs, so the fresh preferences and the content scope
    // are in place before any service is reset or any content type registered.
    ServicesFixture() : content("services")
    {
        using namespace Brindell::Internationalization;
        Brindell::Zintar2::Definitions::GameContentTypes::RegisterAll();
        Engine::Device::OverridePreferredLocales({"en-GB"});
        I18n::Reset();
        // Emptying the source has to come before the game's provider registers itself, or the
        // registration would be wiped again.
        LanguageProviderSource::Clear();
        Brindell::Zintar2::Settings::GameLanguageProvider::Register();
        ResetServices();
        Brindell::Zintar2::SaveSystem::PlayerStateManager::SetPlayerState(
            std::make_unique<Brindell::Zintar2::SaveSystem::PlayerState>());
        // Addresses land in openedUrls. The handler captures this fixture, so the destructor must
        // remove it before the vector goes.
        Engine::Services::UrlOpener::SetHandler(
            [this](const std::string& _url)
            {
                openedUrls.push_back(_url);
                return true;
            });
    }
    ~ServicesFixture() override
    {
        // The loop goes first, so that whatever is torn down with it still finds the services and
        // the profile.
        loop.reset();
        ResetServices();
        Engine::Services::UrlOpener::SetHandler(nullptr);
        Engine::Services::AdvertisingService::SetCurrent(nullptr);
        Brindell::Zintar2::SaveSystem::PlayerStateManager::SetPlayerState(nullptr);
        Brindell::Internationalization::I18n::Reset();
        Engine::Device::ClearOverrides();
    }

    static void ResetServices()
    {
        Brindell::Zintar2::App::AdManager::Reset();
        Brindell::Zintar2::App::PopupManager::Reset();
        Brindell::Zintar2::App::PrivacyManager::Reset();
        Brindell::Zintar2::App::KawaseBlurManager::Reset();
        Brindell::Internationalization::RegionRestrictionChecker::ResetForTests();
    }

    Brindell::Zintar2::SaveSystem::PlayerState& Profile()
    {
        // Dereferences without a check: the profile exists from the constructor until the
        // destructor sets it to null.
        return *Brindell::Zintar2::SaveSystem::PlayerStateManager::PlayerState();
    }

    TempPreferences preferences;
    ContentScope content;
    Engine::LogCapture log;
    std::vector<std::string> openedUrls;
};

} // namespace ZtTest
