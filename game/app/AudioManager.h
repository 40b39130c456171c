// The game's front to sound: plays and stops the named effects, gives their lengths, moves the mixer
// between the four ambiances and mutes the effects and music buses. One live instance, kept across
// scene loads; a second one removes itself at its first frame. Calls made while none is live change
// nothing (and SoundLength is 0).
// Every call is also recorded, instance or not, so that tests of play can see what would be heard.
#pragma once

#include "engine/scene/Component.h"
#include "game/app/Ambiance.h"
#include "game/app/Sound.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
class AudioMixerDefinition;
}

namespace Brindell::Zintar2::App
{

class SoundEffectManager;

class AudioManager : public Engine::Component
{
  public:
    static constexpr const char* SOUNDS_VOLUME_PARAMETER = "SoundsVolume";
    static constexpr const char* MUSIC_VOLUME_PARAMETER = "MusicVolume";
    static constexpr float MUTED_DECIBELS = -80.0f;

    // The authored mixer, built into the audio system when the instance starts.
    const Engine::AudioMixerDefinition* mainAudioMixer = nullptr;
    SoundEffectManager* soundEffectManager = nullptr;
    // Where the mixer is at the start, at once.
    Ambiance startAmbiance = Ambiance::Menu;

    static bool HasInstance() { return instance != nullptr; }
    static AudioManager* Instance() { return instance; }

    static void SetAmbiance(Ambiance _ambiance, float _duration);
    static void MuteSounds(bool _muted);
    static void MuteMusic(bool _muted);
    // The stored choices of the settings ("mutedSounds", "mutedMusic") applied to the buses.
    static void ApplyStoredMuteChoices();

    static void PlaySound(Sound _sound);
    // The sound by its exact name or number; anything else logs "Cannot parse sound => " + the name.
    static void PlaySound(std::string_view _sound);
    static void StopSound(Sound _sound);
    // Seconds of the sound's clip; 0 when it has none.
    static float SoundLength(Sound _sound);

    // What tests look at: the sounds started since the last reset, in order, those not stopped since,
    // the last ambiance asked for, and lengths to answer while no instance is live.
    static bool IsPlaying(Sound _sound);
    static Ambiance CurrentAmbiance() { return ambiance; }
    static const std::vector<Sound>& PlayedSounds() { return played; }
    static void SetSoundLength(Sound _sound, float _seconds) { lengths[_sound] = _seconds; }
    static void Reset();

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    static inline AudioManager* instance = nullptr;
    static inline std::map<Sound, int> running;
    static inline std::map<Sound, float> lengths;
    static inline std::vector<Sound> played;
    static inline Ambiance ambiance = Ambiance::Menu;
};

} // namespace Brindell::Zintar2::App
