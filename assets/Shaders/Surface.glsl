// Lit meshes. Diffuse light is found for each vertex; shadows, gloss, local lights and fog for each pixel, and only in
// the variants that need them. Light reaches the pixels as the square of its sRGB value: that mixes almost as linear
// light does, and leaves each pixel one square root to take.

#include "Shaders/Scene"

uniform vec4 albedo;
uniform vec4 emission; // w: 1 when both sides show
uniform vec4 finish;   // gloss; metal; share of the fog; 0 when it adds light, and 1 when it covers

centroid VARYING vec4 shaded;
#ifdef SHADOWED
centroid VARYING vec3 sunlit;
VARYING vec3 shadowPoint;
#endif
#if defined(GLOSSY) || defined(LOCAL_LIGHTS)
#define PER_PIXEL
VARYING vec3 point;
centroid VARYING vec3 facing;
centroid VARYING vec3 paint;
#endif
#ifdef TEXTURED
VARYING vec2 texturePoint;
#endif

#ifdef VERTEX
#include "Shaders/Placement"

vec3 ForPixels(vec3 linear) {
    vec3 encoded = Encode(linear);
    return encoded * encoded;
}

void main() {
    mat3x4 rows = Placement();
    vec3 p = vec4(position, 1) * rows;
    vec3 n = PlacedNormal(rows);
    n = emission.w * dot(n, p) > 0.0 ? -n : n;
    gl_Position = toClip * vec4(p, 1);

    vec4 own = color * tint;
    vec3 base = own.rgb * albedo.rgb;
    vec3 ambient = mix(ambientEquator.rgb, n.y > 0.0 ? ambientSky.rgb : ambientGround.rgb, abs(n.y));
    vec3 direct = base * sunColor.rgb * max(dot(n, toSun.xyz), 0.0);
    vec3 indirect = base * ambient + own.rgb * emission.rgb;
#ifdef SHADOWED
    shaded = vec4(ForPixels(indirect), own.a * albedo.a);
    sunlit = ForPixels(indirect + direct) - shaded.rgb;
    shadowPoint = (toShadow * vec4(p + n * shadowShape.x * 1.6, 1)).xyz * 0.5 + 0.5;
#else
    shaded = vec4(ForPixels(indirect + direct), own.a * albedo.a);
#endif
#ifdef PER_PIXEL
    point = p;
    facing = n;
    paint = base;
#endif
#ifdef TEXTURED
    texturePoint = uv;
#endif
}
#endif

#ifdef FRAGMENT
uniform highp sampler2DShadow shadowMap;
uniform sampler2D surfaceMap;

#ifdef SHADOWED
#include "Shaders/PixelSquare"

float Tap(float x, float y) {
    return texture(shadowMap, shadowPoint + vec3(x, y, 0) * shadowShape.y);
}

float Sunlight() {
#ifdef FINE_SHADOWS
    float lit = (Tap(-1.0, -1.0) + Tap(0.0, -1.4) + Tap(1.0, -1.0) + Tap(-1.4, 0.0) + Tap(0.0, 0.0) + Tap(1.4, 0.0) +
                 Tap(-1.0, 1.0) + Tap(0.0, 1.4) + Tap(1.0, 1.0)) / 9.0;
#else
    // Four taps for the price of one: each pixel of a square of four takes its own, and they share them.
    vec2 corner = SideOfSquare();
    float lit = Tap(corner.x * 0.55 + corner.y * 0.25, corner.y * 0.55 - corner.x * 0.25);
    lit -= dFdx(lit) * corner.x * 0.5;
    lit -= dFdy(lit) * corner.y * 0.5;
#endif
    vec3 fromCenter = vec3(shadowPoint.xy * 2.0 - 1.0, (shadowPoint.z - 1.0) * shadowShape.z + 1.0);
    float nearness = clamp((1.0 - dot(fromCenter, fromCenter)) * 3.0, 0.0, 1.0);
    return 1.0 - (1.0 - lit) * nearness * toSun.w;
}
#endif

#ifdef LOCAL_LIGHTS
uniform ivec4 lightOrder; // the first `lightCount` are the lights that may reach this draw
uniform int lightCount;

vec3 LocalLighting(vec3 n) {
    vec3 sum = vec3(0);
    for (int k = 0; k < lightCount; ++k) {
        int index = lightOrder[k];
        vec3 toLight = lights[index].place.xyz - point;
        float distanceSquared = max(dot(toLight, toLight), 1e-4);
        toLight *= inversesqrt(distanceSquared);
        float falloff = max(1.0 - distanceSquared * lights[index].place.w, 0.0);
        float cone = clamp(lights[index].radiance.w - dot(toLight, lights[index].cone.xyz), 0.0, 1.0);
        sum += lights[index].radiance.rgb * (falloff * falloff * cone * max(dot(n, toLight) * 0.8 + 0.2, 0.0));
    }
    return sum;
}
#endif

#ifdef GLOSSY
vec3 Surroundings(float up) {
    return up > 0.0 ? mix(horizon.rgb, zenith.rgb, smoothstep(0.0, 0.9, up))
                    : mix(horizon.rgb * 0.5, ambientGround.rgb, smoothstep(0.0, 0.15, -up));
}

vec3 AddGloss(vec3 light, vec3 n, float sun) {
    vec3 toEye = -normalize(point);
    float gloss = finish.x;
    float grazing = 1.0 - clamp(dot(n, toEye), 0.0, 1.0);
    grazing *= grazing;
    float mirror = max(gloss * gloss * (0.05 + 0.55 * grazing * grazing), finish.y * 0.8) * fogShape.w;
    light = mix(light, Surroundings(reflect(-toEye, n).y) * mix(vec3(1), paint, finish.y), mirror);
    float glint = pow(max(dot(n, normalize(toEye + toSun.xyz)), 1e-3), 8.0 + 120.0 * gloss * gloss);
    return light + sunColor.rgb * (sun * gloss * 0.8 * glint);
}
#endif

void main() {
    vec4 light = shaded;
    float sun = 1.0;
#ifdef SHADOWED
    sun = Sunlight();
    light.rgb += sunlit * sun;
#endif
#ifdef PER_PIXEL
    vec3 n = normalize(facing);
#endif
#ifdef LOCAL_LIGHTS
    light.rgb += paint * LocalLighting(n);
#endif
#ifdef TEXTURED
    vec4 texel = texture(surfaceMap, texturePoint);
    light *= vec4(texel.rgb * texel.rgb / max(texel.a * texel.a, 1e-6), texel.a);
#endif
#ifdef GLOSSY
    light.rgb = AddGloss(light.rgb, n, sun);
#endif
    float fog = FogAmount() * finish.z;
    vec3 seen = sqrt(mix(clamp(light.rgb, 0.0, 1.0), fogColor.rgb * finish.w, fog));
#ifdef BLENDED
    pixel = vec4(seen, finish.w) * clamp(light.a, 0.0, 1.0);
#else
    pixel = vec4(seen, 1);
#endif
}
#endif
