// Enlarges a 3D scene that was drawn smaller than the display, and lays the interface over it at the display's own
// size, so that text and icons stay sharp.

#include "Shaders/Screen"

#ifdef FRAGMENT
uniform sampler2D overlay;

// One blended fetch, with the blend eased towards the nearer pixel, so that edges stay crisper than a straight blend
// leaves them. A cubic through four pixels a side looked hardly better and took five fetches, which cost a software
// renderer a sixth of its frame.
vec3 Enlarged(vec2 point) {
    vec2 scaled = point / texel - 0.5;
    vec2 corner = floor(scaled);
    vec2 f = scaled - corner;
    f = mix(f, f * f * (3.0 - 2.0 * f), 0.5);
    return texture(picture, (corner + f + 0.5) * texel).rgb;
}

void main() {
#ifdef WITHOUT_OVERLAY
    // Rows where the interface has no pixels.
    pixel = vec4(Enlarged(uv), 1);
#else
    vec4 above = texelFetch(overlay, ivec2(uv * vec2(textureSize(overlay, 0))), 0);
    pixel = vec4(above.rgb + Enlarged(uv) * (1.0 - above.a), 1);
#endif
}
#endif
