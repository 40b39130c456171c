// The game heard through SDL's file-writing audio driver: a headless run renders its mix in step with its
// clock, so the file holds exactly what a player would have heard, sample for sample.
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cctype>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace
{
constexpr int RATE = 48000;
// Effects start where a frame of the game starts: 30 frames a second.
constexpr int FRAME = RATE / 30;

// Interleaved stereo floats, as the game asks the device for.
std::vector<float> ReadCapture(const std::filesystem::path& _file)
{
    const std::string bytes = ZtTest::ReadFile(_file);
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

// The samples of a shipped 16-bit mono WAV effect.
std::vector<float> ReadEffect(const std::string& _name)
{
    const std::string bytes =
        ZtTest::ReadFile(ZtTest::ContentDir() / "resources" / "Audio" / "Sounds" / (_name + ".wav"));
    const std::size_t data = bytes.find("data");
    std::vector<float> samples;
    for (std::size_t i = data + 8; data != std::string::npos && i + 1 < bytes.size(); i += 2)
    {
        std::int16_t sample = 0;
        std::memcpy(&sample, bytes.data() + i, 2);
        samples.push_back(sample / 32768.0f);
    }
    return samples;
}

float Rms(const std::vector<float>& _stereo, double _from, double _to)
{
    double sum = 0.0;
    std::size_t count = 0;
    for (std::size_t i = static_cast<std::size_t>(_from * RATE) * 2; i < _stereo.size() && i < _to * RATE * 2;
         ++i, ++count)
        sum += _stereo[i] * _stereo[i];
    return count > 0 ? static_cast<float>(std::sqrt(sum / count)) : 0.0f;
}

// How closely the capture's left channel follows the effect at the best frame start: 1 when the effect
// sounds alone there. The effect's loudest sixth of a second is compared, which overlaps least with what
// may be playing around it.
float BestMatch(const std::vector<float>& _stereo, const std::vector<float>& _effect)
{
    const std::size_t window = std::min<std::size_t>(_effect.size(), RATE / 6);
    std::size_t offset = 0;
    double effectEnergy = 0.0;
    for (std::size_t candidate = 0; candidate + window <= _effect.size(); candidate += RATE / 100)
    {
        double energy = 0.0;
        for (std::size_t i = 0; i < window; ++i)
            energy += _effect[candidate + i] * _effect[candidate + i];
        if (energy > effectEnergy)
        {
            effectEnergy = energy;
            offset = candidate;
        }
    }
    const std::size_t frames = _stereo.size() / 2;
    float best = 0.0f;
    for (std::size_t frameStart = 0; frameStart + offset + window + 2 < frames; frameStart += FRAME)
        for (std::size_t start = frameStart > 2 ? frameStart - 2 : 0; start <= frameStart + 2; ++start)
        {
            double dot = 0.0, energy = 0.0;
            for (std::size_t i = 0; i < window; ++i)
            {
                const double sample = _stereo[2 * (start + offset + i)];
                dot += sample * _effect[offset + i];
                energy += sample * sample;
            }
            if (energy > 0.0)
                best = std::max(best, static_cast<float>(dot / std::sqrt(energy * effectEnergy)));
        }
    return best;
}

std::vector<std::string> Answers(const std::string& _level, const std::string& _seed)
{
    const auto result = ZtTest::RunTool({"level", "--id", _level, "--seed", _seed});
    std::vector<std::string> answers;
    std::istringstream lines(result.out);
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line))
        if (const std::size_t bar = line.rfind("| ");
            bar != std::string::npos && std::isdigit(static_cast<unsigned char>(line[0])))
        {
            const std::string answer = line.substr(bar + 2);
            answers.push_back(answer.substr(0, answer.find_first_of(", ")));
        }
    return answers;
}

