// An animation controller asset: its name and the values its parameters start from. An animator that
// is given a controller starts again from those values.
#pragma once

#include <map>
#include <string>

namespace Engine
{

struct AnimatorController
{
    std::string name;
    std::map<std::string, float> floats;
    std::map<std::string, bool> bools;
};

} // namespace Engine
