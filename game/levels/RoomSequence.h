// An ordered list of room generators, played in order, and its own sequence generator: generating it
// returns the very same object. Make sequences with std::make_shared.
#pragma once

#include "game/levels/IRoomGenerator.h"
#include "game/levels/IRoomSequenceGenerator.h"
#include "game/levels/RoomDescription.h"
#include "game/levels/Token.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

namespace Brindell::Zintar2::Levels::Generation
{

class RoomSequence : public IRoomSequenceGenerator, public std::enable_shared_from_this<RoomSequence>
{
  public:
    RoomSequence() = default;
    explicit RoomSequence(std::vector<std::shared_ptr<IRoomGenerator>> _rooms);
    // One fixed room of these words (four white doors, default ink); no words give an empty sequence.
    explicit RoomSequence(std::span<const Token> _roomTokens);
    // One room; none gives an empty sequence.
    explicit RoomSequence(std::shared_ptr<IRoomGenerator> _room);

    // A fixed room of these words, four white doors and the default ink; no words add nothing.
    void AddRoom(std::span<const Token> _roomTokens);
    void AddRoom(std::initializer_list<Token> _roomTokens)
    {
        AddRoom(std::span<const Token>(_roomTokens.begin(), _roomTokens.size()));
    }
    // A room generator; none adds nothing. The same object added twice is played twice.
    void AddRoom(std::shared_ptr<IRoomGenerator> _room);
    // Room for _count rooms without growing again.
    void Reserve(int _count) { sequence.reserve(static_cast<std::size_t>(std::max(0, _count))); }

    int Length() const override { return static_cast<int>(sequence.size()); }
    // The room at _index; an index outside the sequence is logged and gives none.
    std::shared_ptr<IRoomGenerator> operator[](int _index) const;
    // The same room, observed without taking a share of it: what a walk through the rooms needs.
    IRoomGenerator* RoomAt(int _index) const;
    std::shared_ptr<RoomSequence>
    GenerateRoomSequence(Maths::Randomization::SeededRandomizer _randomizer) override;

    auto begin() const { return sequence.begin(); }
    auto end() const { return sequence.end(); }

  private:
    std::vector<std::shared_ptr<IRoomGenerator>> sequence;
};

} // namespace Brindell::Zintar2::Levels::Generation
