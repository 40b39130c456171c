// The game's models by name: <content>/models/NAME.obj, read once. The file is Wavefront OBJ with
// positions, normals and triangles ("v", "vn", "f"), one part per "o" object, an optional colour after
// each position ("v X Y Z R G B"; white parts are the ones a material tints), and "#pivot PART X Y Z"
// comments for where parts turn. A model that cannot be read is logged once and replaced by a one-part
// placeholder box, so that nothing is ever left invisible.
#pragma once

#include "engine/render/Model.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

class ModelLibrary
{
  public:
    ModelLibrary() = delete;

    static const Model& Get(std::string_view _name);
    // Reads the file again, keeping nothing: empty when it loads, else what is wrong with it.
    static std::string Check(std::string_view _name);
    static std::vector<std::string> Names();
    static const Model& Placeholder();
    // Parses OBJ text; false, with _problem set, when it is not a model this library reads.
    static bool Parse(const std::string& _text, const std::string& _name, Model& _model,
                      std::string& _problem);
    static void Clear();
};

} // namespace Engine
