// A sound decoded once into memory: 16-bit stereo frames at the mixer's rate, so that voices only step
// through it. Clips come from the content (WAV or OGG Vorbis through SDL_mixer) or are made by code.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

class AudioClip
{
  public:
    static constexpr int SAMPLE_RATE = 48000;
    static constexpr int CHANNELS = 2;

    // A clip of interleaved stereo samples in [-1, 1] at SAMPLE_RATE.
    static std::shared_ptr<const AudioClip> FromSamples(std::string _name, const std::vector<float>& _stereo);
    // Decodes a whole WAV or Ogg Vorbis file held in memory, with or without a device. Null, with _error
    // set, when it cannot be read.
    static std::shared_ptr<const AudioClip> Decode(std::string _name, std::string_view _bytes,
                                                   std::string& _error);

    const std::string& Name() const { return m_name; }
    std::int64_t FrameCount() const { return static_cast<std::int64_t>(m_samples.size() / CHANNELS); }
    float Length() const { return static_cast<float>(FrameCount()) / SAMPLE_RATE; }
    // Interleaved left and right samples.
    const std::vector<std::int16_t>& Samples() const { return m_samples; }

  private:
    std::string m_name;
    std::vector<std::int16_t> m_samples;
};

} // namespace Engine
