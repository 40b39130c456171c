// Where a level run stands: the sequence being played, the room of it handed out last, how many start
// sequences are used and the run's current room.
#pragma once

#include "game/levels/RoomSequence.h"

#include <memory>

namespace Brindell::Zintar2::Levels::Generation
{

class GameRoomGeneratorCursor
{
  public:
    std::shared_ptr<RoomSequence> currentSequence;
    int startSequenceIndex = 0;
    int indexInSequence = 0;

    int CurrentRoom() const { return currentRoom; }
    void SetCurrentRoom(int _value) { currentRoom = _value < 0 ? -1 : _value; }
    bool HasReachedEndOfSequence() const
    {
        return currentSequence != nullptr && currentSequence->Length() == indexInSequence + 1;
    }

  private:
    int currentRoom = -1;
};

} // namespace Brindell::Zintar2::Levels::Generation
