// Puts a character model together from the "character" model file: the body, head and limbs on their
// joints, the collectible's accessory, its material and its rig, under a holder.
#pragma once

#include "engine/scene/GameObject.h"
#include "game/play/cube/MainCharacterController.h"

#include <string_view>

namespace Brindell::Zintar2::Character
{

class CharacterBuilder
{
  public:
    CharacterBuilder() = delete;

    static constexpr std::string_view MODEL = "character";

    // The model of that character collectible (the explorer for an unknown id) as a child of _parent,
    // awake, standing on its origin and facing +Z.
    static MainCharacterController* Build(std::string_view _characterId, Engine::GameObject& _parent);
    // Whether the model has an outfit for that character (the others wear the explorer's).
    static bool HasOutfit(std::string_view _characterId);
};

} // namespace Brindell::Zintar2::Character
