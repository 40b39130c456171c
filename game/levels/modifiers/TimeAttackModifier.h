// Time attack: the whole level gets one time budget, the selected track's time for the level's
// difficulty, and continuing is allowed only while time is left.
#pragma once

#include "game/levels/definitions/AbstractLevelModifierDefinition.h"
#include "game/levels/modifiers/IContinueModifier.h"
#include "game/levels/modifiers/ITimeModifier.h"

namespace Brindell::Zintar2::Levels::Modifiers
{

class TimeAttackModifier : public Definitions::AbstractLevelModifierDefinition,
                           public IContinueModifier,
                           public ITimeModifier
{
  public:
    std::unique_ptr<AbstractLevelModifierDefinition> Clone() const override;
    std::string GetTutorialDescription(IPlayedLevel& _gameManager,
                                       bool _useShortDescription) const override;
    const DefaultParameterMap* DefaultParameters() const override { return nullptr; }
    // The tunable AverageTimeByRoom, 1 by default.
    static float TimeAttackRoomTime();

    bool CanContinue(IPlayedLevel& _gameManager) override;
    Game::TimerType HandledTimerType() const override;
    void InitPlayTimeForLevel(IPlayedLevel& _gameManager, float& _playTime,
                              float& _playTimeForWidth) override;
    void InitPlayTimeForRoom(IPlayedLevel&, const Generation::RoomDescription&, float&, float&) override
    {
    }
};

} // namespace Brindell::Zintar2::Levels::Modifiers
