// Door functions shared by every theme of sequences.
#pragma once

#include "game/levels/DoorColors.h"
#include "game/levels/RoomFromFunctions.h"

namespace Brindell::Zintar2::Levels::Generation::Sequences
{

class Helpers
{
  public:
    Helpers() = delete;

    // The layout's colours on its doors in a new order each build: four draws from child 0, every one
    // of the 24 orders equally likely.
    static RoomFromFunctions::RoomDoorFunc ShuffleDoors(DoorColors _doorColors);
};

} // namespace Brindell::Zintar2::Levels::Generation::Sequences
