#pragma once

#include "engine/render/Shader.h"

#include <map>

namespace pw {

/// A shader that a finished picture is copied through, with values for its float uniforms.
struct EffectMaterial {
    std::shared_ptr<Shader> shader;
    std::map<std::string, float> floats;
};

/// An enabled component with this interface changes the picture of the camera on its object.
class IImageEffect {
public:
    virtual ~IImageEffect() = default;

    /// Asked each time the camera has drawn. None leaves the picture as it is.
    virtual const EffectMaterial* OnRenderImage() = 0;
};

} // namespace pw
