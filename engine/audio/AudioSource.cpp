/*
 * Keeps the settings in the component and forwards them to the current audio system under the
 * voice index taken in Awake. The system is looked up on each call; without one, or without a
 * voice, the setters only store their value.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"

namespace Engine
{

// The index stays -1 when all voices are taken, and no later call here tries again.
void AudioSource::Awake()
{
    if (AudioSystem* system = AudioSystem::Current())
        m_voice = system->AcquireVoice();
}

void AudioSource::OnDestroy()
{
    if (AudioSystem* system = AudioSystem::Current(); system != nullptr && m_voice >= 0)
        system->ReleaseVoice(m_voice);
    m_voice = -1;
}

// UpdateVoice takes volume, pitch, loop and group but not the clip, so a new clip is heard only
// from the next Play.
void AudioSource::Push()
{
    if (AudioSystem* system = AudioSystem::Current(); system != nullptr && m_voice >= 0)
        system->UpdateVoice(m_voice, m_settings);
}

void AudioSource::SetVolume(float _volume)
{
    m_settings.volume = _volume;
    Push();
}

void AudioSource::SetPitch(float _pitch)
{
    m_settings.pitch = _pitch;
    Push();
}

void AudioSource::SetLoop(bool _loop)
{
    m_settings.loop = _loop;
    Push();
}

void AudioSource::SetOutputGroup(int _group)
{
    m_settings.group = _group;
    Push();
}

void AudioSource::Play()
{
    if (AudioSystem* system = AudioSystem::Current(); system != nullptr && m_voice >= 0)
        system->PlayVoice(m_voice, m_settings);
}

void AudioSource::Stop()
{
    if (AudioSystem* system = AudioSystem::Current(); system != nullptr && m_voice >= 0)
        system->StopVoice(m_voice);
}

bool AudioSource::IsPlaying() const
{
    const AudioSystem* system = AudioSystem::Current();
    return system != nullptr && m_voice >= 0 && system->IsVoicePlaying(m_voice);
}

float AudioSource::Time() const
{
    const AudioSystem* system = AudioSystem::Current();
    return system != nullptr && m_voice >= 0 ? system->VoiceTime(m_voice) : 0.0f;
}

// The time is clamped to the length of the clip last played. Play starts from 0, so a time set
// before it is lost.
void AudioSource::SetTime(float _seconds)
{
    if (AudioSystem* system = AudioSystem::Current(); system != nullptr && m_voice >= 0)
        system->SetVoiceTime(m_voice, _seconds);
}

} // namespace Engine
