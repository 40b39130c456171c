// Draws its material over the whole target: behind the scene (a backdrop) for a negative sorting order,
// over it otherwise. Its own values (a gradient's colours) go in its block, like a mesh renderer's.
#pragma once

#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/scene/ClonableComponent.h"

#include <memory>

namespace Engine
{

class FullScreenRenderer : public ClonableComponent<FullScreenRenderer>
{
  public:
    int sortingOrder = -100;

    void SetSharedMaterial(std::shared_ptr<const Material> _material) { m_material = std::move(_material); }
    const Material* GetSharedMaterial() const { return m_material.get(); }
    void GetPropertyBlock(MaterialPropertyBlock& _block) const { _block = m_block; }
    void SetPropertyBlock(const MaterialPropertyBlock& _block) { m_block = _block; }
    const MaterialPropertyBlock& PropertyBlock() const { return m_block; }

  private:
    std::shared_ptr<const Material> m_material;
    MaterialPropertyBlock m_block;
};

} // namespace Engine
