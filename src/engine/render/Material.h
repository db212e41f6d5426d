#pragma once

#include "base/math/Color.h"
#include "engine/resources/Asset.h"

namespace pw {

class Texture;

enum class Blend { OPAQUE, ALPHA, ADDITIVE };

/// How a surface answers to light. Its colour and its emission are both multiplied by the vertex colour.
struct Material : Asset {
    static void Describe(Fields<Material>& fields);

    Color color;
    std::shared_ptr<Texture> texture;
    float roughness = 1;
    float metal = 0;
    Vec3 emission{0}; // linear
    /// Shows its colour as it is, in any light.
    bool unlit = false;
    /// Follows the lighting's `lamps`: a blended surface with its alpha, and an opaque one with its emission.
    bool nightly = false;
    Blend blend = Blend::OPAQUE;
    bool doubleSided = false;
    /// How much of the fog reaches it.
    float fog = 1;
};

} // namespace pw
