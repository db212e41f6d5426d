// Brings a mesh's vertex into the scene, by its instance's matrix or by its joints. Matrices come as three rows.

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;
layout(location = 9) in vec4 tint;

#ifdef SKINNED
layout(location = 4) in vec4 joints;
layout(location = 5) in vec4 weights;

layout(std140) uniform Skin {
    mat3x4 jointRows[128];
};

mat3x4 Placement() {
    ivec4 joint = ivec4(joints);
    return jointRows[joint.x] * weights.x + jointRows[joint.y] * weights.y + jointRows[joint.z] * weights.z +
           jointRows[joint.w] * weights.w;
}
#else
layout(location = 6) in mat3x4 instanceRows;

mat3x4 Placement() {
    return instanceRows;
}
#endif

vec3 PlacedNormal(mat3x4 rows) {
    vec3 scaleSquared = rows[0].xyz * rows[0].xyz + rows[1].xyz * rows[1].xyz + rows[2].xyz * rows[2].xyz;
    vec3 turned = vec4(normal / max(scaleSquared, 1e-12), 0) * rows;
    return turned * inversesqrt(max(dot(turned, turned), 1e-20));
}
