// A software renderer shades pixels in squares of four, and its derivatives are the exact differences between them.
// That lets a pixel use what its two neighbours in the square have fetched, and fetching is what costs the most.

// -1 for the left or the lower pixel, and 1 for the other.
vec2 SideOfSquare() {
    return vec2(ivec2(gl_FragCoord.xy) & 1) * 2.0 - 1.0;
}
