// Start-up, the per-frame job queue and the lifecycle of the whole run.
#include "game/app/RootManager.h"

#include "brindell/Platforms/Runtime/PlatformOverride.h"
#include "brindell/Social/Runtime-GooglePlayGames/GooglePlayGamesAchievementHandler.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneLoadOperation.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/SocialNetwork.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UISystem.h"
#include "game/app/AchievementsHelpers.h"
#include "game/app/AudioManager.h"
#include "game/app/GamePause.h"
#include "game/app/RatingManager.h"
#include "game/app/ServerTimeUpdater.h"
#include "game/app/ads/AdManager.h"
#include "game/app/notifications/LocalNotificationsManager.h"
#include "game/app/privacy/PrivacyManager.h"
#include "game/devtools/Logger/VevOza.h"
#include "game/profile/PlayerStateManager.h"

namespace Brindell::Zintar2::App
{

DeferredThreadDispatcher& RootManager::MainThreadDispatcher()
{
    static DeferredThreadDispatcher dispatcher;
    return dispatcher;
}

Engine::UI::EventSystem* RootManager::EventSystem()
{
    Engine::UI::UISystem* interfaceSystem = Engine::UI::UISystem::Current();
    return interfaceSystem != nullptr ? &interfaceSystem->Events() : nullptr;
}

void RootManager::InitializeFacebook()
{
    using Engine::Services::SocialNetwork;
    if (SocialNetwork::IsInitialized())
    {
        SocialNetwork::ActivateApp();
        return;
    }
    SocialNetwork::Init(
        []
        {
            if (SocialNetwork::IsInitialized())
                SocialNetwork::ActivateApp();
            else
                Engine::Log::Warning("RootManager.InitializeFacebook: the social network did not initialise");
        },
        [](bool _isGameShown) { Engine::Time::timeScale = _isGameShown ? 1.0f : 0.0f; });
}

bool RootManager::PausesWhenAway()
{
    return Platforms::PlatformOverride::IsStandalone() || AdManager::Initialized();
}

void RootManager::Awake()
{
    if (singleInstance != nullptr && singleInstance != this)
        Engine::Log::Warning("Can't have multiple instances of RootManager");
    singleInstance = this;
    LocalNotificationsManager::Init();
    // The start-up initialisers, once the boot scene is there: the achievement handler and the log spy
    // (the profile's is the application's own, made right after).
    Social::GooglePlayGamesAchievementHandler::Init();
    DebugTools::VevOza::Start();
    if (progressBar != nullptr)
        progressBar->fillAmount = 0.0f;
    loading = true;

    if (Engine::SceneManager* scenes = Engine::SceneManager::Current())
    {
        asyncOperation = scenes->LoadSceneAdditiveAsync(GAME_SCENE_BUILD_INDEX);
        asyncOperation->OnCompleted([this](Engine::SceneLoadOperation& _operation)
                                    { HideLoading(_operation); });
    }
    if (loadingText != nullptr)
        loaderTween = Engine::Tweens::To([label = loadingText] { return label->color.a; },
                                         [label = loadingText](float _alpha) { label->color.a = _alpha; },
                                         LOADING_TEXT_BLINK_ALPHA, LOADING_TEXT_BLINK_SECONDS)
                          .SetLoops(-1, Engine::LoopType::Yoyo)
                          .SetIgnoreTimeScale(true)
                          .SetLink(this);

    if (Engine::Application* application = Engine::Application::Current())
    {
        pauseSubscription =
            application->OnPauseChanged.Subscribe([this](bool _paused) { OnApplicationPause(_paused); });
        focusSubscription =
            application->OnFocusChanged.Subscribe([this](bool _focused) { OnApplicationFocus(_focused); });
        quitSubscription = application->OnQuitting.Subscribe([this] { OnApplicationQuit(); });
    }
}

void RootManager::Start()
{
    // A full-screen ad stops the game and its sound while it is up; banners and loads change nothing.
    const auto fullScreen = [](AdType _type)
    { return _type == AdType::Interstitial || _type == AdType::Rewarded; };
    adLoadedSubscription = AdManager::OnAdLoaded.Subscribe([](AdType) {});
    adOpeningSubscription = AdManager::OnAdOpening.Subscribe(
        [this, fullScreen](AdType _type)
        {
            if (fullScreen(_type))
                Pause(true);
        });
    adClosedSubscription = AdManager::OnAdClosed.Subscribe(
        [this, fullScreen](AdType _type)
        {
            if (fullScreen(_type))
                Pause(false);
        });
    RatingManager::nextTrigger = RatingTrigger::Launch;
    // The games service hears again of every achievement already in the profile.
    AchievementsHelpers::ResendUnlockedAchievements();
    // The server's date is known from the first frames on.
    ServerTimeUpdater::EnsureStarted();
}

void RootManager::Update()
{
    MainThreadDispatcher().DispatchAllJobs();
    RatingManager::UpdateSession(Engine::Time::unscaledDeltaTime);
    if (loading && asyncOperation != nullptr && progressBar != nullptr)
        progressBar->fillAmount = asyncOperation->Progress();
}

void RootManager::OnDestroy()
{
    if (Engine::Application* application = Engine::Application::Current())
    {
        application->OnPauseChanged.Unsubscribe(pauseSubscription);
        application->OnFocusChanged.Unsubscribe(focusSubscription);
        application->OnQuitting.Unsubscribe(quitSubscription);
    }
    AdManager::OnAdLoaded.Unsubscribe(adLoadedSubscription);
    AdManager::OnAdOpening.Unsubscribe(adOpeningSubscription);
    AdManager::OnAdClosed.Unsubscribe(adClosedSubscription);
    GamePause::Release(this);
    if (singleInstance == this)
        singleInstance = nullptr;
}

void RootManager::HideLoading(Engine::SceneLoadOperation& _operation)
{
    if (!_operation.IsDone())
        return;
    if (progressBar != nullptr)
        progressBar->fillAmount = 1.0f;
    loaderTween.Complete();
    loading = false;
    // What the first screen needs is loaded: the content's parsed files can go.
    Engine::Resources::Store().ReleaseDocuments();
    // The consent flow, once per run, over the first screen: its region check and its age question come
    // before the advertising service may start.
    if (!firstScreenTime)
        PrivacyManager::StartPrivacySettingCollection(nullptr);
    firstScreenTime = Engine::Time::unscaledTime;
    auto deactivate = [this]
    {
        if (loadingCamera != nullptr)
            loadingCamera->SetActive(false);
        if (loader != nullptr)
            loader->Element().SetActive(false);
    };
    if (loader == nullptr)
    {
        deactivate();
        return;
    }
    // The first screen is there beneath: it can be touched while the loader fades.
    loader->blocksRaycasts = false;
    loader->interactable = false;
    fadeTween = Engine::Tweens::To([group = loader] { return group->alpha; },
                                   [group = loader](float _alpha) { group->alpha = _alpha; }, 0.0f,
                                   LOADER_FADE_SECONDS)
                    .SetIgnoreTimeScale(true)
                    .SetLink(this)
                    .OnComplete(deactivate);
}

void RootManager::Pause(bool _paused)
{
    paused = _paused;
    if (_paused)
    {
        AudioManager::MuteMusic(true);
        AudioManager::MuteSounds(true);
        GamePause::Hold(this);
        return;
    }
    AudioManager::ApplyStoredMuteChoices();
    GamePause::Release(this);
}

void RootManager::OnApplicationPause(bool _paused)
{
    // A system may end a game in the background at any moment: its save is on disk before it goes there.
    if (_paused)
    {
        SaveSystem::PlayerStateManager::Save(false);
        SaveSystem::PlayerStateManager::WaitForSaves();
    }
    inBackground = _paused;
    FollowAway();
}

void RootManager::OnApplicationFocus(bool _hasFocus)
{
    unfocused = !_hasFocus;
    FollowAway();
}

void RootManager::FollowAway()
{
    // A minimised window usually loses its focus too: the game comes back once both are over.
    const bool away = inBackground || unfocused;
    if (away == pausedWhileAway || !PausesWhenAway())
        return;
    pausedWhileAway = away;
    Pause(away);
}

void RootManager::OnApplicationQuit()
{
    // A quit waits for the last write.
    SaveSystem::PlayerStateManager::Save(false);
    SaveSystem::PlayerStateManager::WaitForSaves();
}

} // namespace Brindell::Zintar2::App
