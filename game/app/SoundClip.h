// One row of the effects table: which clip a sound plays, how loud, at what pitch and into which group.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "game/app/Sound.h"

#include <memory>

namespace Brindell::Zintar2::App
{

struct SoundClip
{
    Sound name = Sound::BlockExplosion;
    float volume = 1.0f;
    float pitch = 1.0f;
    // Null when the file was missing or unreadable: the sound is then silence of no length.
    std::shared_ptr<const Engine::AudioClip> audioClip;
    int output = Engine::AudioMixer::MASTER;
};

} // namespace Brindell::Zintar2::App
