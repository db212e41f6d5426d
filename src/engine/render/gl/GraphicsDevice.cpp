/*
 * Keeps programs, meshes and textures on the graphics card, made on first use, and issues the draw
 * calls. BeginFrame drops the copies whose owners are gone and restarts the counters that the
 * draws add to.
 */
#include "engine/render/gl/GraphicsDevice.h"

#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace pw {

void GraphicsDevice::BeginFrame() {
    m_statistics = {};
    // Reset along with the statistics, as the flush test takes the difference of the two.
    m_flushedTriangles = 0;
    m_programs.Sweep();
    m_meshes.Sweep();
    // The predicate also counts idle frames, so this must run once a frame. A large texture goes
    // at the third sweep in a row without a Bind.
    m_textures.Sweep(&GpuTexture::HasOutstayed);
}

Program& GraphicsDevice::Use(const Shader& shader, Features features) {
    Program& program = m_programs.Of(shader).try_emplace(features, shader, features).first->second;
    program.Use();
    return program;
}

void GraphicsDevice::Bind(const Mesh& mesh) {
    // The second argument builds the copy on first use and is ignored afterwards, so later changes
    // to the mesh are not uploaded.
    m_meshes.Of(mesh, mesh).Bind();
}

void GraphicsDevice::Bind(TextureUnit unit, const Texture& texture) {
    m_textures.Of(texture).Bind(unit, texture, m_quality.blendsMipLevels);
}

void GraphicsDevice::DrawIndexed(std::uint32_t firstIndex, std::uint32_t indexCount, int instances,
                                 std::size_t indexSize) {
    const GLenum type = indexSize == sizeof(std::uint16_t) ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), type, BufferOffset(firstIndex * indexSize),
                            instances);
    ++m_statistics.drawCalls;
    m_statistics.triangles += static_cast<int>(indexCount / 3) * instances;
    // With a limit of 6000, draws of 2500 triangles flush at the third, and counting goes on from
    // 7500.
    if (m_quality.trianglesPerFlush && m_statistics.triangles - m_flushedTriangles >= m_quality.trianglesPerFlush) {
        m_flushedTriangles = m_statistics.triangles;
        glFlush();
    }
}

void GraphicsDevice::DrawScreenTriangle() {
    glBindVertexArray(m_noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++m_statistics.drawCalls;
    ++m_statistics.triangles;
}

} // namespace pw