ZtTest::CommandResult PlayHeard(const ZtTest::TempDir& _folder, const std::string& _script,
                                const std::filesystem::path& _capture,
                                const std::vector<std::string>& _extra = {})
{
    ZtTest::WriteFile(_folder.Path() / "script.txt", _script);
    const ZtTest::ScopedEnvironment driver("SDL_AUDIODRIVER", "disk");
    const ZtTest::ScopedEnvironment file("SDL_DISKAUDIOFILE", _capture.c_str());
    // The writer takes the mix as fast as the game makes it.
    const ZtTest::ScopedEnvironment delay("SDL_DISKAUDIODELAY", "0");
    std::vector<std::string> arguments = {"--headless",
                                          "--frames",
                                          "3000",
                                          "--data-dir",
                                          _folder.Path().string(),
                                          "--script",
                                          (_folder.Path() / "script.txt").string()};
    arguments.insert(arguments.end(), _extra.begin(), _extra.end());
    return ZtTest::RunGame(arguments);
}
} // namespace

TEST(AudioCapture, TheMusicIsHeardFromTheFirstSeconds)
{
    const ZtTest::TempDir folder;
    const auto capture = folder.Path() / "heard.raw";
    const auto result = PlayHeard(folder, "3 quit\n", capture);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<float> heard = ReadCapture(capture);
    // The loading screen, then the game's three seconds (the script counts from the first screen).
    EXPECT_GE(static_cast<double>(heard.size()) / 2 / RATE, 3.0);
    EXPECT_GT(Rms(heard, 0.2, 1.0), 0.01f);
    EXPECT_GT(Rms(heard, 2.0, 3.0), 0.01f);
}

TEST(AudioCapture, ASwipeADeathAndAVictoryAreHeard)
{
    const std::vector<std::string> tutorial = Answers("Tutorial", "1");
    const std::vector<std::string> answers = Answers("WorldBasics-1", "1");
    ASSERT_EQ(tutorial.size(), 3u);
    ASSERT_FALSE(answers.empty());
    // The tutorial's swipes, a wrong one in the level's first room, the continue offer taken with Return,
    // the rewind, then the level to its end.
    std::ostringstream script;
    script << "0.3 key " << tutorial[0] << "\n2.0 key " << tutorial[1] << "\n3.6 key return\n3.8 key "
           << tutorial[2] << "\n6.0 key " << (answers[0] == "down" ? "up" : "down") << "\n7.4 key return\n";
    double time = 9.5;
    for (const std::string& answer : answers)
    {
        if (answer != "nothing")
            script << time << " key " << answer << "\n";
        time += 1.7;
    }
    script << time + 2.0 << " quit\n";
    const ZtTest::TempDir folder;
    // The music off, as the settings keep it, so that the effects are heard alone.
    ZtTest::WriteFile(
        folder.Path() / "preferences.json",
        R"({"format": "zintar2 preferences", "version": 1, "values": {"mutedMusic": {"int": 1}}})");
    const auto capture = folder.Path() / "heard.raw";
    const auto result = PlayHeard(folder, script.str(), capture, {"--level", "WorldBasics-1", "--seed", "1"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    ASSERT_NE(result.out.find("play: death 0"), std::string::npos) << result.out;
    ASSERT_NE(result.out.find("play: victory"), std::string::npos) << result.out;
    const std::vector<float> heard = ReadCapture(capture);
    // A sound that was played matches where it starts even over its neighbours; one that was not, nowhere.
    for (const char* effect : {"Run", "BlockExplosion", "BlockExplosionInverse", "StarExplosion"})
        EXPECT_GT(BestMatch(heard, ReadEffect(effect)), 0.85f) << effect;
    for (const char* effect : {"GiftOpen", "CubeUnlock"})
        EXPECT_LT(BestMatch(heard, ReadEffect(effect)), 0.5f) << effect;
    // Nothing else was playing at the start: the music stayed muted.
    EXPECT_LT(Rms(heard, 0.0, 0.25), 1e-4f);
}
