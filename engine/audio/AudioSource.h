// A voice on a scene object: it takes one of the audio system's fixed voices when it wakes and gives it
// back when it is destroyed. Without an audio system it keeps its settings and plays nothing.
#pragma once

#include "engine/audio/AudioVoiceSettings.h"
#include "engine/scene/Component.h"

namespace Engine
{

class AudioSource : public Component
{
  public:
    std::shared_ptr<const AudioClip> Clip() const { return m_settings.clip; }
    void SetClip(std::shared_ptr<const AudioClip> _clip) { m_settings.clip = std::move(_clip); }
    float Volume() const { return m_settings.volume; }
    void SetVolume(float _volume);
    float Pitch() const { return m_settings.pitch; }
    void SetPitch(float _pitch);
    bool Loop() const { return m_settings.loop; }
    void SetLoop(bool _loop);
    // The mixer group it plays into (AudioSystem::FindGroup).
    int OutputGroup() const { return m_settings.group; }
    void SetOutputGroup(int _group);

    // From the start of the clip; a voice that was playing is cut.
    void Play();
    // Stops and rewinds to the start.
    void Stop();
    bool IsPlaying() const;
    // Seconds into the clip.
    float Time() const;
    void SetTime(float _seconds);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void Push();

    AudioVoiceSettings m_settings;
    int m_voice = -1;
};

} // namespace Engine
