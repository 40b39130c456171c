/*
 * Keeps the single audio manager and forwards ambiance, mute and sound requests to the audio
 * system and the effect player. Start claims the shared instance, installs the mixer and applies
 * the stored mute choices; OnDestroy gives the instance up. Sound requests are also noted in
 * shared records, which work without an instance, so callers can ask what was played even when
 * nothing is heard.
 */
#include "game/app/AudioManager.h"

#include "engine/audio/AudioMixerDefinition.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/app/AudioNames.h"
#include "game/app/SettingsManager.h"
#include "game/app/SoundEffectManager.h"

namespace Brindell::Zintar2::App
{

void AudioManager::Start()
{
    // A second manager destroys its own object and leaves before touching the mixer or the mute
    // state.
    if (instance != nullptr && instance != this)
    {
        Engine::Object::Destroy(&GetGameObject());
        return;
    }
    // Must precede the ambiance and mute calls below, which do not reach the audio system while
    // there is no instance.
    instance = this;
    // Only an object without a parent is kept across scene loads.
    if (Engine::SceneManager* scenes = Engine::SceneManager::Current();
        scenes != nullptr && GetGameObject().GetTransform().GetParent() == nullptr)
        scenes->DontDestroyOnLoad(GetGameObject());
    if (Engine::AudioSystem* system = Engine::AudioSystem::Current();
        system != nullptr && mainAudioMixer != nullptr)
        system->SetMixer(mainAudioMixer->Build());
    SetAmbiance(startAmbiance, 0.0f);
    MuteSounds(true);
    MuteMusic(true);
    // The settings screen applies the stored choices again at its own start; until it is there they are
    // applied here, so that the game is heard as the player left it.
    ApplyStoredMuteChoices();
}

void AudioManager::OnDestroy()
{
    // A duplicate destroyed by Start must not clear the instance of the manager that stays.
    if (instance == this)
        instance = nullptr;
}

void AudioManager::SetAmbiance(Ambiance _ambiance, float _duration)
{
    // Recorded before the checks, so the chosen mood is known even when no transition can be made.
    ambiance = _ambiance;
    const std::string snapshot = AudioNames::SnapshotName(_ambiance);
    Engine::AudioSystem* system = Engine::AudioSystem::Current();
    if (instance == nullptr || system == nullptr || snapshot.empty())
        return;
    system->TransitionTo(snapshot, _duration);
}

namespace
{
void MuteParameter(const char* _parameter, bool _muted)
{
    Engine::AudioSystem* system = Engine::AudioSystem::Current();
    if (!AudioManager::HasInstance() || system == nullptr)
        return;
    // Unmuting clears the parameter instead of writing a level, so no normal volume has to be
    // known here.
    if (_muted)
        system->SetFloat(_parameter, AudioManager::MUTED_DECIBELS);
    else
        system->ClearFloat(_parameter);
}
} // namespace

void AudioManager::MuteSounds(bool _muted)
{
    MuteParameter(SOUNDS_VOLUME_PARAMETER, _muted);
}

void AudioManager::MuteMusic(bool _muted)
{
    MuteParameter(MUSIC_VOLUME_PARAMETER, _muted);
}

void AudioManager::ApplyStoredMuteChoices()
{
    MuteSounds(SettingsManager::AreSoundsMuted());
    MuteMusic(SettingsManager::IsMusicMuted());
}

void AudioManager::PlaySound(Sound _sound)
{
    // Counts starts, not voices: nothing here lowers the count when a sound ends by itself.
    ++running[_sound];
    played.push_back(_sound);
    if (instance != nullptr && instance->soundEffectManager != nullptr)
        instance->soundEffectManager->PlaySound(_sound);
}

void AudioManager::PlaySound(std::string_view _sound)
{
    Sound sound{};
    if (!AudioNames::TryParse(_sound, sound))
    {
        Engine::Log::Warning("Cannot parse sound => " + std::string(_sound));
        return;
    }
    PlaySound(sound);
}

void AudioManager::StopSound(Sound _sound)
{
    // Drops the whole count, so one stop ends the record of a sound started three times.
    running.erase(_sound);
    if (instance != nullptr && instance->soundEffectManager != nullptr)
        instance->soundEffectManager->StopSound(_sound);
}

float AudioManager::SoundLength(Sound _sound)
{
    if (instance != nullptr && instance->soundEffectManager != nullptr)
        return instance->soundEffectManager->SoundLength(_sound);
    // Without an effect player the length comes from the shared table, or is 0 for a sound it does
    // not list.
    const auto found = lengths.find(_sound);
    return found != lengths.end() ? found->second : 0.0f;
}

bool AudioManager::IsPlaying(Sound _sound)
{
    // True from the first start until a stop or reset, even if the sound has already run out.
    return running.contains(_sound);
}

void AudioManager::Reset()
{
    // Clears the records alone; the instance stays and sounding voices are not stopped.
    running.clear();
    lengths.clear();
    played.clear();
    ambiance = Ambiance::Menu;
}

} // namespace Brindell::Zintar2::App
