#version 330 core
// The backdrop: two colours blended along a direction, _Angle degrees counter-clockwise from the
// right, starting at _StartPercent and ending at _EndPercent of the way across; the veil colour is laid
// over it by its alpha (the same veil the particles take, so that no second pass is needed).
in vec2 vUv;
uniform vec4 _StartColor;
uniform vec4 _EndColor;
uniform float _Angle;
uniform float _StartPercent;
uniform float _EndPercent;
uniform vec4 _VeilColor;
uniform vec2 uTargetSize;
out vec4 outColor;

float Dither(vec2 pixel)
{
    return fract(52.9829189 * fract(dot(pixel, vec2(0.06711056, 0.00583715)))) - 0.5;
}

void main()
{
    float angle = radians(_Angle);
    vec2 direction = vec2(cos(angle), sin(angle));
    // Across the image the projection runs from -reach to +reach: corners land on 0 and 1.
    float reach = 0.5 * (abs(direction.x) + abs(direction.y));
    float along = dot(vUv - 0.5, direction) / max(reach, 1e-4) * 0.5 + 0.5;
    float span = max(_EndPercent - _StartPercent, 1e-4);
    float t = smoothstep(0.0, 1.0, clamp((along - _StartPercent) / span, 0.0, 1.0));
    vec3 color = mix(_StartColor.rgb, _EndColor.rgb, t);
    color = mix(color, _VeilColor.rgb, clamp(_VeilColor.a, 0.0, 1.0));
    // A step of dither keeps wide, dark gradients free of bands.
    color += Dither(gl_FragCoord.xy) / 255.0;
    outColor = vec4(color, 1.0);
}
