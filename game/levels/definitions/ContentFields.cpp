// Colour and vector fields of content records.
#include "game/levels/definitions/ContentFields.h"

#include <cstdio>
#include <string>

namespace Brindell::Zintar2::Definitions
{

// Converts colours and vectors between their stored form and the engine's types, in either
// direction as IsReading() tells. Reading fills a temporary first and assigns the target only once
// the value has proved well formed, so a missing or malformed field leaves the target as it was.
void ContentFields::Color(Engine::AssetFields& _fields, std::string_view _name, Engine::Color& _color)
{
    std::string text;
    if (!_fields.IsReading())
    {
        // Room for "#", eight hex digits and the terminating null.
        char hex[10];
        std::snprintf(hex, sizeof hex, "#%08X", static_cast<unsigned>(_color.ToRgba8()));
        text = hex;
        _fields.Field(_name, text);
        return;
    }
    if (_fields.Find(_name) == nullptr || !_fields.Field(_name, text))
        return;
    if (const std::optional<Engine::Color> color = Engine::Color::FromHex(text))
        _color = *color;
    else
        _fields.Error(_fields.Path() + "." + std::string(_name),
                      "\"" + text + "\" is not a colour (#RRGGBB or #RRGGBBAA)");
}

void ContentFields::Vector3(Engine::AssetFields& _fields, std::string_view _name, glm::vec3& _vector)
{
    std::vector<float> values{_vector.x, _vector.y, _vector.z};
    if (!_fields.IsReading())
    {
        _fields.Field(_name, values);
        return;
    }
    if (_fields.Find(_name) == nullptr || !_fields.Field(_name, values))
        return;
    // Checked before indexing: an array of two or four numbers is reported, not padded or cut.
    if (values.size() != 3)
    {
        _fields.Error(_fields.Path() + "." + std::string(_name), "a 3D vector needs three numbers");
        return;
    }
    _vector = {values[0], values[1], values[2]};
}

} // namespace Brindell::Zintar2::Definitions
