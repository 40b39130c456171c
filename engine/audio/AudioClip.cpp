#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine
{
namespace
{
std::int16_t ToSample(float _value)
{
    const float clamped = std::clamp(_value, -1.0f, 1.0f);
    return static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
}
} // namespace

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string _name, const std::vector<float>& _stereo)
{
    auto clip = std::make_shared<AudioClip>();
    clip->m_name = std::move(_name);
    clip->m_samples.resize(_stereo.size() - _stereo.size() % CHANNELS);
    for (std::size_t i = 0; i < clip->m_samples.size(); ++i)
        clip->m_samples[i] = ToSample(_stereo[i]);
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Decode(std::string _name, std::string_view _bytes,
                                                   std::string& _error)
{
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0)
    {
        _error = "the audio device is not open";
        return nullptr;
    }
    SDL_RWops* source = SDL_RWFromConstMem(_bytes.data(), static_cast<int>(_bytes.size()));
    Mix_Chunk* chunk = source != nullptr ? Mix_LoadWAV_RW(source, 1) : nullptr;
    if (chunk == nullptr)
    {
        _error = SDL_GetError();
        return nullptr;
    }
    // SDL_mixer hands the samples over in the device's format: bring them to ours.
    SDL_AudioCVT convert;
    const int built = SDL_BuildAudioCVT(&convert, format, static_cast<Uint8>(channels), frequency,
                                        AUDIO_S16SYS, CHANNELS, SAMPLE_RATE);
    if (built < 0)
    {
        _error = SDL_GetError();
        Mix_FreeChunk(chunk);
        return nullptr;
    }
    std::vector<Uint8> buffer(static_cast<std::size_t>(chunk->alen) * std::max(1, convert.len_mult));
    std::memcpy(buffer.data(), chunk->abuf, chunk->alen);
    convert.buf = buffer.data();
    convert.len = static_cast<int>(chunk->alen);
    Mix_FreeChunk(chunk);
    if (built == 1 && SDL_ConvertAudio(&convert) != 0)
    {
        _error = SDL_GetError();
        return nullptr;
    }
    const int length = built == 1 ? convert.len_cvt : convert.len;
    auto clip = std::make_shared<AudioClip>();
    clip->m_name = std::move(_name);
    clip->m_samples.resize(static_cast<std::size_t>(length) / sizeof(std::int16_t) / CHANNELS * CHANNELS);
    std::memcpy(clip->m_samples.data(), buffer.data(), clip->m_samples.size() * sizeof(std::int16_t));
    return clip;
}

} // namespace Engine
