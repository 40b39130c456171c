// Gradient evaluation and storage.
#include "game/levels/definitions/ColorGradient.h"

#include "game/levels/definitions/ContentFields.h"

namespace Brindell::Zintar2::Definitions
{

void ColorGradient::ColorKey::Transfer(Engine::AssetFields& _fields)
{
    _fields.Field("time", time);
    ContentFields::Color(_fields, "color", color);
}

Engine::Color ColorGradient::Evaluate(float _time) const
{
    if (colorKeys.empty())
        return Engine::Color::White();
    if (_time <= colorKeys.front().time)
        return colorKeys.front().color;
    for (std::size_t index = 1; index < colorKeys.size(); ++index)
    {
        const ColorKey& before = colorKeys[index - 1];
        const ColorKey& after = colorKeys[index];
        if (_time <= after.time)
        {
            const float span = after.time - before.time;
            const float t = span > 0.0f ? (_time - before.time) / span : 1.0f;
            const auto mix = [t](float _a, float _b) { return _a + (_b - _a) * t; };
            return {mix(before.color.r, after.color.r), mix(before.color.g, after.color.g),
                    mix(before.color.b, after.color.b), mix(before.color.a, after.color.a)};
        }
    }
    return colorKeys.back().color;
}

} // namespace Brindell::Zintar2::Definitions
