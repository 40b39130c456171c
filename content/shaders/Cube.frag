#version 330 core
// The playfield cube in one of its looks: a body colour (_BaseColor) lit by the light, a sunk panel in
// the middle of each face, bevelled edges catching _EdgeColor, a glossy highlight (_Gloss), light of its own
// along the edges (_EmissionColor, the neon look) and a fine grain (_Grain, the stone look).
in vec3 vNormal;
in vec3 vWorld;
in vec2 vUv;
in vec3 vLocal;
uniform vec4 _BaseColor;
uniform vec4 _EdgeColor;
uniform vec4 _EmissionColor;
uniform vec4 _PanelColor;
uniform float _Gloss;
uniform float _Grain;
uniform float _Fresnel;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform float uTime;
out vec4 outColor;

float Hash(vec3 p)
{
    p = fract(p * 0.3183099 + 0.1);
    p *= 17.0;
    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}

float Noise(vec3 p)
{
    vec3 i = floor(p);
    vec3 f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(mix(Hash(i), Hash(i + vec3(1, 0, 0)), f.x), mix(Hash(i + vec3(0, 1, 0)), Hash(i + vec3(1, 1, 0)), f.x), f.y),
               mix(mix(Hash(i + vec3(0, 0, 1)), Hash(i + vec3(1, 0, 1)), f.x), mix(Hash(i + vec3(0, 1, 1)), Hash(i + vec3(1, 1, 1)), f.x), f.y),
               f.z);
}

void main()
{
    vec3 normal = normalize(vNormal);
    vec3 light = -normalize(uLightDirection);
    vec3 view = normalize(uCameraPosition - vWorld);
    // Distance to the face's border, 0 at the edge and 0.5 in the middle.
    vec2 edgeDistance = min(vUv, 1.0 - vUv);
    float border = min(edgeDistance.x, edgeDistance.y);
    float panel = smoothstep(0.085, 0.095, border);
    float edge = 1.0 - smoothstep(0.0, 0.05, border);

    vec3 base = mix(_BaseColor.rgb, _PanelColor.rgb, panel * _PanelColor.a);
    float grain = Noise(vLocal * 7.0) * 0.6 + Noise(vLocal * 23.0) * 0.4;
    base *= 1.0 + (grain - 0.5) * _Grain;
    float diffuse = max(dot(normal, light), 0.0);
    vec3 color = base * (uAmbient + uLightColor * (0.35 + 0.65 * diffuse));
    // A thin lip around the panel, lighter where it faces the light.
    float lip = smoothstep(0.07, 0.085, border) * (1.0 - smoothstep(0.095, 0.11, border));
    color += lip * 0.06;
    vec3 halfway = normalize(light + view);
    float specular = pow(max(dot(normal, halfway), 0.0), mix(8.0, 64.0, _Gloss)) * _Gloss;
    float fresnel = pow(1.0 - max(dot(normal, view), 0.0), 3.0) * _Fresnel;
    color += (specular + fresnel) * mix(vec3(1.0), _EdgeColor.rgb, 0.5);
    color = mix(color, _EdgeColor.rgb * (0.6 + 0.4 * diffuse), edge * _EdgeColor.a);
    float pulse = 0.8 + 0.2 * sin(uTime * 1.7);
    color += _EmissionColor.rgb * (edge + lip * 0.8) * pulse;
    outColor = vec4(color, 1.0);
}
