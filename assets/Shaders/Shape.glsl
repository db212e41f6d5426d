// Unlit, blended triangles: sprites, lines, particles and text in the world, and all of the interface. Colours are
// sRGB, and textures are premultiplied.

#ifdef IN_WORLD
#include "Shaders/Scene"
#endif

uniform vec4 finish; // 2 / the size of the screen; nothing; 0 when it adds light, and 1 when it covers

centroid VARYING vec4 paint;
VARYING vec3 texturePoint; // z: the edge of a distance field

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float edge;

void main() {
    paint = clamp(color, 0.0, 1.0);
    texturePoint = vec3(uv, edge);
#ifdef IN_WORLD
    gl_Position = toClip * vec4(position, 1);
#else
    gl_Position = vec4(position.xy * finish.xy - 1.0, 0, 1);
#endif
}
#endif

#ifdef FRAGMENT
uniform sampler2D picture;

void main() {
    pixel = vec4(paint.rgb, finish.w) * paint.a;
#if defined(DISTANCE_FIELD)
    float field = texture(picture, texturePoint.xy).r;
    float perPixel = max(length(vec2(dFdx(field), dFdy(field))) * 1.15, 1e-4);
    pixel *= clamp((field - texturePoint.z) / perPixel + 0.5, 0.0, 1.0);
#elif defined(TEXTURED)
    pixel *= texture(picture, texturePoint.xy);
#endif
#ifdef IN_WORLD
    pixel *= 1.0 - FogAmount();
#endif
}
#endif
