// Stored forms of the values content definitions share: colours as "#RRGGBBAA" texts and 3D vectors as
// arrays of three numbers. A malformed value is reported with its field and keeps its default.
#pragma once

#include "engine/assets/AssetFields.h"
#include "engine/render/Color.h"

#include <glm/vec3.hpp>

#include <string_view>

namespace Brindell::Zintar2::Definitions
{

class ContentFields
{
  public:
    ContentFields() = delete;

    static void Color(Engine::AssetFields& _fields, std::string_view _name, Engine::Color& _color);
    static void Vector3(Engine::AssetFields& _fields, std::string_view _name, glm::vec3& _vector);
};

} // namespace Brindell::Zintar2::Definitions
