#include "engine/audio/AudioClip.h"

#include <SDL.h>
#define STB_VORBIS_HEADER_ONLY
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stb/stb_vorbis.h>
#include <vorbis/vorbisfile.h>

namespace Engine
{

// The compressed bytes, the decoders that walk them and the blocks they decoded last. Two decoders, so
// that a voice cut while another starts the same clip again (its fade-out goes on where it was) never
// makes one decoder start over from the beginning at every block.
struct AudioClip::Stream
{
    // The most frames one Vorbis frame gives per channel.
    static constexpr int MAX_VORBIS_FRAME = 4096;

    struct Decoder
    {
        stb_vorbis* vorbis = nullptr;
        std::int64_t position = 0; // frames given out so far
        std::vector<std::int16_t> frame = std::vector<std::int16_t>(MAX_VORBIS_FRAME * CHANNELS);
        std::int64_t frameStart = 0; // the first frame of the last Vorbis frame, still in `frame`
        int frameLength = 0;
        std::uint64_t lastUse = 0;

        ~Decoder() { Close(); }
        void Close()
        {
            if (vorbis != nullptr)
                stb_vorbis_close(vorbis);
            vorbis = nullptr;
            position = frameStart = 0;
            frameLength = 0;
        }
        // The earliest frame it can still give without starting over.
        std::int64_t Reach() const { return frameLength > 0 ? frameStart : position; }
        int Next()
        {
            const int frames = stb_vorbis_get_frame_short_interleaved(vorbis, CHANNELS, frame.data(),
                                                                      static_cast<int>(frame.size()));
            frameStart = position;
            frameLength = frames;
            position += frames;
            return frames;
        }
    };
    struct Block
    {
        std::int64_t index = -1;
        std::vector<std::int16_t> samples;
        std::uint64_t lastUse = 0;
    };

    std::string bytes;
    std::array<Decoder, 2> decoders;
    std::array<Block, CACHED_BLOCKS> blocks;
    std::uint64_t uses = 0;

    stb_vorbis* Open() const
    {
        int error = 0;
        return stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                      static_cast<int>(bytes.size()), &error, nullptr);
    }

    Decoder& DecoderFor(std::int64_t _start)
    {
        Decoder* best = nullptr;
        for (Decoder& decoder : decoders)
            if (decoder.vorbis != nullptr && decoder.Reach() <= _start &&
                (best == nullptr || decoder.Reach() > best->Reach()))
                best = &decoder;
        if (best == nullptr)
        {
            // Decoding always runs from the start of the file on, as a whole decoding does, so that
            // every sample comes out the same.
            best = &*std::min_element(decoders.begin(), decoders.end(),
                                      [](const Decoder& _a, const Decoder& _b)
                                      { return _a.lastUse < _b.lastUse; });
            best->Close();
            best->vorbis = Open();
        }
        best->lastUse = ++uses;
        return *best;
    }

    void Fill(Block& _block, std::int64_t _index, std::int64_t _frameCount)
    {
        const std::int64_t start = _index * BLOCK_FRAMES;
        const auto wanted =
            static_cast<std::size_t>(std::min<std::int64_t>(BLOCK_FRAMES, _frameCount - start));
        _block.index = _index;
        _block.samples.assign(wanted * CHANNELS, 0);
        Decoder& decoder = DecoderFor(start);
        std::size_t filled = 0;
        while (decoder.vorbis != nullptr && filled < wanted)
        {
            const std::int64_t at = start + static_cast<std::int64_t>(filled);
            if (decoder.frameLength > 0 && decoder.frameStart <= at && at < decoder.position)
            {
                const auto offset = static_cast<std::size_t>(at - decoder.frameStart);
                const std::size_t count =
                    std::min(static_cast<std::size_t>(decoder.frameLength) - offset, wanted - filled);
                std::memcpy(_block.samples.data() + filled * CHANNELS,
                            decoder.frame.data() + offset * CHANNELS,
                            count * CHANNELS * sizeof(std::int16_t));
                filled += count;
            }
            else if (decoder.Next() == 0)
                break; // the file ends early: the rest stays silent
        }
    }
};

