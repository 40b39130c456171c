#version 330 core
// The backdrop: two colours blended along a direction, _Angle degrees counter-clockwise from the
// right (Gradient.vert), starting at _StartPercent and ending at _EndPercent of the way across; the veil
// colour is laid over it by its alpha (the same veil the particles take, so that no second pass is needed).
in float vAlong;
uniform vec4 _StartColor;
uniform vec4 _EndColor;
uniform float _StartPercent;
uniform float _EndPercent;
uniform vec4 _VeilColor;
out vec4 outColor;
void main()
{
    float span = max(_EndPercent - _StartPercent, 1e-4);
    float t = clamp((vAlong - _StartPercent) / span, 0.0, 1.0);
    t = t * t * (3.0 - 2.0 * t);
    vec3 color = mix(mix(_StartColor.rgb, _EndColor.rgb, t), _VeilColor.rgb, clamp(_VeilColor.a, 0.0, 1.0));
    // A step of dither keeps wide, dark gradients free of bands.
    color += (fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715)))) - 0.5) / 255.0;
    outColor = vec4(color, 1.0);
}
