#version 330 core
// The rewind look over the play scene while a death plays backwards: colours drain towards a cold blue,
// the red splits off a little towards the edges, scan lines and a rolling band cross the picture, the
// corners darken. _Weight blends it in from nothing (0) to the full look (1). Kept to two reads a pixel:
// it covers the whole screen.
in vec2 vUv;
uniform sampler2D _MainTex;
uniform float _Weight;
uniform float uTime;
out vec4 outColor;
void main()
{
    float weight = clamp(_Weight, 0.0, 1.0);
    vec2 centred = vUv - 0.5;
    float edge = dot(centred, centred);
    vec3 scene = texture(_MainTex, vUv).rgb;
    scene.r = texture(_MainTex, vUv + centred * (weight * (0.004 + edge * 0.05))).r;
    float luminance = dot(scene, vec3(0.299, 0.587, 0.114));
    vec3 color = mix(scene, vec3(0.42, 0.78, 1.0) * (luminance * 1.1 + 0.06), 0.75 * weight);
    // Scan lines every third row, and a bright band rolling up the screen.
    float line = mod(gl_FragCoord.y, 3.0) < 1.0 ? 1.0 - 0.12 * weight : 1.0;
    float band = clamp(1.0 - abs(fract(vUv.y * 0.6 - uTime * 0.45) - 0.5) * 16.0, 0.0, 1.0);
    color = color * line + vec3(0.10, 0.16, 0.22) * (band * weight);
    float grain = fract(52.9829189 * fract(dot(gl_FragCoord.xy + floor(uTime * 24.0) * 17.0, vec2(0.06711056, 0.00583715))));
    color += (grain - 0.5) * 0.05 * weight;
    float vignette = 1.0 - clamp((length(centred) - 0.35) * 2.0, 0.0, 1.0) * 0.45 * weight;
    outColor = vec4(color * vignette, 1.0);
}
