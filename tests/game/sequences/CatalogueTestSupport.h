// Playing a provider the way the room generator and the sequence tool do, and reading its rooms back.
#pragma once

#include "game/levels/RoomDescription.h"
#include "game/levels/RoomSequence.h"
#include "game/levels/RoomSequenceProviders.h"
#include "game/levels/TokenExtensions.h"

#include <gtest/gtest.h>
#include <memory>
#include <string_view>
#include <vector>

namespace CatalogueTest
{
using namespace Brindell::Zintar2::Levels::Generation;
using Brindell::Maths::Randomization::SeededRandomizer;

constexpr Token NOT = Token::not_;
constexpr Token AND = Token::and_;
constexpr Token OR = Token::or_;

inline std::shared_ptr<IRoomSequenceGenerator> Generator(std::string_view _id)
{
    const RoomSequenceProviderDelegate provider = RoomSequenceProviders::TryGetProvider(_id);
    if (provider == nullptr)
    {
        ADD_FAILURE() << "no provider " << _id;
        return nullptr;
    }
    return provider();
}

// The sequence generated from _seed, each room fetched with the seeds after it.
inline std::vector<std::shared_ptr<const RoomDescription>> Play(std::string_view _id, int _seed)
{
    std::vector<std::shared_ptr<const RoomDescription>> rooms;
    const auto generator = Generator(_id);
    if (!generator)
        return rooms;
    int index = 0;
    const auto sequence = generator->GenerateRoomSequence(SeededRandomizer(_seed));
    for (const auto& room : *sequence)
        rooms.push_back(room->GetRoom(SeededRandomizer(_seed + 1 + index++)));
    return rooms;
}

// The doors that obey the rule, walked up, right, down, left.
inline std::vector<Token> Obeying(const RoomDescription& _room)
{
    std::vector<Token> doors;
    for (Token direction : TokenExtensions::cardinalDirections)
        if (_room.Rule().IsGood(direction, _room.GetColorForDirection(direction)))
            doors.push_back(direction);
    return doors;
}

inline int CountDoors(const RoomDescription& _room, Token _color)
{
    int count = 0;
    for (Token direction : TokenExtensions::cardinalDirections)
        count += _room.GetColorForDirection(direction) == _color ? 1 : 0;
    return count;
}

// The first seed for which _wanted holds of the played rooms.
template <class Predicate> int FirstSeed(std::string_view _id, Predicate _wanted, int _limit = 5000)
{
    for (int seed = 0; seed < _limit; ++seed)
        if (_wanted(Play(_id, seed)))
            return seed;
    ADD_FAILURE() << "no seed below " << _limit << " gives the wanted rooms of " << _id;
    return 0;
}

} // namespace CatalogueTest
