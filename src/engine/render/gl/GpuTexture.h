#pragma once

#include "base/math/Math.h"
#include "engine/render/gl/GlObject.h"

#include <cstdint>
#include <optional>

namespace pw {

class Texture;

/// The graphics driver's copy of a texture. Colours are premultiplied, so that filtering leaves no dark fringes. On a
/// screen smaller than the one that the pictures are made for, their finest levels are left out.
class GpuTexture {
public:
    /// How many of the finest levels of a picture of the given size a screen of this size never shows.
    static int LevelsTooFineFor(Vec2 screen, glm::ivec2 size);

    /// Takes a new copy first when the texture has changed.
    void Bind(TextureUnit unit, const Texture& texture, bool blendsMipLevels);
    /// Counts a frame. True for a large texture that has gone unused, such as the splash screen's.
    bool HasOutstayed() { return m_isLarge && ++m_idleFrames > 2; }

private:
    GlTexture m_name;
    std::optional<std::uint32_t> m_revision;
    int m_skippedLevels = 0;
    bool m_isLarge = false;
    int m_idleFrames = 0;
};

} // namespace pw
