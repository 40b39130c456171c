#version 330 core
// A door: its room colour (_BaseColor, alpha 0 for a missing door), lit softly and glowing from within;
// a rainbow door (_RainbowFactor 1) runs through the hues along its length. _EmissionColor adds light.
// _Stripes 1 (the colour-blind look) lays light diagonal stripes over it, so that colour is not its only cue.
in vec3 vLocal;
in vec3 vLight;
in float vRim;
uniform vec4 _BaseColor;
uniform vec4 _EmissionColor;
uniform float _RainbowFactor;
uniform float _Glow;
uniform float _Alpha;
uniform float _Stripes;
uniform float uTime;
out vec4 outColor;

vec3 Hue(float t)
{
    return clamp(abs(mod(t * 6.0 + vec3(0.0, 4.0, 2.0), 6.0) - 3.0) - 1.0, 0.0, 1.0);
}

void main()
{
    vec3 base = _BaseColor.rgb;
#ifndef ZERO_RainbowFactor
    if (_RainbowFactor > 0.0)
        base = mix(base, mix(Hue((vLocal.x + vLocal.z) * 0.9 - uTime * 0.35), vec3(1.0), 0.15), _RainbowFactor);
#endif
    vec3 lit = base * (vLight + _Glow * 0.6) + vRim * 0.25 * mix(base, vec3(1.0), 0.5);
#ifndef ZERO_Stripes
    if (_Stripes > 0.0)
    {
        float stripe = step(0.5, fract((vLocal.x - vLocal.z + vLocal.y) * 9.0));
        lit = mix(lit, lit * 0.55 + 0.35, stripe * _Stripes * 0.6);
    }
#endif
#ifndef ZERO_EmissionColor
    lit += _EmissionColor.rgb;
#endif
    outColor = vec4(lit, _BaseColor.a * _Alpha);
}
