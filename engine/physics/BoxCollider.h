// A box that rays can hit: its centre and size in its object's space. Only enabled colliders on active
// objects are hit.
#pragma once

#include "engine/scene/ClonableComponent.h"

#include <glm/vec3.hpp>

#include <optional>
#include <vector>

namespace Engine
{

class BoxCollider;

struct RaycastHit
{
    BoxCollider* collider = nullptr;
    glm::vec3 point{0.0f};
    float distance = 0.0f;
};

class BoxCollider : public ClonableComponent<BoxCollider>
{
  public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    // Where a ray from _origin along _direction meets the box first, within _maxDistance (world units).
    std::optional<RaycastHit> Raycast(const glm::vec3& _origin, const glm::vec3& _direction,
                                      float _maxDistance) const;
    // The nearest collider the ray meets.
    static std::optional<RaycastHit> RaycastAll(const glm::vec3& _origin, const glm::vec3& _direction,
                                                float _maxDistance);
    static const std::vector<BoxCollider*>& LiveColliders() { return liveColliders(); }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    static std::vector<BoxCollider*>& liveColliders();
};

} // namespace Engine
