// Copies of a three-component float vector with one component replaced or added to.
#pragma once

#include "brindell/Maths/Runtime/Extensions/VectorComponents.h"

namespace Brindell::Maths
{

class Vector3Extensions
{
  public:
    Vector3Extensions() = delete;

    static glm::vec3 ExWithX(glm::vec3 _vector, float _x) { return VectorComponents::With<0>(_vector, _x); }
    static glm::vec3 ExWithY(glm::vec3 _vector, float _y) { return VectorComponents::With<1>(_vector, _y); }
    static glm::vec3 ExWithZ(glm::vec3 _vector, float _z) { return VectorComponents::With<2>(_vector, _z); }
    static glm::vec3 ExAddX(glm::vec3 _vector, float _x) { return VectorComponents::Add<0>(_vector, _x); }
    static glm::vec3 ExAddY(glm::vec3 _vector, float _y) { return VectorComponents::Add<1>(_vector, _y); }
    static glm::vec3 ExAddZ(glm::vec3 _vector, float _z) { return VectorComponents::Add<2>(_vector, _z); }
    // Every component pair differs by strictly less than _epsilon.
    static bool ExEqualsWithEpsilon(const glm::vec3& _vector, const glm::vec3& _vectorB, float _epsilon)
    {
        return VectorComponents::EqualsWithEpsilon(_vector, _vectorB, _epsilon);
    }
};

} // namespace Brindell::Maths
