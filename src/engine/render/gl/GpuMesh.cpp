/*
 * Copies a mesh into buffers and records their layout in a vertex array, so that drawing needs
 * just one bind.
 */
#include "engine/render/gl/GpuMesh.h"

#include "engine/render/Mesh.h"

namespace pw {

GpuMesh::GpuMesh(const Mesh& mesh) {
    using Vertex = Mesh::Vertex;
    using Influence = Mesh::Influence;
    // Must come first: the index buffer and the attributes set below are recorded in the vertex
    // array bound at the time.
    Bind();
    Upload(GL_ELEMENT_ARRAY_BUFFER, m_indices, mesh.indices, GL_STATIC_DRAW);
    Upload(GL_ARRAY_BUFFER, m_vertices, mesh.vertices, GL_STATIC_DRAW);
    FeedAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    FeedAttribute(1, 4, GL_INT_2_10_10_10_REV, sizeof(Vertex), offsetof(Vertex, normal));
    FeedAttribute(2, 4, GL_UNSIGNED_SHORT, sizeof(Vertex), offsetof(Vertex, color));
    // Each attribute reads from the array buffer bound when it is fed, so each upload precedes its
    // own.
    if (!mesh.uvs.empty()) {
        Upload(GL_ARRAY_BUFFER, m_uvs, mesh.uvs, GL_STATIC_DRAW);
        FeedAttribute(3, 2, GL_FLOAT, sizeof(Vec2), 0);
    }
    if (!mesh.influences.empty()) {
        Upload(GL_ARRAY_BUFFER, m_influences, mesh.influences, GL_STATIC_DRAW);
        // Joints are indices: 7 must arrive as 7, not as 7/255.
        FeedAttribute(4, 4, GL_UNSIGNED_BYTE, sizeof(Influence), offsetof(Influence, joints), GL_FALSE);
        FeedAttribute(5, 4, GL_FLOAT, sizeof(Influence), offsetof(Influence, weights));
    }
    for (GLuint index = 0; index < INSTANCE_ATTRIBUTES; ++index) {
        // Attributes 6 to 9 advance once per instance instead of per vertex.
        glVertexAttribDivisor(FIRST_INSTANCE_ATTRIBUTE + index, 1);
    }
}

} // namespace pw
