#pragma once

#include "engine/render/Texture.h"

namespace pw {

/// Lays pictures of one size out in rows. With 0 columns, the sheet comes out a little wider than high.
std::shared_ptr<Texture> MakeContactSheet(std::span<const std::shared_ptr<Texture>> pictures, int columns);

} // namespace pw
