// The game's materials, made once and shared: the doors and their halos (normal and colour-blind), the
// solution arrows, the timer frame, the lie mark, one material a character and one a cube look. Each
// names its shader in content/shaders; what an object changes (a door's colour) goes in its own block.
#pragma once

#include "engine/render/Color.h"
#include "engine/render/Material.h"

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Brindell::Zintar2::App
{

class GameMaterials
{
  public:
    GameMaterials() = delete;

    using Shared = std::shared_ptr<const Engine::Material>;

    // A door's base: "_BaseColor", "_RainbowFactor", "_EmissionColor"; the colour-blind one also stripes
    // the door, so that its colour is never the only cue.
    static const Shared& Portal(bool _colorblind);
    // A door's glow: "_Color", "_RainbowFactor".
    static const Shared& Halo(bool _colorblind);
    // A solution arrow: "_BaseColor", "_EmissionColor".
    static const Shared& Arrow();
    static const Shared& TimerFrame();
    static const Shared& LiarMark();
    // The material of a character collectible (its colour); the explorer's for an unknown id.
    static const Shared& Character(std::string_view _characterId);
    // The look of a cube collectible; the stone one for an unknown id.
    static const Shared& Cube(std::string_view _cubeId);
    // Whether a character or a cube look of that name exists (the others fall back to the first look).
    static bool HasCharacter(std::string_view _characterId);
    static bool HasCube(std::string_view _cubeId);

    // Every material above, each once.
    static std::vector<Shared> All();

    // The content shaders these materials (and the backdrop and the rewind look) draw with.
    static std::span<const std::string_view> ShaderNames();
};

} // namespace Brindell::Zintar2::App
