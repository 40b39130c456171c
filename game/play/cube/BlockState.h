// One recorded physics step of a death block: where it was and how it was turned, in world space.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Brindell::Zintar2::Character
{

struct BlockState
{
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace Brindell::Zintar2::Character
