// One triangle that covers the viewport, on the far plane. An image effect includes this and writes `pixel`.

uniform sampler2D picture;
uniform vec4 region; // the viewport within the picture: its corner and its size
uniform vec2 texel;
uniform float time;  // seconds

VARYING vec2 uv;

#ifdef VERTEX
void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    uv = region.xy + corner * region.zw;
    gl_Position = vec4(corner * 2.0 - 1.0, 1, 1);
}
#endif
