#version 330 core
// The cube's light is worked out a vertex at a time: the flat middle of a face has no highlight to
// show, and its rounded edges, where the light changes, have many vertices.
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec2 inUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform float _Gloss;
uniform float _Fresnel;
out vec2 vUv;
out vec3 vLight;
out float vShine;
out float vDiffuse;
void main()
{
    vec4 world = uModel * vec4(inPosition, 1.0);
    vec3 normal = normalize(uNormalMatrix * inNormal);
    vec3 light = -normalize(uLightDirection);
    vec3 view = normalize(uCameraPosition - world.xyz);
    float diffuse = max(dot(normal, light), 0.0);
    vDiffuse = diffuse;
    vLight = uAmbient + uLightColor * (0.35 + 0.65 * diffuse);
    float facing = max(dot(normal, normalize(light + view)), 0.0);
    float specular = pow(facing, mix(8.0, 64.0, _Gloss)) * _Gloss;
    float rim = 1.0 - max(dot(normal, view), 0.0);
    vShine = specular + rim * rim * rim * _Fresnel;
    vUv = inUv;
    gl_Position = uViewProjection * world;
}
