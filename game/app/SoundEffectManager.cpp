/*
 * Plays a sound by finding its row in the effects table, choosing a voice from the pool, copying
 * the row's settings onto it and noting the pair in the running list. Stopping a sound reads that
 * list and not the pool, so it depends on PlaySound replacing a voice's record at each reuse. A
 * sound without a row is ignored.
 */
#include "game/app/SoundEffectManager.h"

#include <algorithm>

namespace Brindell::Zintar2::App
{

const SoundClip* SoundEffectManager::FindSoundClip(Sound _sound) const
{
    const auto found = std::find_if(soundClips.begin(), soundClips.end(),
                                    [&](const SoundClip& _clip) { return _clip.name == _sound; });
    return found != soundClips.end() ? &*found : nullptr;
}

// Counted in the clip's own seconds, pitch left out: a 3-second clip at 2.5 gives 0.5.
float SoundEffectManager::RemainingTime(const Engine::AudioSource& _source)
{
    return _source.Clip() != nullptr ? _source.Clip()->Length() - _source.Time() : 0.0f;
}

Engine::AudioSource* SoundEffectManager::GetFirstAvailableSource() const
{
    Engine::AudioSource* nearestEnd = nullptr;
    for (Engine::AudioSource* source : audioSources)
    {
        if (source == nullptr)
            continue;
        // A voice without a clip counts as idle even if it reports playing, so it is taken before
        // a sounding one is cut.
        if (source->Clip() == nullptr || !source->IsPlaying())
            return source;
        if (nearestEnd == nullptr || RemainingTime(*source) < RemainingTime(*nearestEnd))
            nearestEnd = source;
    }
    return nearestEnd;
}

void SoundEffectManager::PlaySound(Sound _sound)
{
    const SoundClip* entry = FindSoundClip(_sound);
    if (entry == nullptr)
        return;
    Engine::AudioSource* source = GetFirstAvailableSource();
    if (source == nullptr)
        return;
    // The voice's earlier sound is over or cut: its record goes, so that stopping that sound later never
    // stops what the voice plays now, and the list never holds more records than there are voices.
    std::erase_if(runnningAudioSources,
                  [&](const RunningSound& _running) { return _running.audioSource == source; });
    // The voice still carries its last sound's settings, so each one is written again before Play.
    source->SetClip(entry->audioClip);
    source->SetLoop(false);
    source->SetVolume(entry->volume);
    source->SetPitch(entry->pitch);
    source->SetOutputGroup(entry->output);
    source->Play();
    runnningAudioSources.push_back({_sound, source});
}

void SoundEffectManager::StopSound(Sound _sound)
{
    // The test also does the stopping, so one pass silences the voices and drops their records.
    // Records outlive a clip that ended by itself, so Stop may reach a voice already silent.
    std::erase_if(runnningAudioSources,
                  [&](const RunningSound& _running)
                  {
                      if (_running.name != _sound)
                          return false;
                      _running.audioSource->Stop();
                      _running.audioSource->SetTime(0.0f);
                      return true;
                  });
}

float SoundEffectManager::SoundLength(Sound _sound) const
{
    const SoundClip* entry = FindSoundClip(_sound);
    return entry != nullptr && entry->audioClip != nullptr ? entry->audioClip->Length() : 0.0f;
}

} // namespace Brindell::Zintar2::App
