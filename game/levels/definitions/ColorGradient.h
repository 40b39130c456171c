// A colour gradient: colour keys along 0 to 1, evaluated by linear blending between the nearest keys.
#pragma once

#include "engine/assets/AssetFields.h"
#include "engine/render/Color.h"

#include <vector>

namespace Brindell::Zintar2::Definitions
{

struct ColorGradient
{
    struct ColorKey
    {
        float time = 0.0f;
        Engine::Color color;
        void Transfer(Engine::AssetFields& _fields);
        bool operator==(const ColorKey&) const = default;
    };

    struct AlphaKey
    {
        float time = 0.0f;
        float alpha = 1.0f;
        void Transfer(Engine::AssetFields& _fields);
        bool operator==(const AlphaKey&) const = default;
    };

    // In ascending time.
    std::vector<ColorKey> colorKeys;
    // In ascending time; without any, the colour keys' own alpha counts.
    std::vector<AlphaKey> alphaKeys;

    // White without keys; the first or last key's colour outside their range.
    Engine::Color Evaluate(float _time) const;
    void Transfer(Engine::AssetFields& _fields)
    {
        _fields.Field("colorKeys", colorKeys);
        _fields.Field("alphaKeys", alphaKeys);
    }
    bool operator==(const ColorGradient&) const = default;
};

} // namespace Brindell::Zintar2::Definitions
