// A level played on the cube, headless, by the auto-player answering every room right a fixed time after
// the room appears: how far a player of that speed gets before the first mistake the clock forces.
#pragma once

#include <memory>

namespace Brindell::Zintar2::Definitions
{
class LevelDefinition;
}

namespace Engine
{
class Application;
class FrameLoop;
} // namespace Engine

namespace Brindell::Zintar2::Content
{

class FairPlay
{
  public:
    // What a new player reads a room in, at most, before answering it.
    static constexpr float READING_TIME = 0.6f;

    FairPlay();
    ~FairPlay();
    FairPlay(const FairPlay&) = delete;
    FairPlay& operator=(const FairPlay&) = delete;

    struct Result
    {
        int roomsPassed = 0;
        // The rooms the first star asks for once the level's twists have set the thresholds; 0: no star.
        int firstStar = 0;
    };

    // The level played with that seed, the auto-player answering _reactionDelay seconds after each room
    // appears, until the first death or the first star (the run stops there).
    Result PlayToFirstStar(const Definitions::LevelDefinition& _level, int _seed,
                           float _reactionDelay = READING_TIME);

  private:
    std::unique_ptr<Engine::Application> application;
    std::unique_ptr<Engine::FrameLoop> loop;
};

} // namespace Brindell::Zintar2::Content
