// Draws a mesh with a shared material at its object's place. Per-object values (a door's colour, a
// frame's progress) go in the renderer's own block, so objects that share a material can differ.
#pragma once

#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/scene/ClonableComponent.h"
#include "engine/scene/GameObject.h"

#include <memory>
#include <optional>

namespace Engine
{

class MeshRenderer : public ClonableComponent<MeshRenderer>
{
  public:
    std::shared_ptr<const Mesh> mesh;

    // The material every object using it shares; a material owned elsewhere (a modifier's, a
    // database's) is kept without being owned.
    const Material* GetSharedMaterial() const { return m_material.get(); }
    void SetSharedMaterial(std::shared_ptr<const Material> _material) { m_material = std::move(_material); }
    void SetSharedMaterial(const Material* _material)
    {
        m_material = std::shared_ptr<const Material>(std::shared_ptr<const Material>(), _material);
    }

    // Copies the object's own values out, and back in after a change: the material is never copied.
    void GetPropertyBlock(MaterialPropertyBlock& _block) const { _block = m_block; }
    void SetPropertyBlock(const MaterialPropertyBlock& _block) { m_block = _block; }
    const MaterialPropertyBlock& PropertyBlock() const { return m_block; }

    // The world box of the mesh at its object's place; none without a mesh or vertices.
    std::optional<Bounds> GetWorldBounds() const
    {
        const std::optional<Bounds> local = mesh != nullptr ? mesh->GetBounds() : std::nullopt;
        if (!local)
            return std::nullopt;
        return local->Transformed(GetTransform().GetLocalToWorldMatrix());
    }

  private:
    std::shared_ptr<const Material> m_material;
    MaterialPropertyBlock m_block;
};

} // namespace Engine
