#pragma once

#include "engine/render/ImageEffect.h"
#include "engine/scene/Component.h"

namespace pw {

/// Inks the edges in the picture of the camera on its object. Files call it "Line".
class line : public Component, public IImageEffect { // NOLINT(readability-identifier-naming)
public:
    static void Describe(Fields<line>& fields);

    /// Made from the shader on first use, and again after the component has been disabled.
    EffectMaterial& GetMaterial();
    const EffectMaterial* OnRenderImage() override;

    std::shared_ptr<Shader> shader;
    float lineWidth = 2;
    float hardness = 0.9f;
    float displacementSpeed = 0.1f;

private:
    void OnDisable() override { m_material.reset(); }

    std::optional<EffectMaterial> m_material;
};

} // namespace pw
