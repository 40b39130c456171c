// Copies of a two-component float vector with one component replaced or added to.
#pragma once

#include "brindell/Maths/Runtime/Extensions/VectorComponents.h"

namespace Brindell::Maths
{

class Vector2Extensions
{
  public:
    Vector2Extensions() = delete;

    static glm::vec2 ExWithX(glm::vec2 _vector, float _x) { return VectorComponents::With<0>(_vector, _x); }
    static glm::vec2 ExWithY(glm::vec2 _vector, float _y) { return VectorComponents::With<1>(_vector, _y); }
    static glm::vec2 ExAddX(glm::vec2 _vector, float _x) { return VectorComponents::Add<0>(_vector, _x); }
    static glm::vec2 ExAddY(glm::vec2 _vector, float _y) { return VectorComponents::Add<1>(_vector, _y); }
    // Every component pair differs by strictly less than _epsilon.
    static bool ExEqualsWithEpsilon(const glm::vec2& _vector, const glm::vec2& _vectorB, float _epsilon)
    {
        return VectorComponents::EqualsWithEpsilon(_vector, _vectorB, _epsilon);
    }
};

} // namespace Brindell::Maths