namespace
{
// A file's Vorbis headers read by the reference decoder before the fast one sees them: the fast one has
// been seen to free a pointer it never had on a damaged codebook, so only headers the reference accepts
// reach it, and a damaged file is refused with a message instead.
bool VorbisHeadersAreSound(std::string_view _bytes)
{
    struct Reader
    {
        std::string_view bytes;
        std::size_t at = 0;
    } reader{_bytes};
    ov_callbacks callbacks{};
    callbacks.read_func = [](void* _to, std::size_t _size, std::size_t _count, void* _source) -> std::size_t
    {
        auto& from = *static_cast<Reader*>(_source);
        const std::size_t wanted = _size == 0 ? 0 : std::min(_count, (from.bytes.size() - from.at) / _size);
        std::memcpy(_to, from.bytes.data() + from.at, wanted * _size);
        from.at += wanted * _size;
        return wanted;
    };
    OggVorbis_File file;
    if (ov_test_callbacks(&reader, &file, nullptr, 0, callbacks) != 0)
        return false;
    const bool opened = ov_test_open(&file) == 0;
    ov_clear(&file);
    return opened;
}

// A WAV file's chunk sizes cut to the bytes the file really holds. The WAV reader reserves what a chunk
// claims before it reads, so a damaged header claiming gigabytes for a few bytes of sound would make it
// reserve them all; cut, it reads what is there and stops at the first incomplete block, as before.
std::string WithChunksCutToTheFile(std::string_view _bytes)
{
    std::string bytes(_bytes);
    const auto readSize = [&](std::size_t _at)
    {
        std::uint32_t size = 0;
        for (int i = 3; i >= 0; --i)
            size = (size << 8) | static_cast<unsigned char>(bytes[_at + static_cast<std::size_t>(i)]);
        return size;
    };
    const auto writeSize = [&](std::size_t _at, std::uint32_t _size)
    {
        for (int i = 0; i < 4; ++i)
            bytes[_at + static_cast<std::size_t>(i)] = static_cast<char>((_size >> (8 * i)) & 0xFF);
    };
    if (bytes.size() < 12)
        return bytes;
    writeSize(4, static_cast<std::uint32_t>(std::min<std::size_t>(
                     readSize(4), std::min<std::size_t>(bytes.size() - 8, UINT32_MAX))));
    for (std::size_t at = 12; at + 8 <= bytes.size();)
    {
        const std::size_t room = bytes.size() - at - 8;
        const std::uint32_t size = static_cast<std::uint32_t>(
            std::min<std::size_t>(readSize(at + 4), std::min<std::size_t>(room, UINT32_MAX)));
        writeSize(at + 4, size);
        at += 8 + size + (size & 1);
    }
    return bytes;
}

// Rates a sound file may have: the conversion to the mixer's rate grows a clip by the ratio, so a damaged
// header's rate of a few hertz would make a few bytes into gigabytes.
constexpr int LOWEST_RATE = 8000;
constexpr int HIGHEST_RATE = 192000;

std::string RateError(int _rate)
{
    return "its sample rate of " + std::to_string(_rate) + " Hz is outside " + std::to_string(LOWEST_RATE) +
           " to " + std::to_string(HIGHEST_RATE) + " Hz";
}

std::int16_t ToSample(float _value)
{
    const float clamped = std::clamp(_value, -1.0f, 1.0f);
    return static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
}
} // namespace

