// What a voice is told to play: the clip, its volume and pitch, looping, and the mixer group it feeds.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

#include <memory>

namespace Engine
{

struct AudioVoiceSettings
{
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    // Playback speed: 2 plays an octave up and twice as fast.
    float pitch = 1.0f;
    bool loop = false;
    int group = AudioMixer::MASTER;
};

} // namespace Engine
