/*
 * Sets up a square depth texture with a framebuffer around it, which is first drawn into and then
 * bound for shaders to compare with.
 */
#include "engine/render/gl/ShadowMap.h"

namespace pw {

ShadowMap::ShadowMap(int size) : m_size(size) {
    BindForReading();
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    SetFilter(GL_LINEAR);
    // With this mode the linear filter blends the results of comparisons, not the depths.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_depths, 0);
    // There is no colour attachment, so colours are neither written nor read.
    glDrawBuffers(0, nullptr);
    glReadBuffer(GL_NONE);
}

void ShadowMap::BeginDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glViewport(0, 0, m_size, m_size);
    glClear(GL_DEPTH_BUFFER_BIT);
}

} // namespace pw
