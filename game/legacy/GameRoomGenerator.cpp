// Budgets, draws and checks of the legacy room generator.
#include "game/legacy/GameRoomGenerator.h"

#include "engine/core/Log.h"
#include "game/legacy/LevelDefinition.h"

#include <algorithm>

namespace Brindell::Zintar2::Levels::Legacy::Generation
{
namespace
{
using Levels::Generation::RoomSequence;

// The first pool has nowhere lower to fall back to: a pool whose every candidate is refused would
// otherwise be asked again for ever.
constexpr int MAX_REFUSED_DRAWS_FROM_FIRST_POOL = 64;

// Deals out the legacy campaign one room at a time. A campaign table supplies each level's weight
// and sequence pool; RecomputeRoomByPool splits a level's rooms into a budget per pool,
// DrawSequence spends that budget on whole sequences, and NextRoomDescription walks through each
// sequence. Reset seeds the randomizer, rebuilds the table and sets the start position, so it
// belongs before the first room is asked for. A failure is remembered: after it,
// NextRoomDescription returns null until the next Reset.
GameRoomGenerator::TableBuilder DefaultTable(LevelType _levelType)
{
    if (_levelType == LevelType::endless)
        return [](Maths::Randomization::SeededRandomizer& _randomizer)
        { return LevelDefinition::EndlessLevelsDef(_randomizer); };
    if (_levelType == LevelType::story)
        return [](Maths::Randomization::SeededRandomizer& _randomizer)
        { return LevelDefinition::StoryLevelsDef(_randomizer); };
    return [](Maths::Randomization::SeededRandomizer&) { return CampaignTable{}; };
}

// Each level weighs three times the one before it. From level 3 on the factor is 0, so such a pool
// gets rooms only as the last one, through the remainder in RecomputeRoomByPool.
int LevelFactor(int _level)
{
    switch (_level)
    {
    case 0:
        return 1;
    case 1:
        return 3;
    case 2:
        return 9;
    default:
        return 0;
    }
}
} // namespace

GameRoomGenerator::GameRoomGenerator(LevelType _levelType)
    : GameRoomGenerator(_levelType, DefaultTable(_levelType))
{
}

// levelToWorldStep is how far DrawSequence moves down after a refusal: one pool in endless, three
// otherwise. In a table with three levels per world, three pools down is the same level one world
// earlier.
GameRoomGenerator::GameRoomGenerator(LevelType _levelType, TableBuilder _tableBuilder)
    : tableBuilder(std::move(_tableBuilder)), randomGenerator(SeededRandomizer::Create()),
      levelType(_levelType), levelToWorldStep(_levelType == LevelType::endless ? 1 : 3)
{
    Initialize();
}

void GameRoomGenerator::Initialize()
{
    SeededRandomizer tableRandomizer = randomGenerator.CreateChild(-1);
    roomCountByLevel =
        std::make_shared<const CampaignTable>(tableBuilder ? tableBuilder(tableRandomizer) : CampaignTable{});
    // The position and the pool list are rebuilt from the same table, because PoolIndexOf counts
    // levels through the position while PoolAt walks the list; the two must agree on the size of
    // each world.
    currentPosition = RoomIndex(roomCountByLevel);
    sequencePoolByLevel.clear();
    for (const auto& world : *roomCountByLevel)
    {
        auto& pools = sequencePoolByLevel.emplace_back();
        for (const LevelDef& level : world)
            pools.push_back(level.sequencePool);
    }
}

void GameRoomGenerator::Reset(int _seed, int _world, int _level)
{
    // The seed has to be in place before Initialize, which builds the table from this randomizer.
    // Initialize also replaces currentPosition, so world and level can be set only after it.
    randomGenerator = SeededRandomizer(_seed, 0);
    Initialize();
    failed = false;
    currentSequence = nullptr;
    indexInSequence = 0;
    lastRoom = nullptr;
    impossibleRoomCountInARow = 0;
    sameWorldPoolCounter = 0;
    lastWorldPool = 1000;
    // A level without rooms is logged and replaced by world 0, level 0.
    if (currentPosition.RoomCountOf(_world, _level) <= 0)
    {
        Engine::Log::Error("The legacy campaign has no world " + std::to_string(_world) + " level " +
                           std::to_string(_level));
        _world = 0;
        _level = 0;
    }
    currentPosition.World(_world);
    currentPosition.Level(_level);
    // Room -1 stands before the first room, so that the next advance can reach room 0 and take the
    // level-opening branch of NextRoomDescription.
    currentPosition.Room(-1);
    RecomputeRoomByPool();
}

// Pools are numbered straight through all worlds. With three levels per world, index 4 passes the
// first world, becomes 1 and finds the second world's level 1. A negative index or one past the
// end gives null.
std::shared_ptr<RoomSequencePool> GameRoomGenerator::PoolAt(int _poolIndex) const
{
    for (const auto& world : sequencePoolByLevel)
    {
        if (_poolIndex < static_cast<int>(world.size()))
            return _poolIndex >= 0 ? world[static_cast<std::size_t>(_poolIndex)] : nullptr;
        _poolIndex -= static_cast<int>(world.size());
    }
    return nullptr;
}

// The reverse of PoolAt: the levels of all earlier worlds plus the level, so world 1, level 1
// after a world of three levels is 4.
int GameRoomGenerator::PoolIndexOf(int _world, int _level) const
{
    int index = 0;
    for (int world = 0; world < _world; ++world)
        index += currentPosition.LevelCountOf(world);
    return index + _level;
}

void GameRoomGenerator::Fail(const char* _message)
{
    Engine::Log::Error(_message);
    failed = true;
}

std::shared_ptr<const GameRoomGenerator::RoomDescription> GameRoomGenerator::NextRoomDescription()
{
    // The failed flag is tested first, so the position no longer advances after a failure.
    if (failed || !currentPosition.Next())
        return nullptr;

    // A new level gets fresh budgets and opens with its own pool's First sequence, which skips the
    // checks of IsAcceptable and is not charged to a budget.
    if (currentPosition.Room() == 0)
    {
        RecomputeRoomByPool();
        std::shared_ptr<RoomSequencePool> pool = currentPosition.GetPool();
        currentSequence = pool != nullptr ? pool->First() : nullptr;
        indexInSequence = 0;
    }
    else if (currentSequence != nullptr && indexInSequence + 1 < currentSequence->Length())
    {
        ++indexInSequence;
    }
    else
    {
        currentSequence = DrawSequence();
        indexInSequence = 0;
        if (currentSequence == nullptr)
        {
            Fail(UNABLE_TO_DRAW_SEQUENCE);
            return nullptr;
        }
    }

    std::shared_ptr<Levels::Generation::IRoomGenerator> generator =
        currentSequence != nullptr && indexInSequence < currentSequence->Length()
            ? (*currentSequence)[indexInSequence]
            : nullptr;
    std::shared_ptr<const RoomDescription> room =
        generator != nullptr ? generator->GetRoom(randomGenerator.CreateChild(-1)) : nullptr;
    if (room == nullptr)
    {
        Fail(UNABLE_TO_GENERATE_ROOM);
        return nullptr;
    }
    // Kept for IsAcceptable, which compares the next sequence's first room with it.
    lastRoom = room;
    return room;
}

void GameRoomGenerator::RecomputeRoomByPool()
{
    const int currentWorld = CurrentWorld();
    const int currentLevel = CurrentLevel();
    const int currentIndex = PoolIndexOf(currentWorld, currentLevel);
    // One room is left out because room 0 comes from the pool's First sequence, not from the
    // budgets.
    const int total = RoomCountForLevelInTable(currentWorld, currentLevel) - 1;

    std::vector<float> weights;
    float sum = 0.0f;
    for (int world = 0; world <= currentWorld; ++world)
    {
        for (int level = 0; level < currentPosition.LevelCountOf(world); ++level)
        {
            if (PoolIndexOf(world, level) > currentIndex)
                break;
            float weight = 0.0f;
            // In earlier worlds, levels above the current one weigh 0 but still get an entry;
            // without it the positions in roomByPool would no longer match PoolIndexOf.
            if (level <= currentLevel)
            {
                const float tableWeight =
                    (*roomCountByLevel)[static_cast<std::size_t>(world)][static_cast<std::size_t>(level)]
                        .weight;
                // At world 1, level 1, with three levels per world and table weights of 1, the
                // weights are 1, 3, 0, 1, 3.
                weight =
                    static_cast<float>(LevelFactor(level)) *
                    (world == currentWorld ? tableWeight * static_cast<float>(std::max(currentWorld - 1, 1))
                                           : 1.0f);
            }
            weights.push_back(weight);
            sum = sum + weight;
        }
    }

    roomByPool.assign(weights.size(), 0);
    int shared = 0;
    if (sum > 0.0f)
    {
        for (std::size_t index = 0; index < weights.size(); ++index)
        {
            if (weights[index] > 0.0f)
                roomByPool[index] = static_cast<int>(weights[index] / sum * static_cast<float>(total));
            shared += roomByPool[index];
        }
    }
    // Shares are cut down to whole rooms, and the last pool, the current level's own, takes the
    // rest. Weights 1, 3, 0, 1, 3 with 17 rooms give 2, 6, 0, 2, 6, and the missing room makes the
    // last one 7. If all weights are 0, it takes everything.
    if (!roomByPool.empty() && shared < total)
        roomByPool.back() += total - shared;
}

// Each room left in a budget is one ticket: budgets 2, 0, 1 give the tickets 0, 0, 2. With no
// tickets the result is 0, and DrawSequence checks that pool's budget itself.
int GameRoomGenerator::GetRandomPoolIndex()
{
    std::vector<int> tickets;
    for (std::size_t index = 0; index < roomByPool.size(); ++index)
        for (int ticket = 0; ticket < roomByPool[index]; ++ticket)
            tickets.push_back(static_cast<int>(index));
    const int drawn = randomGenerator.Range(0, static_cast<int>(tickets.size()));
    return tickets.empty() ? 0 : tickets[static_cast<std::size_t>(drawn)];
}

bool GameRoomGenerator::IsAcceptable(const RoomSequence& _candidate)
{
    std::shared_ptr<Levels::Generation::IRoomGenerator> first =
        _candidate.Length() > 0 ? _candidate[0] : nullptr;
    std::shared_ptr<const RoomDescription> firstRoom =
        first != nullptr ? first->GetFutureRoom(randomGenerator.CreateChild(-1)) : nullptr;
    if (firstRoom == nullptr)
        return false;
    if (firstRoom->IsNothingRule() && lastRoom != nullptr && lastRoom->IsNothingRule())
        return false;
    // Refused candidates lengthen the streak too, so once the limit is reached, impossible first
    // rooms stay refused until a possible one sets it back to 0.
    impossibleRoomCountInARow = firstRoom->IsImpossible() ? impossibleRoomCountInARow + 1 : 0;
    return impossibleRoomCountInARow < impossibleRoomCountMax;
}

std::shared_ptr<RoomSequence> GameRoomGenerator::DrawSequence()
{
    const int poolCount = static_cast<int>(roomByPool.size());
    if (poolCount == 0)
        return nullptr;
    const int start = GetRandomPoolIndex();
    int index = start;

    const auto inOtherGroupWithBudget = [&](int _pool)
    {
        return roomByPool[static_cast<std::size_t>(_pool)] > 0 &&
               WorldGroupOf(_pool) != WorldGroupOf(lastWorldPool);
    };
    // After enough repeats in one world group, the draw moves to the next pool of another group
    // that has budget. The scan comes first, so the index stays put when there is no such pool.
    if (sameWorldPoolCounter >= sameWorldPoolMax)
    {
        bool anyOtherGroup = false;
        for (int pool = 0; pool < poolCount; ++pool)
            anyOtherGroup = anyOtherGroup || inOtherGroupWithBudget(pool);
        if (anyOtherGroup)
            while (!inOtherGroupWithBudget(index))
            {
                index = (index + 1) % poolCount;
                if (index == start)
                    break;
            }
    }
    // Moves on, wrapping round, to a pool with budget: from 0 with budgets 0, 0, 4 it stops at 2.
    // One full round without success means all budgets are spent.
    const int afterSameWorld = index;
    while (roomByPool[static_cast<std::size_t>(index)] <= 0)
    {
        index = (index + 1) % poolCount;
        if (index == afterSameWorld)
            break;
    }
    if (roomByPool[static_cast<std::size_t>(index)] <= 0)
        return nullptr;

    const int maxSize = roomByPool[static_cast<std::size_t>(index)];
    int drawPool = index;
    int refusedFromFirstPool = 0;
    std::shared_ptr<RoomSequence> candidate;
    while (true)
    {
        std::shared_ptr<RoomSequencePool> pool = PoolAt(drawPool);
        candidate = pool != nullptr ? pool->DrawSequence(maxSize) : nullptr;
        if (candidate != nullptr && IsAcceptable(*candidate))
            break;
        if (drawPool == 0 &&
            (candidate == nullptr || ++refusedFromFirstPool >= MAX_REFUSED_DRAWS_FROM_FIRST_POOL))
            return nullptr;
        // A missing or refused candidate sends the draw to an easier-numbered pool, never below 0:
        // with a step of 3, pool 5 is followed by 2 and then 0.
        drawPool = std::max(drawPool - levelToWorldStep, 0);
    }

    // The budget of the chosen pool pays even if the sequence came from a lower one, whereas the
    // group counter below follows the pool really drawn from. That counter holds repeats, so the
    // first draw from a new group leaves it at 0.
    roomByPool[static_cast<std::size_t>(index)] -= candidate->Length();
    sameWorldPoolCounter =
        WorldGroupOf(drawPool) == WorldGroupOf(lastWorldPool) ? sameWorldPoolCounter + 1 : 0;
    lastWorldPool = drawPool;
    return candidate;
}

// Steps back past rooms with a transparent token to the nearest room without one, or to the start
// of the sequence. From index 3, with such tokens in rooms 3 and 2, it stops at 1.
void GameRoomGenerator::RewindToTheClosestThenRuleRoom()
{
    if (currentSequence == nullptr || indexInSequence < 0 || indexInSequence >= currentSequence->Length())
        return;
    const auto roomAt = [&](int _index)
    {
        std::shared_ptr<Levels::Generation::IRoomGenerator> generator = (*currentSequence)[_index];
        return generator != nullptr ? generator->GetRoom(randomGenerator.CreateChild(-1)) : nullptr;
    };
    std::shared_ptr<const RoomDescription> room = roomAt(indexInSequence);
    while (indexInSequence >= 1 && room != nullptr && room->HasTransparentToken())
    {
        --indexInSequence;
        currentPosition.Previous();
        room = roomAt(indexInSequence);
    }
    // One step further back, because NextRoomDescription advances before it reads. The index may
    // become -1, which the next call raises to 0; a second rewind in between does nothing.
    --indexInSequence;
    currentPosition.Previous();
}

int GameRoomGenerator::RoomCountForLevelInTable(int _world, int _level) const
{
    return currentPosition.RoomCountOf(_world, _level);
}

int GameRoomGenerator::RoomCountForLevel(int _world, int _level) const
{
    return levelType == LevelType::story ? RoomCountForLevelInTable(_world, _level) : 0;
}

// Story counts down the rooms left in the level, 15 at room 5 of 20. Endless counts up within the
// world: at level 1, room 4, after a level 0 of 10 rooms, it gives 10 + 4 + 2 = 16.
int GameRoomGenerator::RoomCountBeforeEnd() const
{
    if (levelType == LevelType::story)
        return RoomCount() - CurrentRoom();
    if (levelType == LevelType::endless)
    {
        int before = 0;
        for (int level = 0; level < CurrentLevel(); ++level)
            before += RoomCountForLevelInTable(CurrentWorld(), level);
        return before + CurrentRoom() + 2;
    }
    return 0;
}

// Works from the previous position, not the current one.
int GameRoomGenerator::RoomCountForTheEndOfTheGame() const
{
    int before = 0;
    for (int level = 0; level < currentPosition.PreviousLevel(); ++level)
        before += RoomCountForLevelInTable(currentPosition.PreviousWorld(), level);
    return 1 + before + currentPosition.PreviousRoom() + 2;
}

float GameRoomGenerator::TimeFromRoom(float _time) const
{
    if (levelType != LevelType::story && levelType != LevelType::endless)
        return 1.0f;
    float time = _time;
    // The first room of a level gets half as much time again: 2 becomes 3.
    if (CurrentRoom() == 0)
        time = _time * 1.5f;
    else if (levelType == LevelType::story)
        time = _time * (1.0f + static_cast<float>(CurrentWorld() / -100));
    // The lower limit applies last, after any scaling: 0.3 in a first room becomes 0.45 and is
    // raised to 0.6.
    return std::max(time, 0.6f);
}

} // namespace Brindell::Zintar2::Levels::Legacy::Generation
