#include "engine/audio/AudioSystem.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <span>

namespace Engine
{
namespace
{
AudioSystem* current = nullptr;

constexpr float SAMPLE_SCALE = 1.0f / 32768.0f;
// The disk writer's queue: a second of sound ahead of it at most.
constexpr std::size_t CAPTURE_CAPACITY = AudioClip::SAMPLE_RATE * AudioClip::CHANNELS;
// A stalled side gives up waiting after this, so that neither thread can hang the other. It is long: on a
// loaded machine a frame (the first ones load the content) may take seconds, and a writer that gave up
// would put silence into the file where the game had not yet rendered its sound.
constexpr auto CAPTURE_PATIENCE = std::chrono::seconds(30);

bool SameText(const char* _a, const char* _b)
{
    return _a != nullptr && _b != nullptr && std::strcmp(_a, _b) == 0;
}
} // namespace

AudioSystem::AudioSystem(Application* _application) : m_application(_application)
{
    if (current != nullptr)
        Log::Error("AudioSystem: a second audio system was made; the first one stays in use");
    else
        current = this;
    if (m_application != nullptr)
        m_frameCallback = m_application->AddFrameCallback(FrameStage::EndOfFrame,
                                                          [this]
                                                          {
                                                              if (m_stepped)
                                                                  Step(Time::unscaledDeltaTime);
                                                          });
}

AudioSystem::~AudioSystem()
{
    if (m_application != nullptr)
        m_application->RemoveFrameCallback(m_frameCallback);
    Close();
    if (current == this)
        current = nullptr;
}

AudioSystem* AudioSystem::Current()
{
    return current;
}

namespace
{
// The sound library's own error reporter, silent: without a sound card it prints a page of lines of its
// configuration search to the terminal before the device fails, and the one warning below says all a
// player needs. The library is the one the platform layer loads for itself; where it is absent there is
// nothing to quiet.
void QuietAlsaReporter(const char*, int, const char*, int, const char*, ...) {}

void QuietSoundLibrary()
{
    static const bool quieted = []
    {
        void* library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
        if (library == nullptr)
            return false;
        using Reporter = void (*)(const char*, int, const char*, int, const char*, ...);
        using SetReporter = int (*)(Reporter);
        auto* set = reinterpret_cast<SetReporter>(dlsym(library, "snd_lib_error_set_handler"));
        return set != nullptr && set(&QuietAlsaReporter) == 0;
    }();
    (void)quieted;
}
} // namespace

bool AudioSystem::OpenDevice(std::string& _error)
{
    QuietSoundLibrary();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    {
        _error = SDL_GetError();
        return false;
    }
    // Hooked before the device opens: the device starts asking for sound as soon as it is open, and a first
    // block it took from the mixer's own (silent) player would put the file writer's copy a block behind
    // the game's frames.
    Mix_HookMusic(&AudioSystem::DeviceCallback, this);
    // Asked for exactly: SDL converts for the device, so the mix is always this format.
    if (Mix_OpenAudioDevice(AudioClip::SAMPLE_RATE, AUDIO_F32SYS, AudioClip::CHANNELS, DEVICE_BUFFER_FRAMES,
                            nullptr, 0) != 0)
    {
        _error = SDL_GetError();
        Mix_HookMusic(nullptr, nullptr);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    const char* name = SDL_GetCurrentAudioDriver();
    m_driver = name != nullptr ? name : "";
    m_deviceOpen = true;
    return true;
}

bool AudioSystem::Open(const AudioSystemOptions& _options)
{
    Close();
    m_stepped = _options.steppedClock;
    if (_options.silent)
        return false;
    if (m_stepped)
    {
        // Under a stepped clock only the file writer can follow the game; a headless run never reaches for
        // the sound card unless told to. The writer is opened at the first frame, so that its file holds the
        // game's frames from the first one on.
        m_captureWanted = SameText(std::getenv("SDL_AUDIODRIVER"), "disk");
        return m_captureWanted;
    }
    std::string error;
    if (!OpenDevice(error))
    {
        Log::Warning("audio: no sound device could be opened (" + error + "); the game runs without sound");
        // Unheard, the mix follows the frame clock.
        m_stepped = true;
        return false;
    }
    m_heard = true;
    Log::Info("audio: playing through " + m_driver);
    return true;
}

void AudioSystem::StartCapture()
{
    m_captureWanted = false;
    {
        std::lock_guard capture(m_captureLock);
        m_capture.assign(CAPTURE_CAPACITY, 0.0f);
        m_captureRead = m_captureSize = 0;
        m_capturing = true;
        m_closing = false;
    }
    std::string error;
    if (!OpenDevice(error))
    {
        Log::Warning("audio: the disk writer could not be opened (" + error +
                     "); the game runs without sound");
        std::lock_guard capture(m_captureLock);
        m_capturing = false;
        return;
    }
    m_heard = true;
    Log::Info("audio: writing the mix through " + m_driver + " in step with the game");
}

void AudioSystem::Close()
{
    if (m_capturing)
    {
        // What the game rendered last reaches the file (its last block filled out with silence) before the
        // device goes.
        std::unique_lock capture(m_captureLock);
        m_closing = true;
        m_captureChanged.notify_all();
        m_captureChanged.wait_for(capture, CAPTURE_PATIENCE, [this] { return m_captureSize == 0; });
        // The writer may stop now: it waits in its callback until then, so that it does not fill the file
        // with silence while the device closes.
        m_released = true;
        m_captureChanged.notify_all();
    }
    CloseDevice();
    {
        std::lock_guard capture(m_captureLock);
        m_capturing = false;
        m_closing = false;
        m_released = false;
        m_captureSize = m_captureRead = 0;
    }
    m_captureWanted = false;
    m_heard = false;
}

void AudioSystem::CloseDevice()
{
    if (!m_deviceOpen)
        return;
    // Closed before the hook is taken away, so that the device never plays anything else.
    Mix_CloseAudio();
    Mix_HookMusic(nullptr, nullptr);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_deviceOpen = false;
    m_driver.clear();
}

void AudioSystem::DeviceCallback(void* _self, std::uint8_t* _stream, int _length)
{
    auto* self = static_cast<AudioSystem*>(_self);
    auto* stereo = reinterpret_cast<float*>(_stream);
    const int frames = _length / static_cast<int>(sizeof(float) * AudioClip::CHANNELS);
    if (self->m_capturing)
        self->FillFromCapture(stereo, frames);
    else
        self->Render(stereo, frames);
}

void AudioSystem::FillFromCapture(float* _stereo, int _frames)
{
    const std::size_t wanted = static_cast<std::size_t>(_frames) * AudioClip::CHANNELS;
    std::unique_lock capture(m_captureLock);
    m_captureChanged.wait_for(capture, CAPTURE_PATIENCE,
                              [&] { return m_closing || m_captureSize >= wanted; });
    const std::size_t taken = std::min(wanted, m_captureSize);
    for (std::size_t i = 0; i < taken; ++i)
        _stereo[i] = m_capture[(m_captureRead + i) % m_capture.size()];
    std::fill(_stereo + taken, _stereo + wanted, 0.0f);
    m_captureRead = (m_captureRead + taken) % m_capture.size();
    m_captureSize -= taken;
    m_captureChanged.notify_all();
}

void AudioSystem::Step(double _seconds)
{
    m_stepRemainder += std::max(0.0, _seconds) * AudioClip::SAMPLE_RATE;
    // A hair of slack, so that frame times that add up to whole frames never lose one to rounding.
    const auto frames = static_cast<std::int64_t>(m_stepRemainder + 1e-6);
    m_stepRemainder -= static_cast<double>(frames);
    if (frames <= 0)
        return;
    if (m_captureWanted)
        StartCapture();
    if (!m_capturing)
    {
        Advance(frames);
        return;
    }
    m_stepBuffer.resize(static_cast<std::size_t>(frames) * AudioClip::CHANNELS);
    Render(m_stepBuffer.data(), static_cast<int>(frames));
    std::size_t written = 0;
    std::unique_lock capture(m_captureLock);
    while (written < m_stepBuffer.size())
    {
        if (!m_captureChanged.wait_for(capture, CAPTURE_PATIENCE,
                                       [this] { return m_captureSize < m_capture.size(); }))
            break; // the writer stopped taking: the rest of this frame is lost rather than the game stalled
        const std::size_t room = std::min(m_capture.size() - m_captureSize, m_stepBuffer.size() - written);
        const std::size_t end = (m_captureRead + m_captureSize) % m_capture.size();
        for (std::size_t i = 0; i < room; ++i)
            m_capture[(end + i) % m_capture.size()] = m_stepBuffer[written + i];
        m_captureSize += room;
        written += room;
        m_captureChanged.notify_all();
    }
}

std::shared_ptr<const AudioClip> AudioSystem::LoadClip(std::string_view _resourcePath)
{
    if (_resourcePath.empty())
        return nullptr;
    if (const auto found = m_clips.find(_resourcePath); found != m_clips.end())
        return found->second;
    if (m_missingClips.contains(_resourcePath))
        return nullptr;
    std::string problem;
    std::shared_ptr<const AudioClip> clip;
    auto* file = Resources::Load<TextAsset>(_resourcePath);
    if (file == nullptr)
        problem = "is missing";
    else
    {
        const std::string name(_resourcePath.substr(_resourcePath.rfind('/') + 1));
        std::string error;
        // The decoded samples are what is kept, or the bytes themselves for a clip decoded as it plays.
        clip = AudioClip::Load(name, std::move(file->text), error);
        if (clip == nullptr)
            problem = "cannot be decoded (" + error + ")";
        Resources::UnloadAsset(file);
    }
    if (clip == nullptr)
    {
        Log::Warning("audio: the clip " + std::string(_resourcePath) + " " + problem +
                     "; it plays as silence");
        m_missingClips.emplace(_resourcePath);
        return nullptr;
    }
    m_clips.emplace(std::string(_resourcePath), clip);
    return clip;
}

bool AudioSystem::CheckClip(std::string_view _resourcePath, std::string& _problem)
{
    if (const auto found = m_clips.find(_resourcePath); found != m_clips.end())
        return true;
    auto* file = Resources::Load<TextAsset>(_resourcePath);
    if (file == nullptr)
    {
        _problem = "is missing";
        return false;
    }
    std::string error;
    const auto clip = AudioClip::Decode(std::string(_resourcePath), file->Text(), error);
    Resources::UnloadAsset(file);
    if (clip == nullptr)
        _problem = "cannot be decoded (" + error + ")";
    else if (clip->FrameCount() == 0)
        _problem = "holds no sound";
    return clip != nullptr && clip->FrameCount() > 0;
}

void AudioSystem::ClearClipCache()
{
    m_clips.clear();
    m_missingClips.clear();
}

void AudioSystem::SetMixer(AudioMixer _mixer)
{
    std::lock_guard lock(m_lock);
    m_mixer = std::move(_mixer);
}

int AudioSystem::FindGroup(std::string_view _name) const
{
    std::lock_guard lock(m_lock);
    return m_mixer.FindGroup(_name);
}

bool AudioSystem::TransitionTo(std::string_view _snapshot, float _seconds)
{
    std::lock_guard lock(m_lock);
    return m_mixer.TransitionTo(_snapshot, _seconds);
}

bool AudioSystem::SetFloat(std::string_view _parameter, float _decibels)
{
    std::lock_guard lock(m_lock);
    return m_mixer.SetFloat(_parameter, _decibels);
}

bool AudioSystem::ClearFloat(std::string_view _parameter)
{
    std::lock_guard lock(m_lock);
    return m_mixer.ClearFloat(_parameter);
}

bool AudioSystem::GetFloat(std::string_view _parameter, float& _decibels) const
{
    std::lock_guard lock(m_lock);
    return m_mixer.GetFloat(_parameter, _decibels);
}

std::string AudioSystem::CurrentSnapshot() const
{
    std::lock_guard lock(m_lock);
    return m_mixer.CurrentSnapshot();
}

float AudioSystem::GroupGain(int _group) const
{
    std::lock_guard lock(m_lock);
    return _group >= 0 && _group < m_mixer.GroupCount() ? m_mixer.GroupGain(_group) : 0.0f;
}

int AudioSystem::AcquireVoice()
{
    std::lock_guard lock(m_lock);
    for (int i = 0; i < MAX_VOICES; ++i)
        if (!m_voices[i].acquired)
        {
            m_voices[i] = Voice{};
            m_voices[i].acquired = true;
            return i;
        }
    Log::Error("AudioSystem.AcquireVoice: all " + std::to_string(MAX_VOICES) + " voices are taken");
    return -1;
}

void AudioSystem::ReleaseVoice(int _voice)
{
    std::lock_guard lock(m_lock);
    if (!ValidVoice(_voice))
        return;
    CutVoice(m_voices[_voice]);
    m_voices[_voice] = Voice{};
}

void AudioSystem::CutVoice(Voice& _voice)
{
    // An audible voice that is cut fades out over a few milliseconds from where it was.
    if (_voice.playing && _voice.settings.clip != nullptr && _voice.gain > 0.0f)
        for (Tail& tail : m_tails)
            if (tail.remaining == 0)
            {
                tail = Tail{_voice.settings.clip, _voice.position, _voice.settings.pitch, _voice.gain,
                            FADE_OUT_FRAMES};
                break;
            }
    _voice.playing = false;
    _voice.position = 0.0;
}

void AudioSystem::PlayVoice(int _voice, const AudioVoiceSettings& _settings)
{
    std::lock_guard lock(m_lock);
    if (!ValidVoice(_voice) || !m_voices[_voice].acquired)
        return;
    Voice& voice = m_voices[_voice];
    CutVoice(voice);
    voice.settings = _settings;
    voice.position = 0.0;
    voice.playing = true;
    voice.fresh = true;
}

void AudioSystem::UpdateVoice(int _voice, const AudioVoiceSettings& _settings)
{
    std::lock_guard lock(m_lock);
    if (!ValidVoice(_voice))
        return;
    AudioVoiceSettings& settings = m_voices[_voice].settings;
    settings.volume = _settings.volume;
    settings.pitch = _settings.pitch;
    settings.loop = _settings.loop;
    settings.group = _settings.group;
}

void AudioSystem::StopVoice(int _voice)
{
    std::lock_guard lock(m_lock);
    if (ValidVoice(_voice))
        CutVoice(m_voices[_voice]);
}

bool AudioSystem::IsVoicePlaying(int _voice) const
{
    std::lock_guard lock(m_lock);
    return ValidVoice(_voice) && m_voices[_voice].playing;
}

float AudioSystem::VoiceTime(int _voice) const
{
    std::lock_guard lock(m_lock);
    return ValidVoice(_voice) ? static_cast<float>(m_voices[_voice].position / AudioClip::SAMPLE_RATE) : 0.0f;
}

void AudioSystem::SetVoiceTime(int _voice, float _seconds)
{
    std::lock_guard lock(m_lock);
    if (!ValidVoice(_voice))
        return;
    Voice& voice = m_voices[_voice];
    const double frames =
        voice.settings.clip != nullptr ? static_cast<double>(voice.settings.clip->FrameCount()) : 0.0;
    voice.position = std::clamp(static_cast<double>(_seconds) * AudioClip::SAMPLE_RATE, 0.0, frames);
}

std::int64_t AudioSystem::MixedFrames() const
{
    std::lock_guard lock(m_lock);
    return m_mixedFrames;
}

void AudioSystem::Render(float* _stereo, int _frames)
{
    std::lock_guard lock(m_lock);
    RenderLocked(_stereo, _frames);
}

void AudioSystem::Advance(std::int64_t _frames)
{
    std::lock_guard lock(m_lock);
    AdvanceLocked(_frames);
}

namespace
{
// Adds a clip from _position at _pitch with a gain that moves linearly from _fromGain to _toGain; returns
// the frames it produced before the clip ended (all of them when it loops or goes on).
int MixClip(float* _stereo, int _frames, const AudioClip& _clip, double& _position, float _pitch, bool _loop,
            float _fromGain, float _toGain)
{
    const std::int64_t length = _clip.FrameCount();
    if (length == 0)
        return 0;
    // Samples a frame, and where the right one is in it (the left one again in a mono clip).
    const int stride = _clip.StoredChannels();
    const int right = stride - 1;
    const float gainStep = (_toGain - _fromGain) / static_cast<float>(std::max(1, _frames));
    float gain = _fromGain;
    if (_pitch == 1.0f && _position == std::floor(_position))
    {
        // The usual case: whole frames, no interpolation, a run of the clip's samples at a time.
        auto frame = static_cast<std::int64_t>(_position);
        int i = 0;
        while (i < _frames)
        {
            if (frame >= length)
            {
                if (!_loop)
                {
                    _position = static_cast<double>(length);
                    return i;
                }
                frame = 0;
            }
            const std::span<const std::int16_t> samples = _clip.SamplesFrom(frame);
            const int run = static_cast<int>(
                std::min<std::int64_t>(_frames - i, static_cast<std::int64_t>(samples.size()) / stride));
            if (run == 0)
                break;
            for (int k = 0; k < run; ++k, ++i)
            {
                const float scaled = gain * SAMPLE_SCALE;
                _stereo[2 * i] += static_cast<float>(samples[stride * k]) * scaled;
                _stereo[2 * i + 1] += static_cast<float>(samples[stride * k + right]) * scaled;
                gain += gainStep;
            }
            frame += run;
        }
        _position = static_cast<double>(frame);
        return i;
    }
    // The run of samples last asked for, from the frame windowStart on.
    std::span<const std::int16_t> window;
    std::int64_t windowStart = 0;
    const auto sampleAt = [&](std::int64_t _frame, int _channel)
    {
        if (_frame < windowStart || _frame >= windowStart + static_cast<std::int64_t>(window.size()) / stride)
        {
            window = _clip.SamplesFrom(_frame);
            windowStart = _frame;
        }
        return static_cast<float>(
            window[static_cast<std::size_t>(stride * (_frame - windowStart) + (_channel == 0 ? 0 : right))]);
    };
    for (int i = 0; i < _frames; ++i)
    {
        if (_position >= static_cast<double>(length))
        {
            if (!_loop)
            {
                _position = static_cast<double>(length);
                return i;
            }
            _position = std::fmod(_position, static_cast<double>(length));
        }
        const auto frame = static_cast<std::int64_t>(_position);
        const std::int64_t next = frame + 1 < length ? frame + 1 : (_loop ? 0 : frame);
        const auto fraction = static_cast<float>(_position - static_cast<double>(frame));
        const float scaled = gain * SAMPLE_SCALE;
        const float a[2] = {sampleAt(frame, 0), sampleAt(frame, 1)};
        const float b[2] = {sampleAt(next, 0), sampleAt(next, 1)};
        for (int channel = 0; channel < 2; ++channel)
            _stereo[2 * i + channel] += (a[channel] + (b[channel] - a[channel]) * fraction) * scaled;
        gain += gainStep;
        _position += _pitch;
    }
    return _frames;
}
} // namespace

void AudioSystem::RenderLocked(float* _stereo, int _frames)
{
    std::fill(_stereo, _stereo + static_cast<std::size_t>(_frames) * AudioClip::CHANNELS, 0.0f);
    const int groups = std::min<int>(m_mixer.GroupCount(), static_cast<int>(m_groupGains.size()));
    for (int group = 0; group < groups; ++group)
        m_groupGains[group] = m_mixer.GroupGain(group);
    // Streamed clips whose voice ended in this block, to let go of what they decoded if nothing else plays
    // them.
    std::array<const AudioClip*, MAX_VOICES> ended{};
    std::size_t endedCount = 0;
    for (Voice& voice : m_voices)
    {
        if (!voice.playing)
            continue;
        if (voice.settings.clip == nullptr)
        {
            voice.playing = false;
            continue;
        }
        const int group = voice.settings.group;
        const float target = std::max(0.0f, voice.settings.volume) *
                             (group >= 0 && group < groups ? m_groupGains[group] : 1.0f);
        // A new voice starts at its level; a level change glides over the block, so it never clicks.
        const float from = voice.fresh ? target : voice.gain;
        voice.fresh = false;
        const int produced =
            MixClip(_stereo, _frames, *voice.settings.clip, voice.position,
                    std::max(0.01f, voice.settings.pitch), voice.settings.loop, from, target);
        voice.gain = target;
        if (produced < _frames)
        {
            voice.playing = false;
            if (voice.settings.clip->IsStreamed())
                ended[endedCount++] = voice.settings.clip.get();
        }
    }
    for (Tail& tail : m_tails)
    {
        if (tail.remaining == 0)
            continue;
        const int frames = std::min(_frames, tail.remaining);
        const float end = tail.gain * static_cast<float>(tail.remaining - frames) / FADE_OUT_FRAMES;
        const int produced =
            MixClip(_stereo, frames, *tail.clip, tail.position, tail.pitch, false, tail.gain, end);
        tail.gain = end;
        tail.remaining = produced < frames ? 0 : tail.remaining - frames;
        if (tail.remaining == 0)
            tail.clip.reset();
    }
    for (std::size_t i = 0; i < endedCount; ++i)
    {
        const AudioClip* clip = ended[i];
        const bool used = std::any_of(m_voices.begin(), m_voices.end(),
                                      [clip](const Voice& _voice)
                                      { return _voice.playing && _voice.settings.clip.get() == clip; }) ||
                          std::any_of(m_tails.begin(), m_tails.end(),
                                      [clip](const Tail& _tail)
                                      { return _tail.remaining > 0 && _tail.clip.get() == clip; });
        if (!used)
            clip->Rest();
    }
    m_mixer.Advance(static_cast<double>(_frames) / AudioClip::SAMPLE_RATE);
    m_mixedFrames += _frames;
}

void AudioSystem::AdvanceLocked(std::int64_t _frames)
{
    for (Voice& voice : m_voices)
    {
        if (!voice.playing)
            continue;
        if (voice.settings.clip == nullptr || voice.settings.clip->FrameCount() == 0)
        {
            voice.playing = false;
            continue;
        }
        const auto length = static_cast<double>(voice.settings.clip->FrameCount());
        voice.position += static_cast<double>(_frames) * std::max(0.01f, voice.settings.pitch);
        voice.fresh = false;
        if (voice.position < length)
            continue;
        if (voice.settings.loop)
            voice.position = std::fmod(voice.position, length);
        else
        {
            voice.position = length;
            voice.playing = false;
        }
    }
    for (Tail& tail : m_tails)
    {
        tail.remaining = 0;
        tail.clip.reset();
    }
    m_mixer.Advance(static_cast<double>(_frames) / AudioClip::SAMPLE_RATE);
    m_mixedFrames += _frames;
}

} // namespace Engine
