#version 330 core
// The playfield cube in one of its looks: a body colour (_BaseColor), a sunk panel in the middle of each
// face (_PanelColor), bevelled edges catching _EdgeColor, a glossy shine (_Gloss and _Fresnel, lit in the
// vertex stage), light of its own along the edges (_EmissionColor, the neon look) and a fine grain (_Grain
// with the tiling _GrainTex, the stone look). _BlendFactor 1 is the locked look of the collections: the
// cube dimmed to a dark slate. Kept short: it covers much of the screen. A look whose grain, emission or
// blend is zero is drawn without that term (ZERO_Name is defined by the renderer while _Name is zero).
in vec2 vUv;
in vec3 vLight;
in float vShine;
in float vDiffuse;
uniform vec4 _BaseColor;
uniform vec4 _EdgeColor;
uniform vec4 _EmissionColor;
uniform vec4 _PanelColor;
uniform float _Grain;
uniform float _BlendFactor;
uniform sampler2D _GrainTex;
uniform float uTime;
out vec4 outColor;
void main()
{
    // Distance to the face's border: 0 at the edge, 0.5 in the middle.
    vec2 edgeDistance = min(vUv, 1.0 - vUv);
    float border = min(edgeDistance.x, edgeDistance.y);
    float panel = clamp((border - 0.085) * 100.0, 0.0, 1.0);
    float edge = clamp(1.0 - border * 20.0, 0.0, 1.0);
    float lip = clamp((border - 0.07) * 66.0, 0.0, 1.0) * clamp((0.11 - border) * 66.0, 0.0, 1.0);

    vec3 base = mix(_BaseColor.rgb, _PanelColor.rgb, panel * _PanelColor.a);
#ifndef ZERO_Grain
    base *= 1.0 + (texture(_GrainTex, vUv * 3.0).r - 0.5) * _Grain;
#endif
    vec3 color = base * vLight + lip * 0.06 + vShine * mix(vec3(1.0), _EdgeColor.rgb, 0.5);
    color = mix(color, _EdgeColor.rgb * (0.6 + 0.4 * vDiffuse), edge * _EdgeColor.a);
#ifndef ZERO_EmissionColor
    color += _EmissionColor.rgb * (edge + lip * 0.8) * (0.8 + 0.2 * sin(uTime * 1.7));
#endif
#ifndef ZERO_BlendFactor
    vec3 locked = vec3(0.13, 0.14, 0.19) + vec3(0.05) * vLight + edge * 0.05;
    color = mix(color, locked, clamp(_BlendFactor, 0.0, 1.0));
#endif
    outColor = vec4(color, 1.0);
}
