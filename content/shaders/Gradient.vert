#version 330 core
// The backdrop's triangle over the whole target. Where a point lies along the gradient is linear across
// the screen, so it is worked out at the three corners and blended for every pixel in between.
uniform float _Angle;
out float vAlong;
void main()
{
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    float angle = radians(_Angle);
    vec2 direction = vec2(cos(angle), sin(angle));
    // Across the image the projection runs from -reach to +reach: its corners land on 0 and 1.
    float reach = 0.5 * (abs(direction.x) + abs(direction.y));
    vAlong = dot(corner - 0.5, direction) / max(reach, 1e-4) * 0.5 + 0.5;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
