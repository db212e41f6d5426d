#include "Shaders/Scene"

uniform mat4 fromClip;

VARYING vec3 ray;

#ifdef VERTEX
void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
    ray = (fromClip * vec4(corner, 0, 1)).xyz;
    gl_Position = vec4(corner, 1, 1);
}
#endif

#ifdef FRAGMENT
vec3 Hash(vec2 cell) {
    vec3 mixed = fract(cell.xyx * vec3(0.1031, 0.103, 0.0973));
    mixed += dot(mixed, mixed.yxz + 33.33);
    return fract((mixed.xxy + mixed.yzz) * mixed.zyx);
}

// The dome is flattened onto a grid, and each cell may hold one star.
float Stars(vec3 direction) {
    vec2 grid = direction.xz / (1.0 + abs(direction.y)) * 46.0;
    vec3 star = Hash(floor(grid) + 200.0);
    float miss = length(fract(grid) - 0.15 - 0.7 * star.xy);
    float size = star.z * star.z;
    return max(1.0 - miss / (0.04 + 0.06 * size), 0.0) * (0.15 + 1.6 * size) * smoothstep(0.04, 0.25, direction.y);
}

void main() {
    vec3 direction = normalize(ray);
    vec3 light = mix(horizon.rgb, zenith.rgb, smoothstep(0.0, zenith.w, direction.y));
    float halo = max(dot(direction, toSun.xyz), 0.0);
    halo *= halo;
    halo *= halo;
    light = mix(light, sunGlow.rgb, halo * halo * sunGlow.a);
#ifdef STARRY
    light += Stars(direction) * horizon.w;
#endif
    // Half a step of noise hides the bands of so slow a gradient.
    float noise = fract(52.98 * fract(dot(gl_FragCoord.xy, vec2(0.06711, 0.005837)))) - 0.5;
    pixel = vec4(Encode(light) + noise / 255.0, 1);
}
#endif
