#version 330 core
// Backdrop particles: the picture (_BaseMap) tinted by _BaseColor and each particle's own fade,
// then veiled like the gradient under them.
in vec2 vUv;
in vec4 vColor;
uniform sampler2D _BaseMap;
uniform vec4 _BaseColor;
uniform vec4 _VeilColor;
out vec4 outColor;
void main()
{
    vec4 color = texture(_BaseMap, vUv) * _BaseColor * vColor;
    color.rgb = mix(color.rgb, _VeilColor.rgb, clamp(_VeilColor.a, 0.0, 1.0));
    outColor = color;
}
