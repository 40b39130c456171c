// Gradient evaluation and storage.
#include "game/levels/definitions/ColorGradient.h"

#include "game/levels/definitions/ContentFields.h"

namespace Brindell::Zintar2::Definitions
{

// Blends colour and alpha along two separate key lists. Evaluate takes the colour from the colour
// keys, then replaces its alpha if alpha keys exist; both passes share Interpolate, which relies
// on keys in ascending time.
void ColorGradient::ColorKey::Transfer(Engine::AssetFields& _fields)
{
    _fields.Field("time", time);
    ContentFields::Color(_fields, "color", color);
}

void ColorGradient::AlphaKey::Transfer(Engine::AssetFields& _fields)
{
    _fields.Field("time", time);
    _fields.Field("alpha", alpha);
}

namespace
{
// Needs at least one key, since it reads front() and back(). The first key at or after _time ends
// the search; with keys at 0.2 and 0.6, time 0.3 blends with factor 0.25.
template <class Key, class Value, class Mix>
Value Interpolate(const std::vector<Key>& _keys, float _time, Value Key::*_value, Mix _mix)
{
    if (_time <= _keys.front().time)
        return _keys.front().*_value;
    for (std::size_t index = 1; index < _keys.size(); ++index)
    {
        const Key& before = _keys[index - 1];
        const Key& after = _keys[index];
        if (_time <= after.time)
        {
            const float span = after.time - before.time;
            return _mix(before.*_value, after.*_value, span > 0.0f ? (_time - before.time) / span : 1.0f);
        }
    }
    return _keys.back().*_value;
}
} // namespace

Engine::Color ColorGradient::Evaluate(float _time) const
{
    // Interpolate cannot take an empty list. Alpha keys have no effect here: the result is plain
    // white.
    if (colorKeys.empty())
        return Engine::Color::White();
    Engine::Color color = Interpolate(
        colorKeys, _time, &ColorKey::color,
        [](const Engine::Color& _a, const Engine::Color& _b, float _t)
        {
            const auto mix = [_t](float _x, float _y) { return _x + (_y - _x) * _t; };
            return Engine::Color{mix(_a.r, _b.r), mix(_a.g, _b.g), mix(_a.b, _b.b), mix(_a.a, _b.a)};
        });
    // Overwrites the alpha blended from the colour keys; the two lists need not share times or
    // length.
    if (!alphaKeys.empty())
        color.a = Interpolate(alphaKeys, _time, &AlphaKey::alpha,
                              [](float _a, float _b, float _t) { return _a + (_b - _a) * _t; });
    return color;
}

} // namespace Brindell::Zintar2::Definitions
