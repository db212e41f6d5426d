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

private:
    GlTexture m_name;
    std::optional<std::uint32_t> m_revision;
};

} // namespace pw
