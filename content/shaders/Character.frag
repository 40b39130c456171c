#version 330 core
// The character: its parts' colours (the vertex colour, tinted by _BaseColor where the part is white)
// in two soft light bands with a bright rim. _BlendFactor 1 is the locked look: a dark silhouette.
in vec3 vNormal;
in vec3 vWorld;
in vec4 vColor;
uniform vec4 _BaseColor;
uniform vec4 _EmissionColor;
uniform float _BlendFactor;
uniform float _Alpha;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
out vec4 outColor;
void main()
{
    vec3 normal = normalize(vNormal);
    // White in the vertex colour takes the character's colour; other colours stay as painted.
    float tintable = vColor.a;
    vec3 base = mix(vColor.rgb, vColor.rgb * _BaseColor.rgb, tintable);
    float diffuse = max(dot(normal, -normalize(uLightDirection)), 0.0);
    float band = smoothstep(0.25, 0.45, diffuse) * 0.55 + smoothstep(0.75, 0.9, diffuse) * 0.2;
    vec3 view = normalize(uCameraPosition - vWorld);
    float rim = smoothstep(0.55, 1.0, 1.0 - max(dot(normal, view), 0.0));
    vec3 color = base * (uAmbient * 1.4 + uLightColor * band) + rim * 0.25;
#ifndef ZERO_EmissionColor
    color += _EmissionColor.rgb;
#endif
#ifndef ZERO_BlendFactor
    vec3 locked = vec3(0.16, 0.17, 0.22) + rim * 0.08;
    color = mix(color, locked, clamp(_BlendFactor, 0.0, 1.0));
#endif
    outColor = vec4(color, _Alpha);
}
