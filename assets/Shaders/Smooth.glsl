// Softens stepped edges where multisampling costs too much: each pixel is blurred along the edge that it lies on.

#include "Shaders/Screen"

#ifdef FRAGMENT
float Brightness(vec3 color) {
    return dot(color, vec3(0.3, 0.55, 0.15));
}

float BrightnessAt(float x, float y) {
    return Brightness(texelFetch(picture, ivec2(clamp(uv / texel + vec2(x, y), vec2(0), 1.0 / texel - 0.5)), 0).rgb);
}

void main() {
    float left = BrightnessAt(-1.0, 0.0);
    float right = BrightnessAt(1.0, 0.0);
    float below = BrightnessAt(0.0, -1.0);
    float above = BrightnessAt(0.0, 1.0);
    vec2 along = vec2(below - above, right - left);
    float contrast = length(along);
    vec2 step = along * (smoothstep(0.03, 0.12, contrast) * 0.6 / max(contrast, 1e-4)) * texel;
    pixel = (textureLod(picture, uv + step, 0.0) + textureLod(picture, uv - step, 0.0)) * 0.5;
}
#endif
