// Feeds arbitrary bytes to the sound decoders as a sound file (WAV through SDL, Ogg Vorbis through
// stb_vorbis, both whole and as a stream decoded while it plays), and reads the blocks of a clip it
// accepts.
#include "engine/audio/AudioClip.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{
void ReadAll(const Engine::AudioClip& _clip)
{
    // A clip may claim more frames than its file holds: the blocks it gives end where its data does.
    int blocks = 0;
    for (std::int64_t frame = 0; frame < _clip.FrameCount() && blocks < 64; ++blocks)
    {
        const auto samples = _clip.SamplesFrom(frame);
        if (samples.empty())
            break;
        if (samples.size() % static_cast<std::size_t>(_clip.StoredChannels()) != 0)
            std::abort();
        frame += static_cast<std::int64_t>(samples.size()) / _clip.StoredChannels();
    }
    _clip.Rest();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _data, std::size_t _size)
{
    const std::string bytes(reinterpret_cast<const char*>(_data), _size);
    std::string error;
    if (const auto whole = Engine::AudioClip::Decode("fuzz", bytes, error))
        ReadAll(*whole);
    else if (error.empty())
        std::abort();
    error.clear();
    if (const auto streamed = Engine::AudioClip::Load("fuzz", bytes, error))
        ReadAll(*streamed);
    else if (error.empty())
        std::abort();
    return 0;
}
