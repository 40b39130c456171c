// The boot scene on a headless application: the interface, the render pipeline, fresh preferences and
// data folder, a live profile, and a game scene of two preparation steps that only records its build.
#pragma once

#include "tests/engine/support/EngineFixture.h"
#include "tests/support/TempPreferences.h"

#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/Platforms/Runtime/AndroidBackButtonManager.h"
#include "brindell/UI/Runtime/EventSystems/AdvancedStandaloneInputModule.h"
#include "engine/audio/AudioMixerDefinition.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/RenderPipeline.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UISystem.h"
#include "game/app/AudioManager.h"
#include "game/app/BootScene.h"
#include "game/app/GamePause.h"
#include "game/app/RootManager.h"
#include "game/app/ServerTimeUpdater.h"
#include "game/profile/PlayerState.h"
#include "game/profile/PlayerStateManager.h"
#include "game/profile/SaveSystemConstants.h"

#include <filesystem>
#include <memory>

namespace ZtTest
{

class BootFixture : public EngineFixture
{
  protected:
    using RootManager = Brindell::Zintar2::App::RootManager;

    BootFixture() : interfaceSystem(*application)
    {
        interfaceSystem.Events().AddInputModule<Brindell::UI::EventSystems::AdvancedStandaloneInputModule>();
        // A silent mixer with the two buses that a pause mutes.
        audio = std::make_unique<Engine::AudioSystem>(application.get());
        audio->Open({.steppedClock = true, .silent = true});
        mixer.groups = {{"Sounds", ""}, {"Music", ""}};
        mixer.parameters = {{"SoundsVolume", "Sounds"}, {"MusicVolume", "Music"}};
        audio->SetMixer(mixer.Build());
        Engine::GameObject::Create("Audio")
            ->AddComponent<Brindell::Zintar2::App::AudioManager>()
            ->mainAudioMixer = &mixer;
        Brindell::Zintar2::App::GamePause::Reset();
        RootManager::MainThreadDispatcher().Clear();
        Brindell::Zintar2::SaveSystem::PlayerStateManager::SetPlayerState(
            std::make_unique<Brindell::Zintar2::SaveSystem::PlayerState>());
        Brindell::Zintar2::App::BootScene::Register(Scenes());
        Scenes().RegisterScene("Game", [this](Engine::Scene&) { gameSceneBuilt = true; },
                               {{"content", 1.0f, [] {}}, {"translations", 1.0f, [] {}}});
    }
    ~BootFixture() override
    {
        loop.reset();
        Brindell::Zintar2::SaveSystem::PlayerStateManager::SetPlayerState(nullptr);
        Brindell::Zintar2::App::GamePause::Reset();
        Brindell::Zintar2::App::AudioManager::Reset();
        RootManager::MainThreadDispatcher().Clear();
        Brindell::Platforms::AndroidBackButtonManager::DestroyInstance();
        Brindell::Zintar2::App::ServerTimeUpdater::Reset();
        // The loading label read the translations: none may outlive the content the next test loads.
        Brindell::Internationalization::I18n::Reset();
    }

    RootManager& Boot()
    {
        Scenes().LoadSceneAdditive(Brindell::Zintar2::App::BootScene::NAME);
        return *RootManager::Instance();
    }
    // Runs frames until the test holds, at most a few seconds of them.
    template <class Condition> bool FramesUntil(Condition _condition, int _frames = 200)
    {
        for (int frame = 0; frame < _frames && !_condition(); ++frame)
            RunFrames(1);
        return _condition();
    }
    static std::filesystem::path ProfileFile()
    {
        return Brindell::Zintar2::SaveSystem::SaveSystemConstants::PlayerStateFilePath();
    }
    static Brindell::Zintar2::SaveSystem::PlayerState& Profile()
    {
        return *Brindell::Zintar2::SaveSystem::PlayerStateManager::PlayerState();
    }

    // Whether the bus's volume parameter holds the muted level.
    bool Muted(const char* _parameter) const
    {
        float decibels = 0.0f;
        return audio->GetFloat(_parameter, decibels) &&
               decibels == Brindell::Zintar2::App::AudioManager::MUTED_DECIBELS;
    }
    bool MusicMuted() const { return Muted("MusicVolume"); }
    bool SoundsMuted() const { return Muted("SoundsVolume"); }

    TempPreferences preferences;
    Engine::AudioMixerDefinition mixer;
    std::unique_ptr<Engine::AudioSystem> audio;
    Engine::UI::UISystem interfaceSystem;
    Engine::RenderPipeline pipeline;
    bool gameSceneBuilt = false;
};

} // namespace ZtTest
