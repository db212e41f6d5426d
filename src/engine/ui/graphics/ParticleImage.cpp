/*
 * Draws the particles of a system as quads in a UI mesh, with the texture of the system's sprite.
 * OnCreate finds the system and hides it from the cameras, so that it is not drawn twice.
 * Particles move without any field changing, so the mesh counts as stale at each request and is
 * built anew.
 */
#include "engine/ui/graphics/ParticleImage.h"

#include "engine/fields/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/render/renderers/ParticleSystem.h"

namespace pw {

PW_REGISTER(ParticleImage);

void ParticleImage::OnCreate() {
    m_system = GetComponent<ParticleSystem>();
    m_system->HideFromCameras();
}

const Texture* ParticleImage::GetTexture() const {
    return m_system && m_system->GetSprite() ? m_system->GetSprite()->GetTexture().get() : nullptr;
}

void ParticleImage::BuildMesh(const Rect& /*area*/, UiMesh& mesh) {
    if (!m_system) {
        return;
    }
    constexpr Rect UV = Sprite::UV;
    for (const ParticleSystem::Particle& particle : m_system->Particles()) {
        const auto [right, up, color] = m_system->LookOf(particle);
        const Vec2 centre(particle.position);
        // The two vectors reach from the centre to the sides, so (5, 0) and (0, 5) make a quad of
        // 10 by 10. They need not follow the axes, hence a polygon and not AddQuad.
        mesh.AddPolygon(std::to_array<UiMesh::Vertex>({
            {centre - right - up, UV.min, color},
            {centre + right - up, {UV.max.x, UV.min.y}, color},
            {centre + right + up, UV.max, color},
            {centre - right + up, {UV.min.x, UV.max.y}, color},
        }));
    }
}

} // namespace pw
