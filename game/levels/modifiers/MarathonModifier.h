// Multiplies the level's room count, star thresholds and any level timer by a factor.
#pragma once

#include "game/levels/definitions/AbstractLevelModifierDefinition.h"
#include "game/levels/modifiers/ILevelRoomCountModifier.h"
#include "game/levels/modifiers/IStarThresholdsModifier.h"
#include "game/levels/modifiers/ITimeModifier.h"

namespace Brindell::Zintar2::Levels::Modifiers
{

// Answers the room count and star threshold capabilities and adjusts the timer, all from the
// single factor that RoomCountFactor() returns. A subclass alters the strength by overriding
// DefaultRoomCountFactor(), which counts only where the parameter is not set.
class MarathonModifier : public Definitions::AbstractLevelModifierDefinition,
                         public ITimeModifier,
                         public ILevelRoomCountModifier,
                         public IStarThresholdsModifier
{
  public:
    // Key shared by DefaultParameters() and RoomCountFactor(); both must use it, or the declared
    // default and the value read would part.
    static constexpr const char* ROOM_COUNT_PARAMETER = "roomCountFactor";

    std::unique_ptr<AbstractLevelModifierDefinition> Clone() const override;
    std::string GetTutorialDescription(IPlayedLevel& _gameManager,
                                       bool _useShortDescription) const override;
    virtual int DefaultRoomCountFactor() const { return 2; }
    const DefaultParameterMap* DefaultParameters() const override;
    int RoomCountFactor() const;

    int LevelRoomCount() const override;
    std::vector<int> StarThresholds() const override;
    Game::TimerType HandledTimerType() const override;
    // Scales a level timer set by a time modifier before it.
    void InitPlayTimeForLevel(IPlayedLevel& _gameManager, float& _playTime,
                              float& _playTimeForWidth) override;
    // Room timers are left as they are: more rooms do not make a single room longer.
    void InitPlayTimeForRoom(IPlayedLevel&, const Generation::RoomDescription&, float&, float&) override
    {
    }

  private:
    // Storage behind the pointer from DefaultParameters(); mutable because that const method fills
    // it.
    mutable DefaultParameterMap defaults;
};

// A marathon whose default factor is 3. It needs its own Clone(), since the inherited one would
// build a plain MarathonModifier and the default would drop back to 2.
class SuperMarathonModifier : public MarathonModifier
{
  public:
    std::unique_ptr<AbstractLevelModifierDefinition> Clone() const override;
    int DefaultRoomCountFactor() const override { return 3; }
};

} // namespace Brindell::Zintar2::Levels::Modifiers
