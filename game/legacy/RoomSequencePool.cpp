// Opening and drawing a legacy level's sequences.
#include "game/legacy/RoomSequencePool.h"

#include "engine/core/Log.h"

namespace Brindell::Zintar2::Levels::Legacy::Generation
{

// Keeps entries in the order they were added, which decides their role: the first opens the level
// and the rest are candidates for draws. A null entry is refused here so that later calls can use
// entries unchecked.
void RoomSequencePool::AddSequence(SequenceGenerator _sequence)
{
    if (_sequence == nullptr)
    {
        Engine::Log::Error("A legacy pool was given no sequence");
        return;
    }
    sequences.push_back(std::move(_sequence));
}

std::shared_ptr<Levels::Generation::RoomSequence> RoomSequencePool::First()
{
    if (sequences.empty())
    {
        Engine::Log::Error("A legacy pool has no opening sequence");
        return nullptr;
    }
    return sequences.front()->GenerateRoomSequence(randomizer.CreateChild(-1));
}

std::shared_ptr<Levels::Generation::RoomSequence> RoomSequencePool::DrawSequence(int _maxSize)
{
    std::vector<const SequenceGenerator*> candidates;
    // Starts at 1 to leave out the opening. With later lengths 3, 5 and 8 and _maxSize 5, two
    // candidates remain.
    for (std::size_t index = 1; index < sequences.size(); ++index)
        if (sequences[index]->Length() <= _maxSize)
            candidates.push_back(&sequences[index]);
    if (candidates.empty())
        return nullptr;
    // The pick comes before the child; swapping them would change the rooms for a given seed.
    const int picked = randomizer.Range(0, static_cast<int>(candidates.size()));
    return (*candidates[static_cast<std::size_t>(picked)])->GenerateRoomSequence(randomizer.CreateChild(-1));
}

} // namespace Brindell::Zintar2::Levels::Legacy::Generation
