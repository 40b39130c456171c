// Copies of a two-component integer vector (additions wrap at 32 bits) with one component replaced or added
// to.
#pragma once

#include "brindell/Maths/Runtime/Extensions/VectorComponents.h"

namespace Brindell::Maths
{

class Vector2IntExtensions
{
  public:
    Vector2IntExtensions() = delete;

    static glm::ivec2 ExWithX(glm::ivec2 _vector, int _x) { return VectorComponents::With<0>(_vector, _x); }
    static glm::ivec2 ExWithY(glm::ivec2 _vector, int _y) { return VectorComponents::With<1>(_vector, _y); }
    static glm::ivec2 ExAddX(glm::ivec2 _vector, int _x) { return VectorComponents::Add<0>(_vector, _x); }
    static glm::ivec2 ExAddY(glm::ivec2 _vector, int _y) { return VectorComponents::Add<1>(_vector, _y); }
};

} // namespace Brindell::Maths
