// The sound output: a fixed set of voices mixed through the AudioMixer into the device that SDL_mixer
// opens, and the clips decoded from the content.
//
// Clocks. With a real-time clock (the window) the device pulls the mix as it plays. With a stepped clock
// (headless runs and tests) the mix follows the game instead: each frame moves it by the frame's real
// seconds, and only SDL's file-writing "disk" driver receives what it renders, sample-exact and in step
// with the game; any other device stays silent then, since it would pace a headless run to real time.
// Without any device (no sound card), or when opened silent, the mix is moved on by the frame clock and
// heard by no one: voices still end, music still moves on, clips still load, and nothing fails. The
// reason is logged once.
// Voices and the mixer are changed from the main thread only; the device thread only renders.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioVoiceSettings.h"
#include "engine/core/Event.h"

#include <array>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

class Application;

struct AudioSystemOptions
{
    // The game's clock is stepped (the headless backend).
    bool steppedClock = false;
    // Never open a sound device: the mix runs unheard (tests).
    bool silent = false;
};

class AudioSystem
{
  public:
    static constexpr int MAX_VOICES = 48;
    // Frames of one device buffer: about 21 ms, well inside a frame of the game.
    static constexpr int DEVICE_BUFFER_FRAMES = 1024;
    // How long a cut voice fades out instead of clicking.
    static constexpr int FADE_OUT_FRAMES = 240;

    // With an application, a stepped mix is moved on at the end of each of its frames.
    explicit AudioSystem(Application* _application = nullptr);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The live one, or null.
    static AudioSystem* Current();

    // Opens the device (see the header comment); false when no sound is heard, which is no error.
    bool Open(const AudioSystemOptions& _options = {});
    void Close();
    // Whether a device receives the mix.
    bool IsHeard() const { return m_heard; }
    // Whether the mix follows the game's clock (Step) rather than the device's.
    bool IsStepped() const { return m_stepped; }
    // The SDL driver in use ("pulseaudio", "disk", "dummy"), empty when none is open.
    const std::string& DriverName() const { return m_driver; }

    // The clip at a resource path ("Audio/Sounds/Run"), decoded once and cached. A missing or unreadable
    // clip is logged once with its path and gives null, which plays as silence.
    std::shared_ptr<const AudioClip> LoadClip(std::string_view _resourcePath);
    // Whether the clip exists and decodes, with the reason when it does not; nothing is logged or cached.
    bool CheckClip(std::string_view _resourcePath, std::string& _problem);
    void ClearClipCache();

    // Replaces the mixer (voices keep their group indices: build groups before voices use them).
    void SetMixer(AudioMixer _mixer);
    int FindGroup(std::string_view _name) const;
    bool TransitionTo(std::string_view _snapshot, float _seconds);
    bool SetFloat(std::string_view _parameter, float _decibels);
    bool ClearFloat(std::string_view _parameter);
    bool GetFloat(std::string_view _parameter, float& _decibels) const;
    std::string CurrentSnapshot() const;
    float GroupGain(int _group) const;

    // A voice of the fixed set, or -1 (logged) when all are taken.
    int AcquireVoice();
    void ReleaseVoice(int _voice);
    // Starts the voice from the beginning of the clip.
    void PlayVoice(int _voice, const AudioVoiceSettings& _settings);
    // Volume, pitch, loop and group of a voice that plays on; the clip is not changed.
    void UpdateVoice(int _voice, const AudioVoiceSettings& _settings);
    // Stops and rewinds it to the start.
    void StopVoice(int _voice);
    bool IsVoicePlaying(int _voice) const;
    // Seconds into its clip.
    float VoiceTime(int _voice) const;
    void SetVoiceTime(int _voice, float _seconds);

    // Mixes the next _frames frames into _stereo (overwritten), moving voices and transitions on.
    void Render(float* _stereo, int _frames);
    // Moves everything on by _frames frames without producing sound.
    void Advance(std::int64_t _frames);
    // A stepped clock's frame: moves the mix on by _seconds, rendering it for the disk writer.
    void Step(double _seconds);
    // Frames rendered or advanced since opening.
    std::int64_t MixedFrames() const;

  private:
    struct Voice
    {
        AudioVoiceSettings settings;
        double position = 0.0;
        float gain = 0.0f;
        bool acquired = false;
        bool playing = false;
        bool fresh = false;
    };
    struct Tail
    {
        std::shared_ptr<const AudioClip> clip;
        double position = 0.0;
        float pitch = 1.0f;
        float gain = 0.0f;
        int remaining = 0;
    };

    static void DeviceCallback(void* _self, std::uint8_t* _stream, int _length);
    void FillFromCapture(float* _stereo, int _frames);
    bool OpenDevice(std::string& _error);
    void StartCapture();
    void CloseDevice();
    void CutVoice(Voice& _voice);
    void RenderLocked(float* _stereo, int _frames);
    void AdvanceLocked(std::int64_t _frames);
    bool ValidVoice(int _voice) const { return _voice >= 0 && _voice < MAX_VOICES; }

    Application* m_application = nullptr;
    std::uint64_t m_frameCallback = 0;
    mutable std::mutex m_lock;
    AudioMixer m_mixer;
    std::array<Voice, MAX_VOICES> m_voices;
    std::array<Tail, 16> m_tails;
    std::array<float, 64> m_groupGains{};
    std::int64_t m_mixedFrames = 0;

    bool m_deviceOpen = false;
    bool m_captureWanted = false;
    bool m_heard = false;
    bool m_stepped = false;
    std::string m_driver;
    double m_stepRemainder = 0.0;
    std::vector<float> m_stepBuffer;

    // Stepped output for the disk writer: the game thread renders, the device thread takes.
    std::mutex m_captureLock;
    std::condition_variable m_captureChanged;
    std::vector<float> m_capture;
    std::size_t m_captureRead = 0;
    std::size_t m_captureSize = 0;
    bool m_capturing = false;
    bool m_closing = false;
    bool m_released = false;

    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> m_clips;
    std::set<std::string, std::less<>> m_missingClips;
};

} // namespace Engine
