// The legacy campaign's fixed tables: the story and endless level tables, unlock and completion
// thresholds, per-level colours and the difficulty helpers. Not the live game's level definition.
#pragma once

#include "brindell/Maths/Runtime/Random/SeededRandomizer.h"
#include "engine/render/Color.h"
#include "game/legacy/LevelDef.h"

#include <array>
#include <string>
#include <vector>

namespace Brindell::Zintar2::Levels::Legacy::Generation
{

class LevelDefinition
{
  public:
    LevelDefinition() = delete;

    enum class Difficulty
    {
        Undefined = -1,
        Normal = 0,
        Hard = 1,
        Extreme = 2,
    };

    enum class Completion
    {
        Locked = 0,
        Uncompleted = 1,
        Silver = 2,
        Gold = 3,
    };

    static constexpr int WORLD_COUNT = 10;
    static constexpr int ENDLESS_CHALLENGE_SILVER_STEPS_COUNT = 50;
    static constexpr int ENDLESS_CHALLENGE_GOLD_STEPS_COUNT = 125;
    static constexpr float CHALLENGE_LEVELS_COUNT = 3.0f;
    static constexpr int CHALLENGE_WORLDS_COUNT = 1;

    // The completion each level starts with, per world: only the very first level is playable.
    static const std::vector<std::vector<int>>& worldsInitialState();

    // The story's ten worlds, each level's pool on the next child of _randomGenerator (28 children).
    static CampaignTable StoryLevelsDef(Maths::Randomization::SeededRandomizer& _randomGenerator);
    // The endless run as one world of ten levels (10 children).
    static CampaignTable EndlessLevelsDef(Maths::Randomization::SeededRandomizer& _randomGenerator);

    static float StoryLevelsCount();
    static int UnlockedLevelNeededByWorld(int _world);
    static int GoldToUnlock(int _world);
    static int SilverToUnlock(int _world);
    static int StepsNeededForSilverCompletion(Difficulty _difficulty);
    static int StepsNeededForGoldCompletion(Difficulty _difficulty);
    static Completion CompletionFromScore(int _score, Difficulty _difficulty);
    static std::array<Engine::Color, 4> LevelColors(int _level);
};

} // namespace Brindell::Zintar2::Levels::Legacy::Generation
