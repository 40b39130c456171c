// Draws a line through points given in its object's space, with a shared material and per-object
// values. Only the share of the path between drawnFrom and drawnTo (fractions of its length) is drawn,
// so a line can grow or shrink along itself.
#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>

namespace Engine
{

class LineRendererComponent : public Component
{
  public:
    LineRenderer line;
    float drawnFrom = 0.0f;
    float drawnTo = 1.0f;

    const Material* GetSharedMaterial() const { return m_material.get(); }
    void SetSharedMaterial(std::shared_ptr<const Material> _material) { m_material = std::move(_material); }

    void GetPropertyBlock(MaterialPropertyBlock& _block) const { _block = m_block; }
    void SetPropertyBlock(const MaterialPropertyBlock& _block) { m_block = _block; }
    const MaterialPropertyBlock& PropertyBlock() const { return m_block; }

    // The drawn share of the path in world space (a closed line is opened at its first point).
    LineRenderer WorldLine() const;
    // The world box of the whole path, widened by half the line's width; none without points.
    std::optional<Bounds> GetWorldBounds() const;

  private:
    std::shared_ptr<const Material> m_material;
    MaterialPropertyBlock m_block;
};

} // namespace Engine
