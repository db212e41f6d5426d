// Enlarges a 3D scene that was drawn smaller than the display, and lays the interface over it at the display's own
// size, so that text and icons stay sharp. The scene is interpolated along a cubic that passes through each of its
// pixels and keeps edges crisper than a straight blend of the nearest four would.

#include "Shaders/Screen"

#ifdef FRAGMENT
uniform sampler2D overlay;

// The sixteen pixels around the point are weighed in four bilinear fetches and one, by letting the hardware blend the
// two middle ones of each row and column; the corners weigh too little to be missed.
vec3 Enlarged(vec2 point) {
    vec2 centre = floor(point / texel - 0.5) + 0.5;
    vec2 f = point / texel - centre;
    vec2 w0 = f * (-0.5 + f * (1.0 - 0.5 * f));
    vec2 w1 = 1.0 + f * f * (-2.5 + 1.5 * f);
    vec2 w3 = f * f * (-0.5 + 0.5 * f);
    vec2 w2 = 1.0 - w0 - w1 - w3;
    vec2 w12 = w1 + w2;
    vec2 middle = (centre + w2 / w12) * texel;
    vec2 before = (centre - 1.0) * texel;
    vec2 after = (centre + 2.0) * texel;
    vec3 sum = texture(picture, middle).rgb * (w12.x * w12.y) +
               texture(picture, vec2(middle.x, before.y)).rgb * (w12.x * w0.y) +
               texture(picture, vec2(middle.x, after.y)).rgb * (w12.x * w3.y) +
               texture(picture, vec2(before.x, middle.y)).rgb * (w0.x * w12.y) +
               texture(picture, vec2(after.x, middle.y)).rgb * (w3.x * w12.y);
    float weight = w12.x * w12.y + w12.x * (w0.y + w3.y) + w12.y * (w0.x + w3.x);
    return clamp(sum / weight, 0.0, 1.0);
}

void main() {
    vec4 above = texelFetch(overlay, ivec2(uv * vec2(textureSize(overlay, 0))), 0);
    pixel = vec4(above.rgb + Enlarged(uv) * (1.0 - above.a), 1);
}
#endif
