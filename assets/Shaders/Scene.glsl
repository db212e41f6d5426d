// What every shader of the 3D picture knows; SceneUniforms.h has the same layout. Colours are linear, and positions are
// measured from the camera, which keeps them precise far from the world's origin.

const int MAX_LIGHTS = 4;

struct LocalLight {
    vec4 place;    // position; 1 / range squared
    vec4 radiance; // colour; offset of the cone's edge
    vec4 cone;     // direction, scaled by the sharpness of the cone's edge
};

layout(std140) uniform Scene {
    mat4 toClip;
    mat4 toShadow;
    vec4 toSun;          // w: the strength of shadows
    vec4 sunColor;
    vec4 ambientSky;
    vec4 ambientEquator;
    vec4 ambientGround;
    vec4 zenith;         // w: the height at which the sky reaches it
    vec4 horizon;        // w: the brightness of stars
    vec4 sunGlow;
    vec4 fogColor;       // sRGB, squared; w: how much it hides at its end
    vec4 fogShape;       // start; 1 / length; 1 when it eases; the strength of reflections
    vec4 shadowShape;    // a texel in the world; a texel in the map; the map's depth in radii
    LocalLight lights[MAX_LIGHTS];
};

// The sRGB curve to within a step, from square roots, which cost a software renderer far less than a power.
vec3 Encode(vec3 linear) {
    vec3 x = clamp(linear, 0.0, 1.0);
    vec3 root2 = sqrt(x);
    vec3 root4 = sqrt(root2);
    return max(0.662003 * root2 + 0.684122 * root4 - 0.323584 * sqrt(root4) - 0.022541 * x, 0.0);
}

#ifdef FRAGMENT
float FogAmount() {
    float along = clamp((1.0 / gl_FragCoord.w - fogShape.x) * fogShape.y, 0.0, 1.0);
    return mix(along, along * along * (3.0 - 2.0 * along), fogShape.z) * fogColor.w;
}
#endif
