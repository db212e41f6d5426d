#pragma once

#include "base/math/Math.h"
#include "engine/render/gl/GlObject.h"

namespace pw {

/// A picture to draw into. With one sample for each pixel, its colours can be read as a texture.
class RenderTarget {
public:
    enum class Depth { NONE, WITH_STENCIL };

    /// Throws when the graphics driver cannot make one of this size.
    RenderTarget(glm::ivec2 size, Depth depth, int samples = 1);

    glm::ivec2 Size() const { return m_size; }
    GLuint Framebuffer() const { return m_framebuffer; }
    GLuint Colors() const { return m_texture; }

    /// Copies the colours, averaging any samples. The other framebuffer is left bound for drawing.
    void CopyTo(GLuint framebuffer, glm::ivec2 origin = {}) const;

private:
    glm::ivec2 m_size;
    GlFramebuffer m_framebuffer;
    GlTexture m_texture;
    GlRenderbuffer m_samples;
    GlRenderbuffer m_depth;
};

} // namespace pw
