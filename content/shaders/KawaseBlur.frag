#version 330 core
// One step of the blurred backdrop behind modal panels (a Kawase filter): four bilinear reads on the
// diagonals, _offset texels of the source away, each averaging four texels, so that a few cheap steps
// make a wide, even blur.
in vec2 vUv;
uniform sampler2D _MainTex;
// One texel of the source in texture coordinates (x, y), then its size in texels (z, w).
uniform vec4 _SourceTexelSize;
uniform float _offset;
out vec4 outColor;

void main()
{
    vec2 step = _SourceTexelSize.xy * _offset;
    vec4 sum = texture(_MainTex, vUv + vec2(-step.x, step.y));
    sum += texture(_MainTex, vUv + step);
    sum += texture(_MainTex, vUv + vec2(step.x, -step.y));
    sum += texture(_MainTex, vUv - step);
    outColor = vec4((sum * 0.25).rgb, 1.0);
}
