/*
 * Builds the settings screen and the rating popup on one canvas and can open a screen by name.
 * Build creates the host object, stores the requested name and fills the canvas. Start then leaves
 * the opening to a routine that waits a frame, because SettingsManager hides itself in its own
 * Start and would undo an earlier opening.
 */
#include "game/app/ServicesScreens.h"

#include "brindell/I18n/Runtime/RegionRestriction.h"
#include "brindell/Platforms/Runtime/FPSProfiler.h"
#include "engine/core/Log.h"
#include "engine/routines/NextFrame.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UISystem.h"
#include "game/app/RatingPopupManager.h"
#include "game/app/SettingsManager.h"
#include "game/app/privacy/PrivacyManager.h"
#include "game/app/settings/SettingsScreenBuilder.h"

namespace Brindell::Zintar2::App
{

ServicesScreens* ServicesScreens::Build(const std::string& _screen)
{
    Engine::UI::UISystem* interfaceSystem = Engine::UI::UISystem::Current();
    Engine::GameObject* host = Engine::GameObject::Create("ServicesScreens");
    if (interfaceSystem == nullptr || host == nullptr)
    {
        Engine::Log::Warning("ServicesScreens.Build: no interface to put the settings screen in");
        return nullptr;
    }
    auto* screens = host->AddComponent<ServicesScreens>();
    // The name has to be in place before Start runs, since Start reads it once to decide whether
    // to open anything.
    screens->screenToOpen = _screen;
    Engine::UI::Canvas& canvas = interfaceSystem->AddCanvas("Services", SORTING_ORDER);
    screens->settings = SettingsScreenBuilder::Build(canvas.Root());
    RatingPopupManager::Build(canvas.Root());
    return screens;
}

void ServicesScreens::Start()
{
    if (!screenToOpen.empty())
        StartCoroutine(OpenAfterStart());
}

Engine::Routine ServicesScreens::OpenAfterStart()
{
    // Every screen has started (and hidden itself) by the next frame.
    Engine::NextFrame nextFrame;
    co_await nextFrame;
    Open(screenToOpen);
}

void ServicesScreens::Open(const std::string& _screen)
{
    // A copy, so the name holds through the call even if the caller's string, which may be the
    // member screenToOpen, changes meanwhile.
    const std::string screen = _screen;
    if (screen == "settings" || screen == "credits")
    {
        if (settings == nullptr)
            return;
        settings->Show();
        // Show and the credits slide both write the options' alpha, so the credits are opened
        // later, not in the same call. The link ties the delay to this component, whose settings
        // pointer it uses.
        if (screen == "credits")
            Engine::Tweens::DelayedCall(0.6f, [this] { settings->OnCreditsButtonClicked(); }).SetLink(this);
    }
    else if (screen == "rating")
        RatingPopupManager::Show();
    else if (screen == "consent")
        PrivacyManager::ShowAdsConsentPopup(nullptr);
    else if (screen == "age")
        PrivacyManager::ShowAgeConsentPopup(Internationalization::RegionRestriction::GDPR);
    else if (screen == "low-power")
    {
        // As when the device slows down by itself with the automatic choice.
        if (settings != nullptr)
            settings->Show();
        // Comes after Show, which leaves lowPowerModeChangedFromSettings false; set earlier, the
        // switch would not open the notice over the settings.
        Platforms::FPSProfiler::SetIsInLowPowerMode(true);
    }
    else
        Engine::Log::Warning("ServicesScreens: no screen named \"" + screen + "\"");
}

} // namespace Brindell::Zintar2::App
