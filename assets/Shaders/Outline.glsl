// A mesh in one colour, swollen by a fixed width on the screen.

#include "Shaders/Scene"

uniform vec4 albedo; // sRGB
uniform vec4 finish; // the width in clip space, across and up

#ifdef VERTEX
#include "Shaders/Placement"

void main() {
    mat3x4 rows = Placement();
    gl_Position = toClip * vec4(vec4(position, 1) * rows, 1);
    vec4 swelling = toClip * vec4(PlacedNormal(rows), 0);
    vec2 outwards = (swelling.xy - gl_Position.xy * swelling.w / gl_Position.w) / max(finish.xy, 1e-9);
    gl_Position.xy += outwards * inversesqrt(max(dot(outwards, outwards), 1e-9)) * finish.xy * gl_Position.w;
}
#endif

#ifdef FRAGMENT
void main() {
    pixel = vec4(albedo.rgb, 1) * albedo.a;
}
#endif
