/*
 * Plays a level through a game manager and gathers figures about it. The level is selected and the
 * seed set before the manager takes the definition, and the star thresholds are read before any
 * room is generated. Rooms are then drawn one by one, their times summed and the visitor called.
 */
#include "game/content/LevelRun.h"

#include "game/levels/GameRoomGenerator.h"
#include "game/levels/LevelSelection.h"
#include "game/play/GameManager.h"

namespace Brindell::Zintar2::Content
{

LevelRun LevelRun::Play(const Definitions::LevelDefinition& _level, int _seed, int _maxRooms,
                        const RoomVisitor& _visitor)
{
    FrontEnd::LevelSelection::SelectInItsTrack(_level);
    Game::GameManager gameManager;
    gameManager.overridingSeed = _seed;
    gameManager.UpdateLevelDefinition(_level);
    LevelRun run;
    run.playedRoomCount = gameManager.LevelRoomCount();
    // The thresholds as the play counts them: the first room count that earns each star.
    constexpr int MAX_THRESHOLD = 100000;
    // One count can earn several stars: if 5 rooms give one star and 9 give three, playedStars
    // holds 5, 9, 9. Stars not reached by MAX_THRESHOLD are left out.
    for (int room = 0, star = 1; room <= MAX_THRESHOLD && star <= 3; ++room)
        while (star <= 3 && gameManager.GetStarLevel(room) >= star)
        {
            run.playedStars.push_back(room);
            ++star;
        }
    float total = 0.0f;
    while (run.rooms < _maxRooms && gameManager.TryGenerateRoom())
    {
        total += gameManager.playTime;
        ++run.rooms;
        if (_visitor && gameManager.CurrentRoomDescription() != nullptr &&
            gameManager.RoomGenerator() != nullptr)
            _visitor(*gameManager.CurrentRoomDescription(), gameManager.RoomGenerator()->CurrentSequenceId(),
                     gameManager.playTime);
    }
    run.meanRoomTime = run.rooms > 0 ? total / static_cast<float>(run.rooms) : 0.0f;
    return run;
}

} // namespace Brindell::Zintar2::Content
