// What a save costs the frame. The profile of a player well into the game (every classic level played,
// with per-device records) is saved while frames run: handed to the writer thread as the game does, and,
// for comparison, written and synced on the frame's own thread as a save used to be. Each run also
// measures the same frames without any save, the floor of this machine, and prints the ratio to it.
//   build/bin/bench_ProfileSaveBench --benchmark_counters_tabular=true
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/files/UserFolders.h"
#include "engine/runtime/FrameLoop.h"
#include "game/levels/definitions/GameContentTypes.h"
#include "game/profile/FileTools.h"
#include "game/profile/LevelVictoryResult.h"
#include "game/profile/PlayerStateCodec.h"
#include "game/profile/PlayerStateManager.h"
#include "game/profile/SaveSystemConstants.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <vector>

namespace
{
using Brindell::Zintar2::SaveSystem::FileTools;
using Brindell::Zintar2::SaveSystem::PlayerState;
using Brindell::Zintar2::SaveSystem::PlayerStateCodec;
using Brindell::Zintar2::SaveSystem::PlayerStateManager;
using Clock = std::chrono::steady_clock;

// No frame that hands a save over may take longer than this.
constexpr double FRAME_BUDGET_MS = 12.0;
constexpr int FRAMES = 300;
// A save every this many frames: far more often than the game's ten seconds, to catch every one.
constexpr int SAVE_EVERY = 10;

// A profile with that many levels played; 96 is every classic level.
std::unique_ptr<PlayerState> ProfileWithLevels(int _levels)
{
    auto state = std::make_unique<PlayerState>();
    for (int world = 0; world * 8 < _levels; ++world)
        for (int level = 1; level <= 8 && world * 8 + level <= _levels; ++level)
        {
            Brindell::Zintar2::SaveSystem::LevelVictoryResult result;
            result.gold = level % 3 == 0;
            result.unlockedStars = 1 + level % 3;
            result.roomCount = 20 + level;
            result.timeSeconds = 40.0f + static_cast<float>(level);
            result.bestReactionTimeSeconds = 0.4f + 0.01f * static_cast<float>(level);
            result.averageReactionTime = {0.7f, 20};
            Brindell::Zintar2::SaveSystem::LevelProgression merged;
            state->PushVictoryResultForLevel("World" + std::to_string(world) + "-" + std::to_string(level),
                                             result, merged);
        }
    for (int i = 0; i < _levels / 8; ++i)
        state->UnlockAchievement("achievement." + std::to_string(i));
    return state;
}

constexpr int EVERY_CLASSIC_LEVEL = 96;

std::unique_ptr<PlayerState> FarIntoTheGame()
{
    return ProfileWithLevels(EVERY_CLASSIC_LEVEL);
}

enum class SaveMode
{
    None,       // the floor: the same frames, no save
    Background, // as the game saves
    OnTheFrame, // written and synced before the frame goes on
};

struct FrameTimes
{
    std::vector<double> savingFrames; // milliseconds
    std::vector<double> otherFrames;
    // The main thread's own processor time in the saving frames: what the frame itself spent, whatever
    // else the machine was running meanwhile.
    std::vector<double> savingFramesCpu;
};

double ThreadCpuMilliseconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

FrameTimes RunFrames(SaveMode _mode)
{
    Engine::Time::Reset();
    Engine::Application application(std::make_unique<Engine::HeadlessBackend>());
    application.Start();
    Engine::FrameLoop loop(application);
    PlayerStateManager::SetPlayerState(FarIntoTheGame());
    FrameTimes times;
    for (int frame = 0; frame < FRAMES; ++frame)
    {
        const bool saving = _mode != SaveMode::None && frame % SAVE_EVERY == 0;
        const auto start = Clock::now();
        const double cpuStart = ThreadCpuMilliseconds();
        if (saving)
        {
            int balance = 0;
            PlayerStateManager::PlayerState()->CashInDiamonds(1, balance);
            if (_mode == SaveMode::Background)
                PlayerStateManager::Save(false);
            else
                FileTools<PlayerState>::TrySaveToFile(
                    Brindell::Zintar2::SaveSystem::SaveSystemConstants::PlayerStateFilePath(),
                    *PlayerStateManager::PlayerState());
        }
        application.RunFrame();
        const double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        (saving ? times.savingFrames : times.otherFrames).push_back(milliseconds);
        if (saving)
            times.savingFramesCpu.push_back(ThreadCpuMilliseconds() - cpuStart);
    }
    PlayerStateManager::Shutdown();
    return times;
}

double Max(const std::vector<double>& _values)
{
    return _values.empty() ? 0.0 : *std::max_element(_values.begin(), _values.end());
}

double Percentile99(std::vector<double> _values)
{
    if (_values.empty())
        return 0.0;
    std::sort(_values.begin(), _values.end());
    return _values[std::min(_values.size() - 1,
                            static_cast<std::size_t>(0.99 * static_cast<double>(_values.size())))];
}

class SaveFolder
{
  public:
    SaveFolder()
    {
        Engine::Log::SetEchoEnabled(false);
        Brindell::Zintar2::Definitions::GameContentTypes::RegisterAll();
        m_folder = std::filesystem::temp_directory_path() / ("zt-bench-saves-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
        Engine::UserFolders::SetOverride(m_folder);
    }
    ~SaveFolder()
    {
        Engine::UserFolders::SetOverride({});
        std::error_code error;
        std::filesystem::remove_all(m_folder, error);
    }

  private:
    std::filesystem::path m_folder;
};

void FramesWithSaves(benchmark::State& _state, SaveMode _mode)
{
    SaveFolder folder;
    FrameTimes floor;
    FrameTimes measured;
    for (auto _ : _state)
    {
        floor = RunFrames(SaveMode::None);
        measured = RunFrames(_mode);
    }
    const double worstSave = Max(measured.savingFrames);
    const double floorWorst = Max(floor.otherFrames);
    _state.counters["save_frame_max_ms"] = worstSave;
    _state.counters["save_frame_p99_ms"] = Percentile99(measured.savingFrames);
    _state.counters["save_frame_max_cpu_ms"] = Max(measured.savingFramesCpu);
    _state.counters["floor_frame_max_ms"] = floorWorst;
    _state.counters["ratio_to_floor"] = floorWorst > 0.0 ? worstSave / floorWorst : 0.0;
    _state.counters["added_to_frame_ms"] = worstSave - floorWorst;
    _state.counters["save_frames_over_12ms"] =
        static_cast<double>(std::count_if(measured.savingFrames.begin(), measured.savingFrames.end(),
                                          [](double _ms) { return _ms > FRAME_BUDGET_MS; }));
    _state.counters["profile_bytes"] =
        static_cast<double>(PlayerStateCodec::Encode(*FarIntoTheGame()).size());
    _state.SetLabel(_mode == SaveMode::Background ? "handed to the writer thread" : "written on the frame");
}
BENCHMARK_CAPTURE(FramesWithSaves, background, SaveMode::Background)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(FramesWithSaves, on_the_frame, SaveMode::OnTheFrame)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The part of a save that stays on the main thread: the profile turned into the file's bytes, for a
// player a few levels in and for one who played every classic level.
void BM_EncodeProfile(benchmark::State& _state)
{
    const std::unique_ptr<PlayerState> state = ProfileWithLevels(static_cast<int>(_state.range(0)));
    for (auto _ : _state)
        benchmark::DoNotOptimize(PlayerStateCodec::Encode(*state));
    _state.counters["profile_bytes"] = static_cast<double>(PlayerStateCodec::Encode(*state).size());
}
BENCHMARK(BM_EncodeProfile)->Arg(3)->Arg(EVERY_CLASSIC_LEVEL)->Unit(benchmark::kMicrosecond);
} // namespace
