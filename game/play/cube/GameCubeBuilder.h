// Puts the playfield together in code, as the game's authored cube object: the turning cube with its six
// faces and their doors, the character, the sentence and its labels, the lie mark, the timer frame and
// the death-block template. Sizes are world units; the character walks on the top face at y = TOP.
#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/play/cube/GameCube.h"

namespace Brindell::Zintar2::Game
{

class GameCubeBuilder
{
  public:
    GameCubeBuilder() = delete;

    static constexpr float CUBE_SIDE = 2.6f;
    static constexpr float TOP = CUBE_SIDE / 2.0f;
    // The narrowest view of play (width over height): a portrait or narrow window sees as much across as
    // this shape does, with more above and below, so the cube, its doors and counters stay whole.
    static constexpr float NARROWEST_VIEW_ASPECT = 0.8f;
    static constexpr float TIMER_SIDE = 2.45f;

    // A whole game cube under _parent (or at the root of the active scene), awake and enabled.
    static GameCube* Build(Engine::GameObject* _parent = nullptr);
    // A camera that sees the top face from the near side, with the sentence above it.
    static Engine::Camera DefaultCamera();
};

} // namespace Brindell::Zintar2::Game
