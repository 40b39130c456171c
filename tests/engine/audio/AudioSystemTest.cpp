/*
 * Checks voices, clips and decoding by rendering the mix into buffers and comparing samples. The
 * audio system is opened silent with a stepped clock, so the mix moves only as far as a test asks
 * through Render, Advance or Step. Clips come from constant levels, from WAV data built in memory
 * or from the music in the content folder. Streamed and single-sided clips are compared with fully
 * decoded or two-sided ones and have to give identical samples, not merely close ones.
 */
#include "engine/audio/AudioSystem.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "tests/support/TestSupport.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <span>

using Engine::AudioClip;
using Engine::AudioMixer;
using Engine::AudioSystem;
using Engine::AudioVoiceSettings;

namespace
{
// A clip whose every frame is the constant _level on both channels.
std::shared_ptr<const AudioClip> Constant(int _frames, float _level = 0.5f)
{
    // Samples are interleaved left and right, so there are two floats for each frame.
    return AudioClip::FromSamples("constant",
                                  std::vector<float>(static_cast<std::size_t>(_frames) * 2, _level));
}

// A mono 16-bit WAV file of a sine, as a content file would hold it.
std::string SineWav(int _rate, int _frames)
{
    std::string data;
    for (int i = 0; i < _frames; ++i)
    {
        const auto sample = static_cast<std::int16_t>(16000.0 * std::sin(i * 0.05));
        // Copies the sample's bytes as they lie in memory. WAV data is little-endian, so this
        // relies on a little-endian machine, as do the two helpers below.
        data.append(reinterpret_cast<const char*>(&sample), 2);
    }
    auto u32 = [](std::uint32_t _value) { return std::string(reinterpret_cast<const char*>(&_value), 4); };
    auto u16 = [](std::uint16_t _value) { return std::string(reinterpret_cast<const char*>(&_value), 2); };
    // The 36 counts the header bytes after the size field: 4 for WAVE, 24 for the format chunk and
    // 8 for the head of the data chunk. The header takes 44 bytes in all, which the damaged-header
    // test below relies on.
    return "RIFF" + u32(36 + static_cast<std::uint32_t>(data.size())) + "WAVEfmt " + u32(16) + u16(1) +
           u16(1) + u32(static_cast<std::uint32_t>(_rate)) + u32(static_cast<std::uint32_t>(_rate * 2)) +
           u16(2) + u16(16) + "data" + u32(static_cast<std::uint32_t>(data.size())) + data;
}

class AudioSystemTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        audio.Open({.steppedClock = true, .silent = true});
        AudioMixer mixer;
        sounds = mixer.AddGroup("Sounds");
        mixer.ExposeParameter("SoundsVolume", "Sounds");
        audio.SetMixer(mixer);
        // Takes one of the fixed voices for the test, which matters to the test that uses them all
        // up.
        voice = audio.AcquireVoice();
    }

    // Mixes the next frames and returns them interleaved, so frame n is at 2n (left) and 2n + 1
    // (right). Each call carries on where the last one stopped.
    std::vector<float> Render(int _frames)
    {
        std::vector<float> out(static_cast<std::size_t>(_frames) * 2);
        audio.Render(out.data(), _frames);
        return out;
    }

    AudioSystem audio;
    int sounds = -1;
    int voice = -1;
};
} // namespace

TEST_F(AudioSystemTest, AVoicePlaysItsClipOnceAtItsVolumeAndStopsAtTheEnd)
{
    audio.PlayVoice(voice, {.clip = Constant(100), .volume = 0.5f, .group = sounds});
    const std::vector<float> out = Render(150);
    // Clip level 0.5 times volume 0.5.
    EXPECT_NEAR(out[0], 0.25f, 1e-3f);
    // The right sample of frame 99, the clip's last one; frame 100 must already be silent.
    EXPECT_NEAR(out[2 * 99 + 1], 0.25f, 1e-3f);
    EXPECT_EQ(out[2 * 100], 0.0f);
    EXPECT_FALSE(audio.IsVoicePlaying(voice));
}

