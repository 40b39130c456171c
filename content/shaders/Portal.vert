#version 330 core
// A door's light a vertex at a time (it is small and rounded); the fragment stage adds its colour.
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
out vec3 vLocal;
out vec3 vLight;
out float vRim;
void main()
{
    vec4 world = uModel * vec4(inPosition, 1.0);
    vec3 normal = normalize(uNormalMatrix * inNormal);
    float diffuse = max(dot(normal, -normalize(uLightDirection)), 0.0);
    vLight = uAmbient * 0.8 + uLightColor * diffuse * 0.55;
    float rim = 1.0 - max(dot(normal, normalize(uCameraPosition - world.xyz)), 0.0);
    vRim = rim * rim;
    vLocal = inPosition;
    gl_Position = uViewProjection * world;
}
