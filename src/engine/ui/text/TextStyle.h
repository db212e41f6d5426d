#pragma once

#include "base/math/Color.h"
#include "engine/resources/Asset.h"

namespace pw {

/// A look that many texts share. Its lengths other than the size are in ems.
struct TextStyle : Asset {
    static void Describe(Fields<TextStyle>& fields);

    float size = 42;
    Color color;
    float lineSpacing = 1.2f;
    float outline = 0;
    float shadow = 0; // how far a copy of the outline is dropped
    Color outlineColor = Color::BLACK;
};

} // namespace pw