TEST_F(AudioSystemTest, PitchAndLoopingChangeHowLongAVoiceLasts)
{
    audio.PlayVoice(voice, {.clip = Constant(100), .pitch = 2.0f});
    // At double pitch 100 frames last 50: after 49 there are two left to play, and two more
    // rendered frames go past the end.
    Render(49);
    EXPECT_TRUE(audio.IsVoicePlaying(voice));
    Render(2);
    EXPECT_FALSE(audio.IsVoicePlaying(voice));

    audio.PlayVoice(voice, {.clip = Constant(100), .loop = true});
    audio.Advance(250);
    EXPECT_TRUE(audio.IsVoicePlaying(voice));
    // 250 frames are two full rounds of 100 and 50 into the third.
    EXPECT_NEAR(audio.VoiceTime(voice), 50.0f / AudioClip::SAMPLE_RATE, 1e-7f);
}

TEST_F(AudioSystemTest, AStoppedVoiceRewindsAndFadesOutInsteadOfClicking)
{
    audio.PlayVoice(voice, {.clip = Constant(10000, 0.8f)});
    Render(500);
    audio.StopVoice(voice);
    // The voice counts as stopped and rewound at once, although its fade-out has yet to be
    // rendered.
    EXPECT_FALSE(audio.IsVoicePlaying(voice));
    EXPECT_EQ(audio.VoiceTime(voice), 0.0f);
    const std::vector<float> out = Render(AudioSystem::FADE_OUT_FRAMES + 10);
    // The first step is measured from the level before the stop, so a jump at the very start of
    // the fade counts too. The loop then compares left samples of neighbouring frames.
    float largestStep = std::abs(out[0] - 0.8f);
    for (std::size_t i = 2; i < out.size(); i += 2)
        largestStep = std::max(largestStep, std::abs(out[i] - out[i - 2]));
    EXPECT_LT(largestStep, 0.01f);
    // The first frame after the fade, which must be exactly silent.
    EXPECT_EQ(out[2 * AudioSystem::FADE_OUT_FRAMES], 0.0f);
}

TEST_F(AudioSystemTest, AMutedGroupIsSilentWhileItsVoicesPlayOnInPlace)
{
    audio.SetFloat("SoundsVolume", AudioMixer::MUTE_DECIBELS);
    audio.PlayVoice(voice, {.clip = Constant(1000), .group = sounds});
    Render(1);
    const std::vector<float> muted = Render(300);
    // The check skips the first frame of this buffer; the one rendered before it is not looked at.
    EXPECT_TRUE(std::all_of(muted.begin() + 2, muted.end(), [](float _sample) { return _sample == 0.0f; }));
    audio.ClearFloat("SoundsVolume");
    const std::vector<float> heard = Render(300);
    EXPECT_NEAR(heard.back(), 0.5f, 0.01f);
    // 1 + 300 + 300 frames: the voice went on through its clip while it was muted.
    EXPECT_NEAR(audio.VoiceTime(voice), 601.0f / AudioClip::SAMPLE_RATE, 1e-7f);
}

TEST_F(AudioSystemTest, ASteppedClockMovesTheMixByWholeFramesWithoutDrift)
{
    const std::int64_t before = audio.MixedFrames();
    for (int frame = 0; frame < 90; ++frame)
        audio.Step(1.0 / 60.0 + (frame % 2 == 0 ? 0.0001 : -0.0001));
    EXPECT_EQ(audio.MixedFrames() - before, 72000);
}

TEST_F(AudioSystemTest, TheFixedVoicesRunOutWithoutGrowing)
{
    std::vector<int> taken;
    // Starts at 1 because the fixture already holds one voice.
    for (int i = 1; i < AudioSystem::MAX_VOICES; ++i)
        taken.push_back(audio.AcquireVoice());
    Engine::LogCapture log;
    // When all voices are taken the call returns -1 and logs one error; a voice given back can be
    // had again.
    EXPECT_EQ(audio.AcquireVoice(), -1);
    EXPECT_EQ(log.Errors().size(), 1u);
    audio.ReleaseVoice(taken.back());
    EXPECT_EQ(audio.AcquireVoice(), taken.back());
}