AudioClip::AudioClip() = default;
AudioClip::~AudioClip() = default;

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string _name, const std::vector<float>& _stereo)
{
    auto clip = std::make_shared<AudioClip>();
    clip->m_name = std::move(_name);
    clip->m_samples.resize(_stereo.size() - _stereo.size() % CHANNELS);
    for (std::size_t i = 0; i < clip->m_samples.size(); ++i)
        clip->m_samples[i] = ToSample(_stereo[i]);
    clip->m_frameCount = static_cast<std::int64_t>(clip->m_samples.size() / CHANNELS);
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Decode(std::string _name, std::string_view _bytes,
                                                   std::string& _error)
{
    if (_bytes.starts_with("OggS") && !VorbisHeadersAreSound(_bytes))
    {
        _error = "not a readable Ogg Vorbis file";
        return nullptr;
    }
    return DecodeRead(std::move(_name), _bytes, _error);
}

std::shared_ptr<const AudioClip> AudioClip::DecodeRead(std::string _name, std::string_view _bytes,
                                                       std::string& _error)
{
    // Decoded here rather than by the mixer library, which needs its device open and may lock it: a clip
    // loads the same with or without a device, and never holds up the one that plays.
    std::vector<Uint8> pcm;
    SDL_AudioSpec stored{};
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
        stored.format = AUDIO_S16SYS;
        stored.channels = static_cast<Uint8>(channels);
        stored.freq = rate;
    }
    else if (_bytes.starts_with("RIFF"))
    {
        const std::string cut = WithChunksCutToTheFile(_bytes);
        SDL_RWops* source = SDL_RWFromConstMem(cut.data(), static_cast<int>(cut.size()));
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        if (source == nullptr || SDL_LoadWAV_RW(source, 1, &stored, &buffer, &length) == nullptr)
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

    if (stored.freq < LOWEST_RATE || stored.freq > HIGHEST_RATE)
    {
        _error = RateError(stored.freq);
        return nullptr;
    }
    SDL_AudioCVT convert;
    const int built = SDL_BuildAudioCVT(&convert, stored.format, stored.channels, stored.freq, AUDIO_S16SYS,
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
    if (!clip->m_samples.empty()) // an empty data chunk gives a clip of no frames, and no buffer to copy
        std::memcpy(clip->m_samples.data(), pcm.data(), clip->m_samples.size() * sizeof(std::int16_t));
    clip->m_frameCount = static_cast<std::int64_t>(clip->m_samples.size() / CHANNELS);
    // A sound whose two sides came out the same (a mono file) keeps one of them.
    std::vector<std::int16_t>& samples = clip->m_samples;
    bool same = true;
    for (std::size_t i = 0; same && i < samples.size(); i += CHANNELS)
        same = samples[i] == samples[i + 1];
    if (same)
    {
        for (std::size_t frame = 0; frame < samples.size() / CHANNELS; ++frame)
            samples[frame] = samples[frame * CHANNELS];
        samples.resize(samples.size() / CHANNELS);
        samples.shrink_to_fit();
        clip->m_channels = 1;
    }
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Load(std::string _name, std::string _bytes, std::string& _error)
{
    if (!_bytes.starts_with("OggS"))
        return Decode(std::move(_name), _bytes, _error);
    auto stream = std::make_unique<Stream>();
    stream->bytes = std::move(_bytes);
    stb_vorbis* vorbis = VorbisHeadersAreSound(stream->bytes) ? stream->Open() : nullptr;
    if (vorbis == nullptr)
    {
        _error = "not a readable Ogg Vorbis file";
        return nullptr;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
    if (info.channels != CHANNELS || info.sample_rate != static_cast<unsigned int>(SAMPLE_RATE))
    {
        // Anything else is converted once, whole.
        stb_vorbis_close(vorbis);
        return DecodeRead(std::move(_name), stream->bytes, _error);
    }
    // Counted by decoding it through, frame by frame as a whole decoding does, so that its length is the
    // same to the frame.
    std::int64_t frames = 0;
    std::vector<std::int16_t> scratch(Stream::MAX_VORBIS_FRAME * CHANNELS);
    for (;;)
    {
        const int decoded = stb_vorbis_get_frame_short_interleaved(vorbis, CHANNELS, scratch.data(),
                                                                   static_cast<int>(scratch.size()));
        if (decoded == 0)
            break;
        frames += decoded;
    }
    stb_vorbis_close(vorbis);
    auto clip = std::make_shared<AudioClip>();
    clip->m_name = std::move(_name);
    clip->m_frameCount = frames;
    clip->m_stream = std::move(stream);
    return clip;
}

std::span<const std::int16_t> AudioClip::SamplesFrom(std::int64_t _frame) const
{
    if (_frame < 0 || _frame >= m_frameCount)
        return {};
    if (m_stream == nullptr)
        return std::span<const std::int16_t>(m_samples).subspan(static_cast<std::size_t>(_frame) *
                                                                static_cast<std::size_t>(m_channels));
    const std::int64_t index = _frame / BLOCK_FRAMES;
    Stream::Block* block = nullptr;
    for (Stream::Block& cached : m_stream->blocks)
        if (cached.index == index)
            block = &cached;
    if (block == nullptr)
    {
        block = &*std::min_element(m_stream->blocks.begin(), m_stream->blocks.end(),
                                   [](const Stream::Block& _a, const Stream::Block& _b)
                                   { return _a.lastUse < _b.lastUse; });
        m_stream->Fill(*block, index, m_frameCount);
    }
    block->lastUse = ++m_stream->uses;
    const auto offset = static_cast<std::size_t>(_frame - index * BLOCK_FRAMES) * CHANNELS;
    return std::span<const std::int16_t>(block->samples).subspan(std::min(offset, block->samples.size()));
}

void AudioClip::Rest() const
{
    if (m_stream == nullptr)
        return;
    for (Stream::Decoder& decoder : m_stream->decoders)
        decoder.Close();
    for (Stream::Block& block : m_stream->blocks)
    {
        block.index = -1;
        std::vector<std::int16_t>().swap(block.samples);
    }
}

bool AudioClip::IsResting() const
{
    if (m_stream == nullptr)
        return false;
    for (const Stream::Decoder& decoder : m_stream->decoders)
        if (decoder.vorbis != nullptr)
            return false;
    for (const Stream::Block& block : m_stream->blocks)
        if (block.index >= 0)
            return false;
    return true;
}

} // namespace Engine
