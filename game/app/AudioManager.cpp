#include "game/app/AudioManager.h"

namespace Brindell::Zintar2::App
{

void AudioManager::PlaySound(Sound _sound)
{
    ++running[_sound];
    played.push_back(_sound);
}

void AudioManager::StopSound(Sound _sound)
{
    running.erase(_sound);
}

float AudioManager::SoundLength(Sound _sound)
{
    const auto found = lengths.find(_sound);
    return found != lengths.end() ? found->second : 0.0f;
}

void AudioManager::SetAmbiance(Ambiance _ambiance, float)
{
    ambiance = _ambiance;
}

bool AudioManager::IsPlaying(Sound _sound)
{
    return running.contains(_sound);
}

void AudioManager::Reset()
{
    running.clear();
    lengths.clear();
    played.clear();
    ambiance = Ambiance::Menu;
}

} // namespace Brindell::Zintar2::App
