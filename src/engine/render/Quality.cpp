#include "engine/render/Quality.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include <GLES3/gl3.h>

namespace pw {

int Quality::ShadowMapSizeAt(float sceneScale) const {
    // Whole tiles of the software renderer's, and never so few texels that a car's shadow loses its shape.
    constexpr int STEP = 64;
    constexpr int SMALLEST = 256;
    const float scaled = static_cast<float>(shadowMapSize) * std::clamp(sceneScale, 0.0f, 1.0f);
    return std::min(shadowMapSize, std::max(SMALLEST, static_cast<int>(std::round(scaled / STEP)) * STEP));
}

Quality Quality::ForThisRenderer() {
    constexpr std::array SOFTWARE_RENDERERS{"llvmpipe", "softpipe", "SwiftShader"};
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = text ? text : "";
    const auto isNamed = [=](const char* name) { return renderer.find(name) != renderer.npos; };
    return std::ranges::any_of(SOFTWARE_RENDERERS, isNamed) ? WithoutACard() : Quality();
}

} // namespace pw