TEST(AudioSystemClips, AClipIsDecodedAtTheMixRateAndAMissingOneIsLoggedOnceAndSilent)
{
    const ZtTest::TempDir content;
    // 12000 frames at 24000 Hz last half a second, and the length must survive the conversion to
    // the mix rate.
    ZtTest::WriteFile(content.Path() / "resources" / "Audio" / "Beep.wav", SineWav(24000, 12000));
    ZtTest::WriteFile(content.Path() / "resources" / "Audio" / "Broken.wav", "RIFF nonsense");
    const std::filesystem::path previous = Engine::Resources::ContentDirectory();
    Engine::Resources::SetContentDirectory(content.Path());
    {
        AudioSystem audio;
        audio.Open({.steppedClock = true, .silent = true});
        const auto beep = audio.LoadClip("Audio/Beep");
        ASSERT_NE(beep, nullptr);
        EXPECT_NEAR(beep->Length(), 0.5f, 0.01f);
        // The second load returns the same clip and does not decode it again.
        EXPECT_EQ(audio.LoadClip("Audio/Beep"), beep);

        Engine::LogCapture log;
        EXPECT_EQ(audio.LoadClip("Audio/Nothing"), nullptr);
        EXPECT_EQ(audio.LoadClip("Audio/Nothing"), nullptr);
        EXPECT_EQ(audio.LoadClip("Audio/Broken"), nullptr);
        // Three failed loads but two warnings, since the repeated miss is not logged a second
        // time.
        ASSERT_EQ(log.Warnings().size(), 2u);
        EXPECT_NE(log.Warnings()[0].find("Audio/Nothing"), std::string::npos);
        EXPECT_NE(log.Warnings()[1].find("Audio/Broken cannot be decoded"), std::string::npos);
        std::string problem;
        EXPECT_FALSE(audio.CheckClip("Audio/Broken", problem));
        EXPECT_TRUE(audio.CheckClip("Audio/Beep", problem));
    }
    Engine::Resources::SetContentDirectory(previous);
}

// A damaged header is taken for what its file holds: a chunk claiming more bytes than there are gives the
// sound that is there, and a rate whose conversion would grow a few bytes into gigabytes is refused.
TEST(AudioSystemClips, ADamagedWavHeaderGivesTheSoundItsFileHoldsOrASayingRefusal)
{
    // Takes the file by value and overwrites four bytes in the copy, so one intact sine serves all
    // the cases.
    const auto withSize = [](std::string _wav, std::size_t _at, std::uint32_t _value)
    {
        std::memcpy(_wav.data() + _at, &_value, 4);
        return _wav;
    };
    const std::string sine = SineWav(48000, 2000);
    // 2000 mono frames of two bytes end the file, and the size field is the four bytes before
    // them, at offset 40.
    const std::size_t dataSize = sine.size() - 2000 * 2 - 4;
    struct Case
    {
        const char* what;
        std::string wav;
        std::int64_t frames; // 0: refused
        const char* error;
    };
    const Case cases[] = {
        {"a data chunk claiming 4 GB", withSize(sine, dataSize, 0xFF000B40u), 2000, ""},
        {"a RIFF chunk claiming 4 GB", withSize(sine, 4, 0xFFFFFFF0u), 2000, ""},
        {"a rate of 4 Hz", withSize(sine, 24, 4), 0, "sample rate of 4 Hz"},
        {"a rate of 16 MHz", withSize(sine, 24, 16825216), 0, "sample rate of 16825216 Hz"},
    };
    for (const Case& test : cases)
    {
        std::string error;
        const auto clip = AudioClip::Decode("damaged", test.wav, error);
        if (test.frames == 0)
        {
            EXPECT_EQ(clip, nullptr) << test.what;
            EXPECT_NE(error.find(test.error), std::string::npos) << test.what << ": " << error;
        }
        else
        {
            ASSERT_NE(clip, nullptr) << test.what << ": " << error;
            EXPECT_EQ(clip->FrameCount(), test.frames) << test.what;
        }
    }
}

