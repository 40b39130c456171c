// The game's sound effects, numbered as the authored tables and the scene's buttons name them.
#pragma once

namespace Brindell::Zintar2::App
{

enum class Sound
{
    BlockExplosion = 0,
    ClickDefaultButton = 1,
    ClickMainButton = 2,
    CubeUnlock = 3,
    DiamondsAppear = 4,
    DiamondsCollect = 5,
    DiamondsExplosion = 6,
    ItemSelect = 7,
    Run = 8,
    ScoreProgress = 9,
    StarExplosion = 10,
    TickScrollCube = 11,
    WhooshCamera = 12,
    BlockExplosionInverse = 13,
    RunInverse = 14,
    Teleport = 15,
    GiftOpen = 16,
};

} // namespace Brindell::Zintar2::App
