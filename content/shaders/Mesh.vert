#version 330 core
// The shared vertex stage of the game's mesh shaders: world position, normal, uv, colour and the
// mesh's own position (for looks that follow the object, such as a rainbow along a door).
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec2 inUv;
layout(location = 3) in vec4 inColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
// The model matrix's inverse transpose, made once a draw rather than once a vertex.
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
out vec3 vLocal;
void main()
{
    vec4 world = uModel * vec4(inPosition, 1.0);
    vWorld = world.xyz;
    vLocal = inPosition;
    vNormal = uNormalMatrix * inNormal;
    vUv = inUv;
    vColor = inColor;
    gl_Position = uViewProjection * world;
}
