// As far as possible in a fixed time: one level timer instead of room timers; its parts give the room
// counts and the continue rule.
#pragma once

#include "game/levels/definitions/AbstractCombinedLevelModifierDefinition.h"
#include "game/levels/modifiers/IContinueModifier.h"
#include "game/levels/modifiers/ILevelRoomCountModifier.h"
#include "game/levels/modifiers/IRemainingRoomCountModifier.h"
#include "game/levels/modifiers/ITimeModifier.h"

namespace Brindell::Zintar2::Levels::Modifiers
{

class AsFarAsPossibleModifier : public Definitions::AbstractCombinedLevelModifierDefinition,
                                public ILevelRoomCountModifier,
                                public IRemainingRoomCountModifier,
                                public IContinueModifier,
                                public ITimeModifier
{
  public:
    static constexpr const char* LEVEL_DURATION_PARAMETER = "levelDuration";
    static constexpr float DEFAULT_LEVEL_DURATION = 60.0f;

    std::unique_ptr<AbstractLevelModifierDefinition> Clone() const override;
    std::string GetTutorialDescription(IPlayedLevel& _gameManager,
                                       bool _useShortDescription) const override;
    const DefaultParameterMap* DefaultParameters() const override;

    // Without a part that answers, the level's own count and a count of its own.
    int LevelRoomCount() const override;
    int RemainingRoomCount() const override;
    void SetRemainingRoomCount(int _value) override;
    bool CanContinue(IPlayedLevel& _gameManager) override;

    Game::TimerType HandledTimerType() const override;
    void InitPlayTimeForLevel(IPlayedLevel& _gameManager, float& _playTime,
                              float& _playTimeForWidth) override;
    void InitPlayTimeForRoom(IPlayedLevel&, const Generation::RoomDescription&, float&, float&) override
    {
    }
    bool UseNothingTimer() const { return true; }

  private:
    mutable std::optional<DefaultParameterMap> ownDefaults;
    int remainingRoomCount = 0;
};

} // namespace Brindell::Zintar2::Levels::Modifiers
