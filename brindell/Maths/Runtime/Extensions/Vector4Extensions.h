// Copies of a four-component float vector with one component replaced or added to.
#pragma once

#include "brindell/Maths/Runtime/Extensions/VectorComponents.h"

namespace Brindell::Maths
{

// Forwards each operation to the VectorComponents templates, where the index 0 to 3 selects x, y,
// z or w. Vectors to be changed come by value, so the caller's own vector stays as it was and only
// the returned one carries the change.
class Vector4Extensions
{
  public:
    Vector4Extensions() = delete;

    static glm::vec4 ExWithX(glm::vec4 _vector, float _x) { return VectorComponents::With<0>(_vector, _x); }
    static glm::vec4 ExWithY(glm::vec4 _vector, float _y) { return VectorComponents::With<1>(_vector, _y); }
    static glm::vec4 ExWithZ(glm::vec4 _vector, float _z) { return VectorComponents::With<2>(_vector, _z); }
    static glm::vec4 ExWithW(glm::vec4 _vector, float _w) { return VectorComponents::With<3>(_vector, _w); }
    // Adding 0.5 to (1, 2, 3, 4) gives (1.5, 2, 3, 4).
    static glm::vec4 ExAddX(glm::vec4 _vector, float _x) { return VectorComponents::Add<0>(_vector, _x); }
    static glm::vec4 ExAddY(glm::vec4 _vector, float _y) { return VectorComponents::Add<1>(_vector, _y); }
    static glm::vec4 ExAddZ(glm::vec4 _vector, float _z) { return VectorComponents::Add<2>(_vector, _z); }
    static glm::vec4 ExAddW(glm::vec4 _vector, float _w) { return VectorComponents::Add<3>(_vector, _w); }
    // Every component pair differs by strictly less than _epsilon.
    static bool ExEqualsWithEpsilon(const glm::vec4& _vector, const glm::vec4& _vectorB, float _epsilon)
    {
        // A NaN in either vector gives false, and so does an epsilon of 0, even for equal vectors.
        return VectorComponents::EqualsWithEpsilon(_vector, _vectorB, _epsilon);
    }
};

} // namespace Brindell::Maths
