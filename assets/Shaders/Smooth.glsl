// Softens stepped edges where multisampling costs too much: each pixel is blurred along the edge that it lies on. The
// interface, which must stay sharp, comes on a layer of its own with its coverage in alpha, and is laid over the result.

#include "Shaders/Screen"

#ifdef FRAGMENT
#include "Shaders/PixelSquare"

uniform sampler2D overlay;

const vec3 BRIGHTNESS = vec3(0.3, 0.55, 0.15);

vec3 Neighbour(float x, float y) {
    return texelFetch(picture, ivec2(clamp(uv / texel + vec2(x, y), vec2(0), 1.0 / texel - 0.5)), 0).rgb;
}

void main() {
    vec2 side = SideOfSquare();
    vec3 own = Neighbour(0.0, 0.0);
    mat2x3 inner = mat2x3(own - dFdx(own) * side.x, own - dFdy(own) * side.y);
    mat2x3 outer = mat2x3(Neighbour(side.x, 0.0), Neighbour(0.0, side.y));
    vec2 along = abs(BRIGHTNESS * (outer - inner)).yx;
    float contrast = along.x + along.y;
    vec2 weights = along * (smoothstep(0.03, 0.12, contrast) * 0.33 / max(contrast, 1e-4));
    vec3 smoothed = own * (1.0 - 2.0 * (weights.x + weights.y)) + (inner + outer) * weights;
#ifdef WITHOUT_OVERLAY
    // Where the interface has no pixels, or where it goes over the scene once the scene has been enlarged.
    pixel = vec4(smoothed, 1);
#else
    vec4 above = texelFetch(overlay, ivec2(uv / texel), 0);
    pixel = vec4(above.rgb + smoothed * (1.0 - above.a), 1);
#endif
}
#endif
