// Depth as the sun sees it.

#include "Shaders/Scene"

#ifdef VERTEX
#include "Shaders/Placement"

void main() {
    gl_Position = toShadow * vec4(vec4(position, 1) * Placement(), 1);
}
#endif

#ifdef FRAGMENT
void main() {}
#endif
