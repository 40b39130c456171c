// Copies of a three-component integer vector (additions wrap at 32 bits) with one component replaced or added
// to.
#pragma once

#include "brindell/Maths/Runtime/Extensions/VectorComponents.h"

namespace Brindell::Maths
{

class Vector3IntExtensions
{
  public:
    Vector3IntExtensions() = delete;

    static glm::ivec3 ExWithX(glm::ivec3 _vector, int _x) { return VectorComponents::With<0>(_vector, _x); }
    static glm::ivec3 ExWithY(glm::ivec3 _vector, int _y) { return VectorComponents::With<1>(_vector, _y); }
    static glm::ivec3 ExWithZ(glm::ivec3 _vector, int _z) { return VectorComponents::With<2>(_vector, _z); }
    static glm::ivec3 ExAddX(glm::ivec3 _vector, int _x) { return VectorComponents::Add<0>(_vector, _x); }
    static glm::ivec3 ExAddY(glm::ivec3 _vector, int _y) { return VectorComponents::Add<1>(_vector, _y); }
    static glm::ivec3 ExAddZ(glm::ivec3 _vector, int _z) { return VectorComponents::Add<2>(_vector, _z); }
};

} // namespace Brindell::Maths