namespace
{
std::string ShippedMusic(const std::string& _name)
{
    // Opened in binary mode so the bytes arrive unchanged. A file that cannot be opened gives an
    // empty string, which then fails in the decoding.
    std::ifstream file(Engine::Resources::ContentDirectory() / "resources" / "Audio" / "Music" /
                           (_name + ".ogg"),
                       std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The frames _from to _from + _count of a clip, read through its views, left and right.
std::vector<std::int16_t> FramesOf(const AudioClip& _clip, std::int64_t _from, std::int64_t _count)
{
    std::vector<std::int16_t> frames;
    const auto stride = static_cast<std::size_t>(_clip.StoredChannels());
    while (_count > 0)
    {
        // A view may hold fewer frames than are wanted, so the loop asks again from where the last
        // one ended. An empty view means there is nothing at that position, and the result comes
        // out shorter.
        const std::span<const std::int16_t> view = _clip.SamplesFrom(_from);
        if (view.empty())
            break;
        const std::int64_t taken =
            std::min<std::int64_t>(_count, static_cast<std::int64_t>(view.size() / stride));
        for (std::size_t frame = 0; frame < static_cast<std::size_t>(taken); ++frame)
        {
            frames.push_back(view[frame * stride]);
            // With two stored channels this is the right sample. With one, stride - 1 is 0 and the
            // same sample is taken twice, so both kinds of clip compare frame by frame.
            frames.push_back(view[frame * stride + stride - 1]);
        }
        _from += taken;
        _count -= taken;
    }
    return frames;
}
} // namespace

TEST(AudioSystemClips, TheMusicIsDecodedAsItPlaysIntoTheSamplesOfAWholeDecoding)
{
    for (const std::string name : {"Intro", "Loop1", "Loop2", "Break", "Outro"})
    {
        SCOPED_TRACE(name);
        const std::string bytes = ShippedMusic(name);
        std::string error;
        const auto whole = AudioClip::Decode(name, bytes, error);
        const auto streamed = AudioClip::Load(name, bytes, error);
        ASSERT_NE(whole, nullptr);
        ASSERT_NE(streamed, nullptr);
        EXPECT_FALSE(whole->IsStreamed());
        EXPECT_TRUE(streamed->IsStreamed());
        ASSERT_EQ(streamed->FrameCount(), whole->FrameCount());
        const std::int64_t length = whole->FrameCount();
        // Straight through, then back and forth across blocks, as loops, seeks and fade-outs read it.
        EXPECT_TRUE(FramesOf(*streamed, 0, length) == FramesOf(*whole, 0, length));
        // The starts jump in both directions. BLOCK_FRAMES - 7 crosses into the next block after
        // seven frames, and length - 20000 asks for 10000 frames more than there are.
        for (const std::int64_t from : {length - 1, length / 2 + 5, std::int64_t{3}, length - 20000,
                                        std::int64_t{AudioClip::BLOCK_FRAMES - 7}, length / 3})
            EXPECT_TRUE(FramesOf(*streamed, from, 30000) == FramesOf(*whole, from, 30000)) << from;
        // Positions outside the clip, at its length or below zero, give an empty view.
        EXPECT_TRUE(streamed->SamplesFrom(length).empty());
        EXPECT_TRUE(streamed->SamplesFrom(-1).empty());
    }
    std::string error;
    EXPECT_EQ(AudioClip::Load("Broken", "OggS and nothing more", error), nullptr);
    EXPECT_EQ(error, "not a readable Ogg Vorbis file");
}

TEST(AudioSystemClips, AStreamedClipMixesAsTheDecodedOneAtAnyPitchLoopedOrCut)
{
    const std::string bytes = ShippedMusic("Break");
    std::string error;
    const auto whole = AudioClip::Decode("Break", bytes, error);
    const auto streamed = AudioClip::Load("Break", bytes, error);
    ASSERT_NE(streamed, nullptr);
    AudioSystem audio;
    audio.Open({.steppedClock = true, .silent = true});
    const int voice = audio.AcquireVoice();
    // Renders one fixed course of play, seek, cut and stop, so two clips can be compared sample by
    // sample under the same conditions.
    const auto mix = [&](const std::shared_ptr<const AudioClip>& _clip, float _pitch, bool _loop)
    {
        std::vector<float> out(2 * 40 * 1024);
        audio.PlayVoice(voice, {.clip = _clip, .volume = 0.8f, .pitch = _pitch, .loop = _loop});
        // The seek follows PlayVoice, as it moves the voice within the clip just started. The cut
        // at block 25 comes 25600 frames later, about 0.53 s at 48000 Hz.
        audio.SetVoiceTime(voice, _clip->Length() - 0.8f);
        for (int block = 0; block < 40; ++block)
        {
            if (block == 25) // cut and started again: the cut voice fades out where it was
                audio.PlayVoice(voice, {.clip = _clip, .volume = 0.5f, .pitch = _pitch, .loop = _loop});
            audio.Render(out.data() + 2 * 1024 * block, 1024);
        }
        audio.StopVoice(voice);
        std::vector<float> rest(2 * 1024);
        // Gives the fade-out of the stopped voice a block of its own, which is thrown away so that
        // it does not run into the next mix.
        audio.Render(rest.data(), 1024);
        return out;
    };
    for (const float pitch : {1.0f, 1.37f, 0.61f})
        for (const bool loop : {false, true})
            EXPECT_TRUE(mix(streamed, pitch, loop) == mix(whole, pitch, loop)) << pitch << " " << loop;

    // Played to its end with nothing else on it, it lets go of what it decoded, and plays the same again.
    std::vector<float> out(2 * 1024);
    audio.PlayVoice(voice, {.clip = streamed});
    // 0.01 s is 480 frames at 48000 Hz, so the single block of 1024 below runs past the end.
    audio.SetVoiceTime(voice, streamed->Length() - 0.01f);
    audio.Render(out.data(), 1024);
    EXPECT_FALSE(audio.IsVoicePlaying(voice));
    EXPECT_TRUE(streamed->IsResting());
    // After resting, the clip has to decode again from its bytes and still match the whole one.
    EXPECT_TRUE(mix(streamed, 1.37f, false) == mix(whole, 1.37f, false));
}

TEST(AudioSystemClips, ASoundWhoseSidesAreTheSameKeepsOneAndMixesAsBefore)
{
    // A stereo file at the mix rate is taken as it is: the same samples as a clip made of both sides.
    std::vector<std::int16_t> samples;
    std::string data;
    for (int i = 0; i < 3000; ++i)
    {
        // Peaks at no more than 12000 + 1800, well inside 16 bits.
        const auto sample = static_cast<std::int16_t>(12000.0 * std::sin(i * 0.07) + (i % 7) * 300);
        // Kept once for each frame, while the file data gets the same value for left and right.
        samples.push_back(sample);
        for (int side = 0; side < 2; ++side)
            data.append(reinterpret_cast<const char*>(&sample), 2);
    }
    auto u32 = [](std::uint32_t _value) { return std::string(reinterpret_cast<const char*>(&_value), 4); };
    auto u16 = [](std::uint16_t _value) { return std::string(reinterpret_cast<const char*>(&_value), 2); };
    // Unlike SineWav this has two channels and so 4 bytes a frame. At 48000 Hz no rate conversion
    // alters the samples.
    const std::string wav = "RIFF" + u32(36 + static_cast<std::uint32_t>(data.size())) + "WAVEfmt " +
                            u32(16) + u16(1) + u16(2) + u32(48000) + u32(48000 * 4) + u16(4) + u16(16) +
                            "data" + u32(static_cast<std::uint32_t>(data.size())) + data;
    std::string error;
    const auto shared = AudioClip::Decode("shared", wav, error);
    ASSERT_NE(shared, nullptr) << error;
    EXPECT_EQ(shared->StoredChannels(), 1);
    EXPECT_EQ(shared->FrameCount(), 3000);
    std::vector<float> stereo;
    // Divided by 32767 so that the clip made from floats comes back to the very same 16-bit
    // values.
    for (const std::int16_t sample : samples)
        stereo.insert(stereo.end(), 2, static_cast<float>(sample) / 32767.0f);
    const auto reference = AudioClip::FromSamples("reference", stereo);
    // FromSamples keeps both sides even though they are equal, which is what makes it a true
    // two-sided reference.
    ASSERT_EQ(reference->StoredChannels(), 2);
    EXPECT_TRUE(FramesOf(*shared, 0, 3000) == FramesOf(*reference, 0, 3000));

    AudioSystem audio;
    audio.Open({.steppedClock = true, .silent = true});
    const int voice = audio.AcquireVoice();
    const auto mix = [&](const std::shared_ptr<const AudioClip>& _clip, float _pitch)
    {
        std::vector<float> out(2 * 4000);
        // 2500 frames at pitch 1.37 read 3425 of the clip's 3000, so that run also crosses the
        // loop's seam.
        audio.PlayVoice(voice, {.clip = _clip, .volume = 0.7f, .pitch = _pitch, .loop = true});
        audio.Render(out.data(), 2500);
        audio.StopVoice(voice);
        // Rendered into the same buffer, so the fade-out after the stop is compared as well.
        audio.Render(out.data() + 2 * 2500, 1500);
        return out;
    };
    for (const float pitch : {1.0f, 1.37f})
        EXPECT_TRUE(mix(shared, pitch) == mix(reference, pitch)) << pitch;

    // A mono file is spread over both sides once, and kept as one.
    const auto beep = AudioClip::Decode("beep", SineWav(48000, 2000), error);
    ASSERT_NE(beep, nullptr);
    EXPECT_EQ(beep->StoredChannels(), 1);
    const std::vector<float> heard = mix(beep, 1.0f);
    for (std::size_t i = 0; i < heard.size(); i += 2)
        ASSERT_EQ(heard[i], heard[i + 1]) << i;
}
