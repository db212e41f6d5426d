#pragma once

#include "engine/render/gl/GlObject.h"

#include <cstdint>
#include <optional>

namespace pw {

class Texture;

/// The graphics driver's copy of a texture. Colours are premultiplied, so that filtering leaves no dark fringes.
class GpuTexture {
public:
    /// Takes a new copy first when the texture has changed.
    void Bind(TextureUnit unit, const Texture& texture, bool blendsMipLevels);
    /// Counts a frame. True for a large texture that has gone unused, such as the splash screen's.
    bool HasOutstayed() { return m_isLarge && ++m_idleFrames > 2; }

private:
    GlTexture m_name;
    std::optional<std::uint32_t> m_revision;
    bool m_isLarge = false;
    int m_idleFrames = 0;
};

} // namespace pw
