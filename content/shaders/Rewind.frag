#version 330 core
// The rewind look over the play scene while a death plays backwards: colours drain towards a cold blue,
// the picture splits a little at the edges, scan lines and a rolling band cross it, the corners darken.
// _Weight blends it in from nothing (0) to the full look (1).
in vec2 vUv;
uniform sampler2D _MainTex;
uniform float _Weight;
uniform vec2 uTargetSize;
uniform float uTime;
out vec4 outColor;

float Hash(vec2 p)
{
    return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453);
}

void main()
{
    float weight = clamp(_Weight, 0.0, 1.0);
    vec2 pixel = 1.0 / max(uTargetSize, vec2(1.0));
    vec2 centred = vUv - 0.5;
    // Colour fringes grow towards the edges.
    vec2 split = centred * pixel * 14.0 * weight * (0.4 + dot(centred, centred) * 4.0);
    vec3 scene;
    scene.r = texture(_MainTex, vUv + split).r;
    scene.g = texture(_MainTex, vUv).g;
    scene.b = texture(_MainTex, vUv - split).b;
    float luminance = dot(scene, vec3(0.299, 0.587, 0.114));
    vec3 cold = vec3(0.42, 0.78, 1.0) * (luminance * 1.1 + 0.06);
    vec3 color = mix(scene, cold, 0.75 * weight);
    // Scan lines every third row, and a bright band rolling up the screen.
    float line = mod(gl_FragCoord.y, 3.0) < 1.0 ? 1.0 - 0.12 * weight : 1.0;
    float band = smoothstep(0.06, 0.0, abs(fract(vUv.y * 0.6 - uTime * 0.45) - 0.5));
    color = color * line + vec3(0.10, 0.16, 0.22) * band * weight;
    color += (Hash(floor(gl_FragCoord.xy * 0.5) + floor(uTime * 24.0)) - 0.5) * 0.05 * weight;
    float vignette = 1.0 - smoothstep(0.35, 0.85, length(centred)) * 0.45 * weight;
    outColor = vec4(color * vignette, 1.0);
}
