#include "engine/render/Quality.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <GLES3/gl3.h>

namespace pw {

Quality Quality::ForThisRenderer() {
    constexpr std::array SOFTWARE_RENDERERS{"llvmpipe", "softpipe", "SwiftShader"};
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = text ? text : "";
    const auto isNamed = [=](const char* name) { return renderer.find(name) != renderer.npos; };
    return std::ranges::any_of(SOFTWARE_RENDERERS, isNamed) ? WithoutACard() : Quality();
}

} // namespace pw
