// Building fixed room sequences.
#include "game/levels/RoomSequence.h"

#include "brindell/Debug/Runtime-Assertions/Assert.h"
#include "game/levels/RoomDescription.h"

namespace Brindell::Zintar2::Levels::Generation
{

// Holds shared room generators in playing order. The constructors that take rooms or words go
// through the AddRoom overloads, which drop null rooms and empty word lists, so a stored entry is
// never null and the index lookups give null only for an index out of range.
RoomSequence::RoomSequence(std::vector<std::shared_ptr<IRoomGenerator>> _rooms)
{
    for (auto& room : _rooms)
        AddRoom(std::move(room));
}

RoomSequence::RoomSequence(std::span<const Token> _roomTokens)
{
    AddRoom(_roomTokens);
}

RoomSequence::RoomSequence(std::shared_ptr<IRoomGenerator> _room)
{
    AddRoom(std::move(_room));
}

void RoomSequence::AddRoom(std::span<const Token> _roomTokens)
{
    if (_roomTokens.empty())
        return;
    sequence.push_back(std::make_shared<RoomDescription>(_roomTokens));
}

void RoomSequence::AddRoom(std::shared_ptr<IRoomGenerator> _room)
{
    if (_room)
        sequence.push_back(std::move(_room));
}

std::shared_ptr<IRoomGenerator> RoomSequence::operator[](int _index) const
{
    if (!DebugTools::Assert::IsTrue(_index >= 0 && _index < Length(),
                                    "Room index {0} is outside the {1} rooms", _index, Length()))
        return nullptr;
    return sequence[static_cast<std::size_t>(_index)];
}

// The pointer owns nothing: it stays usable only while this sequence or another holder keeps the
// room alive.
IRoomGenerator* RoomSequence::RoomAt(int _index) const
{
    if (!DebugTools::Assert::IsTrue(_index >= 0 && _index < Length(),
                                    "Room index {0} is outside the {1} rooms", _index, Length()))
        return nullptr;
    return sequence[static_cast<std::size_t>(_index)].get();
}

std::shared_ptr<RoomSequence> RoomSequence::GenerateRoomSequence(Maths::Randomization::SeededRandomizer)
{
    // The lock fails when no shared_ptr owns this object, for instance one on the stack. The copy
    // made then has its own list but shares the same room objects.
    if (auto self = weak_from_this().lock())
        return self;
    return std::make_shared<RoomSequence>(*this);
}

} // namespace Brindell::Zintar2::Levels::Generation
