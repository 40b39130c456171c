// Colour variations: one component replaced, darker, lighter, grey.
#pragma once

#include "engine/render/Color.h"

namespace Brindell::GameObjects
{

// Computes a new colour from the one passed by value, so the caller's colour stays as it was.
// Results are not clamped here.
struct ColorExtensions
{
    static Engine::Color ExWithR(Engine::Color _c, float _r) { return {_r, _c.g, _c.b, _c.a}; }
    static Engine::Color ExWithG(Engine::Color _c, float _g) { return {_c.r, _g, _c.b, _c.a}; }
    static Engine::Color ExWithB(Engine::Color _c, float _b) { return {_c.r, _c.g, _b, _c.a}; }
    static Engine::Color ExWithAlpha(Engine::Color _c, float _a) { return {_c.r, _c.g, _c.b, _a}; }
    static Engine::Color ExWithAlphaInt(Engine::Color _c, int _newAlpha)
    {
        // Maps 0 to 255 onto 0 to 1, so 51 gives 0.2.
        return ExWithAlpha(_c, static_cast<float>(_newAlpha) / 255.0f);
    }
    // -1 keeps the colour's own alpha.
    static Engine::Color ExDarken(Engine::Color _c, float _amount, float _alpha = -1.0f)
    {
        // An amount of 0.25 keeps three quarters, taking 0.8 to 0.6.
        const float keep = 1.0f - _amount;
        return {_c.r * keep, _c.g * keep, _c.b * keep, _alpha == -1.0f ? _c.a : _alpha};
    }
    // Moves each channel by a share of its distance to 1: 0.2 with amount 0.5 becomes 0.6.
    static Engine::Color ExLighten(Engine::Color _c, float _amount, float _alpha = -1.0f)
    {
        return {_c.r + (1.0f - _c.r) * _amount, _c.g + (1.0f - _c.g) * _amount,
                _c.b + (1.0f - _c.b) * _amount, _alpha == -1.0f ? _c.a : _alpha};
    }
    static Engine::Color ExGrayscale(Engine::Color _c)
    {
        // The factors add up to 1, so greys keep their level, while pure green gives 0.59.
        const float grey = 0.11f * _c.b + (0.3f * _c.r + 0.59f * _c.g);
        return {grey, grey, grey, _c.a};
    }
};

} // namespace Brindell::GameObjects
