// The legacy tables. World rows name their pool builders with their room counts and weights; a table is
// built by calling the builders in row order, each on the next child of the caller's generator.
#include "game/legacy/LevelDefinition.h"

#include "game/legacy/WorldColor.h"
#include "game/legacy/WorldColorToken.h"
#include "game/legacy/WorldDir.h"
#include "game/legacy/WorldEndless.h"
#include "game/legacy/WorldImpossible.h"
#include "game/legacy/WorldLiar.h"
#include "game/legacy/WorldLogic.h"
#include "game/legacy/WorldMissingDoor.h"
#include "game/legacy/WorldNot.h"
#include "game/legacy/WorldNothing.h"
#include "game/legacy/WorldThen.h"

#include <algorithm>

namespace Brindell::Zintar2::Levels::Legacy::Generation
{
namespace
{
using Maths::Randomization::SeededRandomizer;
using PoolBuilder = std::shared_ptr<RoomSequencePool> (*)(SeededRandomizer&);

// Turns static rows of builder pointers, room counts and weights into campaign tables, and holds
// the unlock, completion and colour rules beside them. Rows cost no random draw; pools appear only
// when BuildTable walks the rows with a generator. Within a row the three vectors run in parallel:
// index i of each describes level i, so they must have the same length.
struct WorldRow
{
    std::vector<PoolBuilder> levels;
    std::vector<int> roomCounts;
    std::vector<float> weights;
};

// A world of three levels, each of the same weight in the draw.
template <class World> WorldRow ThreeLevels(float _weight)
{
    // Takes the addresses of the builders without calling them, so listing a world here draws
    // nothing.
    return {{&World::level0, &World::level1, &World::level2},
            {World::level0_roomCount, World::level1_roomCount, World::level2_roomCount},
            {_weight, _weight, _weight}};
}

// Row order is world order and also the order in which children are drawn. Moving or inserting a
// row changes the pools of the rows after it for the same seed. One level in the first row and
// three in each of the nine others make 28.
const std::vector<WorldRow>& StoryRows()
{
    static const std::vector<WorldRow> rows = {
        {{&WorldDir::level0}, {WorldDir::level0_roomCount}, {1.0f}},
        ThreeLevels<WorldNot>(1.0f),
        ThreeLevels<WorldNothing>(0.3f),
        ThreeLevels<WorldColor>(1.0f),
        ThreeLevels<WorldLogic>(1.0f),
        ThreeLevels<WorldColorToken>(1.0f),
        ThreeLevels<WorldImpossible>(0.3f),
        ThreeLevels<WorldMissingDoor>(0.5f),
        ThreeLevels<WorldThen>(1.0f),
        ThreeLevels<WorldLiar>(1.0f),
    };
    return rows;
}

// A single row, so the whole run is world 0 with levels 0 to 9. The weights follow the story's
// worlds by position: 0.3 at indices 2 and 6, 0.5 at index 7 and 1 elsewhere.
const std::vector<WorldRow>& EndlessRows()
{
    static const std::vector<WorldRow> rows = {
        {{&WorldEndless::level0, &WorldEndless::level1, &WorldEndless::level2, &WorldEndless::level3,
          &WorldEndless::level4, &WorldEndless::level5, &WorldEndless::level6, &WorldEndless::level7,
          &WorldEndless::level8, &WorldEndless::level9},
         {WorldEndless::level0_roomCount, WorldEndless::level1_roomCount, WorldEndless::level2_roomCount,
          WorldEndless::level3_roomCount, WorldEndless::level4_roomCount, WorldEndless::level5_roomCount,
          WorldEndless::level6_roomCount, WorldEndless::level7_roomCount, WorldEndless::level8_roomCount,
          WorldEndless::level9_roomCount},
         {1.0f, 1.0f, 0.3f, 1.0f, 1.0f, 1.0f, 0.3f, 0.5f, 1.0f, 1.0f}},
    };
    return rows;
}

// Calls every builder in the rows, so each call returns a table with newly built pools and
// advances the caller's generator by one child per level.
CampaignTable BuildTable(const std::vector<WorldRow>& _rows, SeededRandomizer& _randomGenerator)
{
    CampaignTable table;
    for (const WorldRow& row : _rows)
    {
        std::vector<LevelDef> levels;
        for (std::size_t level = 0; level < row.levels.size(); ++level)
        {
            // Each builder draws from its own child rather than from the shared generator. A
            // builder can then change how many draws it makes without shifting the levels built
            // after it. The child needs a name because builders take a non-const reference.
            SeededRandomizer child = _randomGenerator.CreateChild(-1);
            // The counts and weights are indexed without a check, which relies on the row's
            // vectors being equally long.
            levels.emplace_back(row.roomCounts[level], row.levels[level](child), row.weights[level]);
        }
        table.push_back(std::move(levels));
    }
    return table;
}

// Looks up a per-world value, giving _otherwise for a negative world or one past the list. With
// ten values, world 9 reads the last one and world 10 gets the fallback.
int ByWorld(int _world, std::initializer_list<int> _values, int _otherwise)
{
    if (_world < 0 || _world >= static_cast<int>(_values.size()))
        return _otherwise;
    return _values.begin()[_world];
}
} // namespace

const std::vector<std::vector<int>>& LevelDefinition::worldsInitialState()
{
    // The lambda runs once, on the first call, and later calls return a reference to the same
    // vectors.
    static const std::vector<std::vector<int>> state = []
    {
        // World 0 has one level, already open; worlds 1 to 9 get three locked levels each. This
        // shape mirrors StoryRows and has to be changed together with it.
        std::vector<std::vector<int>> worlds{{static_cast<int>(Completion::Uncompleted)}};
        for (int world = 1; world < WORLD_COUNT; ++world)
            worlds.push_back(std::vector<int>(3, static_cast<int>(Completion::Locked)));
        return worlds;
    }();
    return state;
}

CampaignTable LevelDefinition::StoryLevelsDef(SeededRandomizer& _randomGenerator)
{
    return BuildTable(StoryRows(), _randomGenerator);
}

CampaignTable LevelDefinition::EndlessLevelsDef(SeededRandomizer& _randomGenerator)
{
    return BuildTable(EndlessRows(), _randomGenerator);
}

// Counts the entries of the initial state, 1 + 9 * 3 = 28, so no table or generator is needed. The
// result follows worldsInitialState, not the rows themselves.
float LevelDefinition::StoryLevelsCount()
{
    float count = 0.0f;
    for (const auto& world : worldsInitialState())
        count += static_cast<float>(world.size());
    return count;
}

// Worlds 0 to 3 need 0, worlds 4 to 6 need 1, and every other index gets 2, negative ones
// included.
int LevelDefinition::UnlockedLevelNeededByWorld(int _world)
{
    if (_world >= 0 && _world <= 3)
        return 0;
    if (_world >= 4 && _world <= 6)
        return 1;
    return 2;
}

int LevelDefinition::GoldToUnlock(int _world)
{
    // The first six worlds ask for no gold; world 6 asks for 3 and world 9 for 22. The fallback
    // repeats the last value, so an index outside the list costs as much as the final world.
    return ByWorld(_world, {0, 0, 0, 0, 0, 0, 3, 7, 14, 22}, 22);
}

int LevelDefinition::SilverToUnlock(int _world)
{
    return ByWorld(_world, {0, 1, 2, 3, 6, 9, 12, 16, 20, 25}, 25);
}

int LevelDefinition::StepsNeededForSilverCompletion(Difficulty _difficulty)
{
    // Normal, Hard and Extreme share one threshold; only Undefined differs, with 0.
    return _difficulty == Difficulty::Undefined ? 0 : ENDLESS_CHALLENGE_SILVER_STEPS_COUNT;
}

int LevelDefinition::StepsNeededForGoldCompletion(Difficulty _difficulty)
{
    return _difficulty == Difficulty::Undefined ? 0 : ENDLESS_CHALLENGE_GOLD_STEPS_COUNT;
}

// Gold is tested first because a gold score also passes the silver threshold. On Normal, 49 gives
// Uncompleted, 50 and 124 give Silver, and 125 gives Gold. Locked is never returned, since a score
// alone does not lock a level.
LevelDefinition::Completion LevelDefinition::CompletionFromScore(int _score, Difficulty _difficulty)
{
    if (_score >= StepsNeededForGoldCompletion(_difficulty))
        return Completion::Gold;
    if (_score < StepsNeededForSilverCompletion(_difficulty))
        return Completion::Uncompleted;
    return Completion::Silver;
}

// Returns four colours whose order is fixed by position, so callers must read them by index. Level
// 8 has no case of its own and shares the default with any index outside 0 to 9.
std::array<Engine::Color, 4> LevelDefinition::LevelColors(int _level)
{
    using C = Engine::Color;
    switch (_level)
    {
    case 0:
        return {C{0.18f, 0.72f, 0.9f, 1}, C{0.853f, 0.326f, 0.326f, 0.684f}, C{0.794f, 0.508f, 0.508f, 1},
                C{0.162f, 0.162f, 0.162f, 1}};
    case 1:
        return {C{0.853f, 0.326f, 0.326f, 1}, C{0.18f, 0.72f, 0.9f, 0.4f}, C{0.18f, 0.72f, 0.9f, 1},
                C{0.162f, 0.162f, 0.162f, 1}};
    case 2:
        return {C{0.1f, 0.1f, 0.1f, 1}, C{1, 1, 1, 0.4f}, C{1, 1, 1, 0}, C{0.515f, 0.515f, 0.515f, 0.153f}};
    case 3:
        return {C{0.069f, 0.58f, 0.941f, 1}, C{0, 0.926f, 0.543f, 0.766f}, C{1, 0.89f, 0, 0.784f},
                C{0.162f, 0.162f, 0.162f, 1}};
    case 4:
        return {C{0.2f, 1, 0, 1}, C{0.031f, 0.711f, 0.846f, 0.722f}, C{0.017f, 0.175f, 0.331f, 0.784f},
                C{0.162f, 0.162f, 0.162f, 1}};
    case 5:
        return {C{0.041f, 0.934f, 0.343f, 1}, C{0.846f, 0.031f, 0.031f, 0.722f},
                C{0.676f, 0.174f, 0.174f, 0.659f}, C{0.162f, 0.162f, 0.162f, 1}};
    case 6:
        return {C{1, 0.93f, 0.45f, 1}, C{0.877f, 0.89f, 0, 0.722f}, C{0.91f, 0.361f, 0.067f, 0.659f},
                C{0.162f, 0.162f, 0.162f, 1}};
    case 7:
        return {C{0.235f, 0.235f, 0.235f, 1}, C{0, 0, 0, 0.722f}, C{0.235f, 0.235f, 0.235f, 0.772f},
                C{0.642f, 0.642f, 0.642f, 0.5f}};
    case 9:
        return {C{1, 0, 0, 1}, C{0.031f, 0.846f, 0.037f, 0.722f}, C{0, 0.349f, 0.6f, 0.659f},
                C{0.642f, 0.642f, 0.642f, 0.5f}};
    default:
        return {C{0.949f, 0.07f, 0.852f, 1}, C{0.464f, 0.031f, 0.846f, 0.722f},
                C{0.017f, 0.201f, 0.331f, 0.659f}, C{0.162f, 0.162f, 0.162f, 1}};
    }
}

} // namespace Brindell::Zintar2::Levels::Legacy::Generation
