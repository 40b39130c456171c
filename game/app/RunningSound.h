// A sound given to a voice, remembered so that StopSound can find the voices it plays on.
#pragma once

#include "game/app/Sound.h"

namespace Engine
{
class AudioSource;
}

namespace Brindell::Zintar2::App
{

struct RunningSound
{
    Sound name = Sound::BlockExplosion;
    Engine::AudioSource* audioSource = nullptr;
};

} // namespace Brindell::Zintar2::App
