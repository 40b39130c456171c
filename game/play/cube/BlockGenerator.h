// The character's death: a pool of blocks made once for the whole run, set out as a small wall across
// the way the character walked, blown apart with random impulses, and gathered back on a continue.
#pragma once

#include "engine/render/Material.h"
#include "engine/scene/ClonableComponent.h"
#include "engine/scene/ObjectRef.h"
#include "game/play/cube/Block.h"

#include <glm/vec3.hpp>
#include <vector>

namespace Brindell::Zintar2::Character
{

class BlockGenerator : public Engine::ClonableComponent<BlockGenerator>
{
  public:
    static constexpr float POSITON_FACTOR = 0.01f;

    // The authored block that is copied into the pool.
    Block* blockTemplate = nullptr;
    int partNumberHeight = 5;
    int partNumberWidth = 5;
    float forceImpulse = 20.0f;

    // Fills the pool once, under _parent; a pool whose blocks were all destroyed with their scene is
    // filled again.
    void PreloadBlocks(Engine::Transform* _parent);
    // The explosion at a world position; _orientation is the direction of the door the character stood
    // at, or zero in the middle of the face.
    void GenerateBlock(const glm::vec3& _position, const glm::vec3& _orientation,
                       const Engine::Material* _material);
    void ClearBlocks();
    void DeactivateBlocks();
    // Starts the backward replay and answers its length in seconds.
    float Rewind();

    // The pool shared by every generator of the run, in pool order; destroyed blocks read null.
    static std::vector<Block*> Blocks();

    void RemapReferences(const Engine::CloneMap& _clones) override;

  private:
    static inline std::vector<Engine::ObjectRef<Block>> blocks;
};

} // namespace Brindell::Zintar2::Character
