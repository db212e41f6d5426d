#pragma once

#include "engine/render/gl/GlObject.h"

namespace pw {

struct Mesh;

/// The graphics driver's copy of a mesh. Its attributes are those of "Shaders/Placement".
class GpuMesh {
public:
    static constexpr GLuint FIRST_INSTANCE_ATTRIBUTE = 6;
    static constexpr GLuint INSTANCE_ATTRIBUTES = 4;

    explicit GpuMesh(const Mesh& mesh);

    void Bind() const { glBindVertexArray(m_layout); }

private:
    GlVertexArray m_layout;
    GlBuffer m_vertices;
    GlBuffer m_uvs;
    GlBuffer m_influences;
    GlBuffer m_indices;
};

} // namespace pw
