// Plays the effects on a fixed pool of voices: a free voice when there is one, else the one closest to
// the end of its clip. It remembers which sound each voice was given, one record a voice, so that stopping
// a sound stops only the voices still playing it.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "game/app/RunningSound.h"
#include "game/app/SoundClip.h"

#include <vector>

namespace Brindell::Zintar2::App
{

class SoundEffectManager : public Engine::Component
{
  public:
    std::vector<SoundClip> soundClips;
    // The pool, authored and fixed: no voice is made while the game runs.
    std::vector<Engine::AudioSource*> audioSources;
    std::vector<RunningSound> runnningAudioSources;

    void PlaySound(Sound _sound);
    // Every voice playing the sound stops and goes back to the start of its clip.
    void StopSound(Sound _sound);
    // Seconds of the sound's clip; 0 when it has none.
    float SoundLength(Sound _sound) const;

    // The first table entry of the sound, or null.
    const SoundClip* FindSoundClip(Sound _sound) const;
    // The first voice that is idle, else the busy one with the least time left (the earlier on a tie).
    Engine::AudioSource* GetFirstAvailableSource() const;
    static float RemainingTime(const Engine::AudioSource& _source);
};

} // namespace Brindell::Zintar2::App
