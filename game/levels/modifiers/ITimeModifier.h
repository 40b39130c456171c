// The capability that sets the timer of a room or of the whole level. Time modifiers are not exclusive:
// every one of the level adjusts the timer in turn.
#pragma once

#include "game/levels/modifiers/IModifier.h"

namespace Brindell::Zintar2::Levels::Modifiers
{

class ITimeModifier : public virtual IModifier
{
  public:
    static const ModifierType& Type();

    virtual Game::TimerType HandledTimerType() const = 0;
    virtual void InitPlayTimeForLevel(IPlayedLevel& _gameManager, float& _playTime,
                                      float& _playTimeForWidth) = 0;
    virtual void InitPlayTimeForRoom(IPlayedLevel& _gameManager,
                                     const Generation::RoomDescription& _room, float& _playTime,
                                     float& _playTimeForWidth) = 0;
};

} // namespace Brindell::Zintar2::Levels::Modifiers
