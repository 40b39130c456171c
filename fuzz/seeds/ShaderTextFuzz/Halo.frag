#version 330 core
// A door's halo: the glow picture (_MainTex) in the door's colour (_Color), breathing slowly; a rainbow
// door's halo shifts through the hues. Drawn additively, so it lights what is under it.
in vec2 vUv;
in vec3 vLocal;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _RainbowFactor;
uniform float _Intensity;
uniform float uTime;
out vec4 outColor;

vec3 Hue(float t)
{
    return clamp(abs(mod(t * 6.0 + vec3(0.0, 4.0, 2.0), 6.0) - 3.0) - 1.0, 0.0, 1.0);
}

void main()
{
    float glow = texture(_MainTex, vUv).a;
    vec3 color = _Color.rgb;
#ifndef ZERO_RainbowFactor
    color = mix(color, Hue(vUv.x * 0.8 - uTime * 0.35), clamp(_RainbowFactor, 0.0, 1.0));
#endif
    float breathe = 0.85 + 0.15 * sin(uTime * 2.4);
    outColor = vec4(color, glow * _Color.a * _Intensity * breathe);
}
