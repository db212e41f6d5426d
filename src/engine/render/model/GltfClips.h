#pragma once

#include "engine/animation/NodeClip.h"

namespace pw {

class GltfFile;

/// The file's animations, in the game's axes. Morph targets are left out, and splines become straight lines.
std::vector<NodeClip> ReadClips(const GltfFile& file);

} // namespace pw
