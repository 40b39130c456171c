// What the mix costs: one frame of the game (1/30 s) with a full pool of effects and the music, and how
// soon a new effect is heard.
#include "engine/audio/AudioSystem.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{
constexpr int FRAME_FRAMES = Engine::AudioClip::SAMPLE_RATE / 30;
constexpr int EFFECT_VOICES = 12;

std::shared_ptr<const Engine::AudioClip> Tone(float _seconds, float _frequency)
{
    const auto frames = static_cast<std::size_t>(_seconds * Engine::AudioClip::SAMPLE_RATE);
    std::vector<float> samples(frames * 2);
    for (std::size_t i = 0; i < frames; ++i)
        samples[2 * i] = samples[2 * i + 1] =
            0.2f * std::sin(6.2831853f * _frequency * static_cast<float>(i) / Engine::AudioClip::SAMPLE_RATE);
    return Engine::AudioClip::FromSamples("tone", samples);
}

// Every effect voice busy (some at another pitch), the music playing, the mixer mid-transition.
void BM_MixOneGameFrameWithEveryVoiceBusy(benchmark::State& _state)
{
    Engine::AudioSystem audio;
    audio.Open({.steppedClock = true, .silent = true});
    Engine::AudioMixer mixer;
    const int sounds = mixer.AddGroup("Sounds");
    const int music = mixer.AddGroup("Music");
    mixer.AddSnapshot("A", {{"Music", -4.0f}});
    mixer.AddSnapshot("B", {{"Music", -20.0f}});
    audio.SetMixer(mixer);
    const auto effect = Tone(2.0f, 660.0f);
    const auto song = Tone(20.0f, 220.0f);
    for (int i = 0; i < EFFECT_VOICES; ++i)
    {
        const int voice = audio.AcquireVoice();
        audio.PlayVoice(voice, {.clip = effect,
                                .volume = 0.8f,
                                .pitch = i % 3 == 0 ? 1.25f : 1.0f,
                                .loop = true,
                                .group = sounds});
    }
    audio.PlayVoice(audio.AcquireVoice(), {.clip = song, .loop = true, .group = music});
    std::vector<float> out(FRAME_FRAMES * 2);
    bool toB = true;
    for (auto _ : _state)
    {
        audio.TransitionTo(toB ? "B" : "A", 0.25f);
        toB = !toB;
        audio.Render(out.data(), FRAME_FRAMES);
        benchmark::DoNotOptimize(out.data());
    }
    _state.counters["voices"] = EFFECT_VOICES + 1;
    _state.counters["frameMs"] = 1000.0 / 30.0;
}
BENCHMARK(BM_MixOneGameFrameWithEveryVoiceBusy)->Unit(benchmark::kMicrosecond);

// An effect asked for during a frame is in the next block the device takes: its first sample is the
// block's first, and a device block (about 21 ms) is shorter than a frame of the game.
void BM_AnEffectStartsInTheNextDeviceBlock(benchmark::State& _state)
{
    Engine::AudioSystem audio;
    audio.Open({.steppedClock = true, .silent = true});
    const auto effect = Tone(0.5f, 880.0f);
    const int voice = audio.AcquireVoice();
    std::vector<float> block(Engine::AudioSystem::DEVICE_BUFFER_FRAMES * 2);
    double firstHeard = 0.0;
    for (auto _ : _state)
    {
        audio.PlayVoice(voice, {.clip = effect});
        audio.Render(block.data(), Engine::AudioSystem::DEVICE_BUFFER_FRAMES);
        int first = 0;
        while (first < Engine::AudioSystem::DEVICE_BUFFER_FRAMES && block[2 * first + 1] == 0.0f)
            ++first;
        firstHeard = first;
    }
    // Frames into the block before the effect is heard (the tone's first sample is 0, its second is not).
    _state.counters["startFrame"] = firstHeard;
    _state.counters["worstLatencyMs"] =
        1000.0 * Engine::AudioSystem::DEVICE_BUFFER_FRAMES / Engine::AudioClip::SAMPLE_RATE;
    _state.counters["frameMs"] = 1000.0 / 30.0;
}
BENCHMARK(BM_AnEffectStartsInTheNextDeviceBlock)->Unit(benchmark::kMicrosecond);
} // namespace
