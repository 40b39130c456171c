#include "engine/audio/AudioClip.h"

#include <SDL.h>
#define STB_VORBIS_HEADER_ONLY
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stb/stb_vorbis.h>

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
    // Decoded here rather than by the mixer library, which needs its device open and may lock it: a clip
    // loads the same with or without a device, and never holds up the one that plays.
    std::vector<Uint8> pcm;
    SDL_AudioSpec spec{};
    if (_bytes.starts_with("OggS"))
    {
        int channels = 0;
        int rate = 0;
        short* decoded = nullptr;
        const int frames =
            stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(_bytes.data()),
                                     static_cast<int>(_bytes.size()), &channels, &rate, &decoded);
        if (frames < 0 || decoded == nullptr || channels < 1)
        {
            std::free(decoded);
            _error = "not a readable Ogg Vorbis file";
            return nullptr;
        }
        const auto* begin = reinterpret_cast<const Uint8*>(decoded);
        pcm.assign(begin, begin + static_cast<std::size_t>(frames) * channels * sizeof(short));
        std::free(decoded);
        spec.format = AUDIO_S16SYS;
        spec.channels = static_cast<Uint8>(channels);
        spec.freq = rate;
    }
    else if (_bytes.starts_with("RIFF"))
    {
        SDL_RWops* source = SDL_RWFromConstMem(_bytes.data(), static_cast<int>(_bytes.size()));
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        if (source == nullptr || SDL_LoadWAV_RW(source, 1, &spec, &buffer, &length) == nullptr)
        {
            _error = SDL_GetError();
            return nullptr;
        }
        pcm.assign(buffer, buffer + length);
        SDL_FreeWAV(buffer);
    }
    else
    {
        _error = "neither a WAV nor an Ogg Vorbis file";
        return nullptr;
    }

    SDL_AudioCVT convert;
    const int built = SDL_BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq, AUDIO_S16SYS,
                                        CHANNELS, SAMPLE_RATE);
    if (built < 0)
    {
        _error = SDL_GetError();
        return nullptr;
    }
    const std::size_t length = pcm.size();
    pcm.resize(length * static_cast<std::size_t>(std::max(1, convert.len_mult)));
    convert.buf = pcm.data();
    convert.len = static_cast<int>(length);
    if (built == 1 && SDL_ConvertAudio(&convert) != 0)
    {
        _error = SDL_GetError();
        return nullptr;
    }
    const std::size_t converted = built == 1 ? static_cast<std::size_t>(convert.len_cvt) : length;
    auto clip = std::make_shared<AudioClip>();
    clip->m_name = std::move(_name);
    clip->m_samples.resize(converted / sizeof(std::int16_t) / CHANNELS * CHANNELS);
    std::memcpy(clip->m_samples.data(), pcm.data(), clip->m_samples.size() * sizeof(std::int16_t));
    return clip;
}

} // namespace Engine
