// The level in play as its modifiers see it: they time rooms, allow a continue and explain themselves
// from the room reached, the level's length, the time spent and the time allowed, never from the play
// scene itself.
#pragma once

namespace Brindell::Zintar2::Levels::Modifiers
{

class IPlayedLevel
{
  public:
    virtual ~IPlayedLevel() = default;

    // The index of the room in play, -1 before the first.
    virtual int CurrentRoom() const = 0;
    virtual int LevelRoomCount() const = 0;
    virtual float TimeSpent() const = 0;
    virtual float PlayTime() const = 0;
};

} // namespace Brindell::Zintar2::Levels::Modifiers
