#pragma once

#include "engine/render/gl/GlObject.h"

namespace pw {

/// The depths that the sun sees. Shaders compare with them, and get a filtered answer.
class ShadowMap {
public:
    explicit ShadowMap(int size);

    int Size() const { return m_size; }
    /// Empties it, and makes it what is drawn into.
    void BeginDrawing() const;
    void BindForReading() const { BindTexture(SHADOW_UNIT, m_depths); }

private:
    int m_size;
    GlFramebuffer m_framebuffer;
    GlTexture m_depths;
};

} // namespace pw
