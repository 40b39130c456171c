#version 330 core
// A solution arrow: its colour (_BaseColor, whose alpha fades it) shaded by the light, plus
// _EmissionColor so that it stands out over the room.
in vec3 vNormal;
uniform vec4 _BaseColor;
uniform vec4 _EmissionColor;
uniform vec3 uLightDirection;
uniform vec3 uAmbient;
out vec4 outColor;
void main()
{
    float diffuse = max(dot(normalize(vNormal), -normalize(uLightDirection)), 0.0);
    vec3 color = _BaseColor.rgb * (0.55 + 0.45 * diffuse) + _EmissionColor.rgb * 0.35;
    outColor = vec4(color, _BaseColor.a);
}
