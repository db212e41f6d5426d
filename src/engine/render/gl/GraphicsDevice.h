#pragma once

#include "engine/render/FrameStatistics.h"
#include "engine/render/Quality.h"
#include "engine/render/gl/GpuCache.h"
#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/GpuTexture.h"
#include "engine/render/gl/Program.h"

namespace pw {

/// What the passes share: the driver's copies of assets, which are made on first use, and the count of what is drawn.
class GraphicsDevice {
public:
    explicit GraphicsDevice(const Quality& quality) : m_quality(quality) {}

    const Quality& GetQuality() const { return m_quality; }
    const FrameStatistics& Statistics() const { return m_statistics; }
    /// Starts a new count, and lets go of the copies of assets that are gone.
    void BeginFrame();

    Program& Use(const Shader& shader, Features features = 0);
    void Bind(const Mesh& mesh);
    void Bind(TextureUnit unit, const Texture& texture);

    /// From the bound vertex array, with the program in use, whose indices have this many bytes each.
    void DrawIndexed(std::uint32_t firstIndex, std::uint32_t indexCount, int instances = 1,
                     std::size_t indexSize = sizeof(std::uint32_t));
    /// Three vertices without attributes.
    void DrawScreenTriangle();

private:
    Quality m_quality;
    FrameStatistics m_statistics;
    int m_flushedTriangles = 0;
    GpuCache<std::map<Features, Program>> m_programs;
    GpuCache<GpuMesh> m_meshes;
    GpuCache<GpuTexture> m_textures;
    GlVertexArray m_noVertices;
};

} // namespace pw
