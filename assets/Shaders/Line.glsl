// Inks the edges of the picture with lines that waver as if drawn by hand.

#include "Shaders/Screen"

#ifdef FRAGMENT
uniform float _LineWidth; // pixels
uniform float _Hardness;  // 0: faint edges leave faint lines; 1: every line is black
uniform float _Speed;

void main() {
    vec2 center = uv + sin(uv.yx * 90.0 + time * _Speed * 60.0) * texel * 0.6;
    vec2 reach = texel * _LineWidth * 0.5;
    vec2 across = vec2(reach.x, -reach.y);
    float contrast = distance(texture(picture, center + reach).rgb, texture(picture, center - reach).rgb) +
                     distance(texture(picture, center + across).rgb, texture(picture, center - across).rgb);
    float ink = smoothstep(0.15, mix(1.5, 0.2, clamp(_Hardness, 0.0, 1.0)), contrast);
    vec4 source = texture(picture, uv);
    pixel = vec4(source.rgb * (1.0 - ink), source.a);
}
#endif
