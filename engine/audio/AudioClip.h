// A sound at the mixer's rate, 16-bit stereo frames that voices step through. Short clips are decoded once
// into memory, with one channel when both are the same (a mono sound); an Ogg Vorbis clip already at the mix
// rate in stereo (the music) is kept compressed and decoded block by block as it plays, the same samples a
// whole decoding gives. Clips come from the content (WAV or Ogg Vorbis) or are made by code.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct stb_vorbis;

namespace Engine
{

class AudioClip
{
  public:
    static constexpr int SAMPLE_RATE = 48000;
    static constexpr int CHANNELS = 2;
    // Frames of one decoded block of a streamed clip, and how many blocks one keeps.
    static constexpr int BLOCK_FRAMES = 8192;
    static constexpr int CACHED_BLOCKS = 4;

    AudioClip();
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // A clip of interleaved stereo samples in [-1, 1] at SAMPLE_RATE.
    static std::shared_ptr<const AudioClip> FromSamples(std::string _name, const std::vector<float>& _stereo);
    // Decodes a whole WAV or Ogg Vorbis file held in memory, with or without a device. Null, with _error
    // set, when it cannot be read.
    static std::shared_ptr<const AudioClip> Decode(std::string _name, std::string_view _bytes,
                                                   std::string& _error);
    // As Decode, but an Ogg Vorbis file at the mix rate in stereo keeps its bytes and is decoded as it
    // plays.
    static std::shared_ptr<const AudioClip> Load(std::string _name, std::string _bytes, std::string& _error);

    const std::string& Name() const { return m_name; }
    std::int64_t FrameCount() const { return m_frameCount; }
    float Length() const { return static_cast<float>(FrameCount()) / SAMPLE_RATE; }
    // Whether it is decoded as it plays rather than held decoded.
    bool IsStreamed() const { return m_stream != nullptr; }
    // Samples a frame in SamplesFrom: 2 (left and right in turn), or 1 when both sides are the same.
    int StoredChannels() const { return m_channels; }
    // The samples of the frames from _frame on: at least one frame and at most up to the end of the block
    // that holds it (the whole rest of a decoded clip); empty outside the clip. A streamed clip
    // decodes the block if it must, so the view lasts until the next call: the mixer reads from one thread.
    std::span<const std::int16_t> SamplesFrom(std::int64_t _frame) const;
    // A streamed clip that nothing plays lets go of its decoded blocks and decoders until it is read again.
    void Rest() const;
    bool IsResting() const;

  private:
    struct Stream;

    // Decode, of a file whose Vorbis headers (if it is one) were read already.
    static std::shared_ptr<const AudioClip> DecodeRead(std::string _name, std::string_view _bytes,
                                                       std::string& _error);

    std::string m_name;
    std::int64_t m_frameCount = 0;
    int m_channels = CHANNELS;
    std::vector<std::int16_t> m_samples;
    std::unique_ptr<Stream> m_stream;
};

} // namespace Engine
