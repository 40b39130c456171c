// A developer aid that plays levels by itself: every room right up to the level's first star threshold,
// then one wrong answer, so that a tester earns the first star without playing.
#pragma once

#include "engine/core/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace Brindell::Zintar2::Definitions
{
class LevelDefinition;
}
namespace Brindell::Zintar2::Levels::Modifiers
{
class IStarThresholdsModifier;
}

namespace Brindell::Zintar2::Game
{

class GameManager;

class AutoPlayManager : public Engine::Component
{
  public:
    enum class AutoPlayStategy : std::int32_t
    {
        Disabled = 0,
        AutoPlayUntilFirstStar = 1,
        AutoPlayUntilSecondStar = 2,
        AutoPlayUntilThirdStar = 3,
        AutoPlayIndefinitely = 4,
    };

    explicit AutoPlayManager(GameManager& _gameManager) : gameManager(_gameManager) {}

    // The developer switch, for the whole process.
    static inline bool debugShortcutEnabled = false;

    static AutoPlayStategy Strategy()
    {
        return debugShortcutEnabled ? AutoPlayStategy::AutoPlayUntilFirstStar : AutoPlayStategy::Disabled;
    }
    // The room from which it answers wrong; 0: never.
    int LastRoom() const { return lastRoom; }

    // Seconds between a room's appearance and the answer, as a player who needs that long to read it;
    // 0 answers as soon as the room can be played.
    float reactionDelay = 0.0f;

    void OnLevelDefinitionUpdatedCallback(const Definitions::LevelDefinition& _level,
                                          Levels::Modifiers::IStarThresholdsModifier& _thresholds);
    void OnRoomEnteredCallback(int _room);
    // Its own deliberate death is offered a continue: it declines, since after a continue it answers
    // nothing more in that room and the level would never end.
    void OnContinueOfferedCallback(int _room);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    Engine::Routine AnswerWhenOpen(int _room);
    Engine::Routine DeclineWhenPossible();

    GameManager& gameManager;
    int lastRoom = 0;
    double roomAppearedAt = 0.0;
    Engine::SubscriptionId levelSubscription = 0;
    Engine::SubscriptionId appearanceSubscription = 0;
    Engine::SubscriptionId roomSubscription = 0;
    Engine::SubscriptionId continueSubscription = 0;
};

} // namespace Brindell::Zintar2::Game
