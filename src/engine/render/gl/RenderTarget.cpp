/*
 * Makes a framebuffer whose colours go either into a texture or, with several samples, into a
 * renderbuffer. In the second case the texture gets no storage, so the colours must be brought out
 * with CopyTo() before they can be read as a texture. The constructor leaves the new framebuffer
 * bound.
 */
#include "engine/render/gl/RenderTarget.h"

#include <stdexcept>

#include <fmt/format.h>

namespace pw {

RenderTarget::RenderTarget(glm::ivec2 size, Depth depth, int samples) : m_size(size) {
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // Zero samples asks for plain storage, which matches the texture that holds the colours in
        // that case.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    if (samples > 1) {
        attach(m_samples, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    } else {
        BindTexture(PICTURE_UNIT, m_texture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
        SetFilter(GL_LINEAR);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture, 0);
    }
    if (depth == Depth::WITH_STENCIL) {
        attach(m_depth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("the graphics driver cannot draw {}x{} pixels", size.x, size.y));
    }
}

void RenderTarget::CopyTo(GLuint framebuffer, glm::ivec2 origin) const {
    // The area keeps its size, so nothing is scaled: 800x600 pixels copied to (10, 20) end at
    // (810, 620).
    const glm::ivec2 end = origin + m_size;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, m_size.x, m_size.y, origin.x, origin.y, end.x, end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace pw
