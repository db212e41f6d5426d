#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace pw {

class ParticleSystem;

/// Draws the ParticleSystem beside it on the canvas, and not in the world. The system must be `local`; its lengths are
/// then canvas units.
class ParticleImage : public Graphic {
public:
    const Texture* GetTexture() const override;

private:
    void OnCreate() override;
    void BuildMesh(const Rect& area, UiMesh& mesh) override;
    bool IsMeshStale() const override { return true; }

    Ref<ParticleSystem> m_system;
};

} // namespace pw
