#include "engine/render/passes/WarmUp.h"

#include "engine/render/Texture.h"

namespace pw {
namespace {

/// Each variant of the surface shader draws its own triangle, so that no two become one draw.
constexpr int TRIANGLES = 16;

/// A texture's kind, to the driver, is its format and whether each side is a power of two. The pictures have each
/// kind but one, a power of two across and not up; the letters have one texture, of powers of two.
std::vector<std::shared_ptr<Texture>> TexturesOfEachKind() {
    std::vector<std::shared_ptr<Texture>> textures;
    for (const glm::ivec2& size : {glm::ivec2(4, 4), glm::ivec2(4, 3), glm::ivec2(3, 3)}) {
        textures.push_back(std::make_shared<Texture>(size, Texture::Format::RGBA));
    }
    textures.push_back(std::make_shared<Texture>(glm::ivec2(4, 4), Texture::Format::DISTANCE));
    return textures;
}

} // namespace

WarmUp::WarmUp(const Quality& quality)
    : m_solid{std::make_shared<Material>()}, m_clear{std::make_shared<Material>()}, m_textures(TexturesOfEachKind()) {
    AddTriangles(m_plain, false);
    AddTriangles(m_skinned, true);
    m_clear[0]->blend = Blend::ALPHA;
    const RenderQueue::Placed plain{.mesh = &m_plain, .materials = m_solid};
    const RenderQueue::Placed skinned{.mesh = &m_skinned, .joints = m_joints, .materials = m_solid};
    m_placed = {plain, skinned};
    casters = {plain, skinned};
    outlined = {plain};
    outlined[0].outline = &m_outline;
    AddSurfaces(quality);
    AddShapes();
    if (quality.largestSceneScale < 1 || quality.fewestSceneRows) {
        smoothing.push_back(true);
    }
}

void WarmUp::AddTriangles(Mesh& mesh, bool isSkinned) {
    for (int corner = 0; corner < 3 * TRIANGLES; ++corner) {
        mesh.vertices.push_back({.position = Vec3(corner % 3 == 1, corner % 3 == 2, 1), .normal = Axis::FORWARD});
        mesh.indices.push_back(static_cast<Mesh::Index>(corner));
        if (isSkinned) {
            mesh.influences.push_back({glm::u8vec4(0), Vec4(1, 0, 0, 0)});
        }
    }
    mesh.parts.push_back({.firstIndex = 0, .indexCount = 3, .slot = 0});
    mesh.bounds = {Vec3(0), Vec3(1)};
}

void WarmUp::AddSurfaces(const Quality& quality) {
    // A variant is kept once it is made, at the cost of most of a megabyte, so only the lightings that the pictures
    // use are made here; any other is made at its first draw. People are only seen near the lamps of the window and
    // of the street, and what is blended is glass, lamps and glows.
    constexpr Features S = With(Feature::SHADOWED);
    constexpr Features G = With(Feature::GLOSSY);
    constexpr Features L = With(Feature::LOCAL_LIGHTS);
    struct Kind {
        bool isSkinned;
        bool isBlended;
        std::vector<Features> lightings;
    };
    const std::array kinds{Kind{false, false, {0, S, G, G | S, L, L | S, G | L, G | L | S}},
                           Kind{true, false, {G | L, G | L | S}}, Kind{false, true, {0, G, G | L, G | L | S}}};
    const Features shadows = S | With(Feature::FINE_SHADOWS, quality.hasFineShadows);
    std::array<std::uint32_t, 2> nextIndex{};
    for (const Kind& kind : kinds) {
        const Material& material = kind.isBlended ? *m_clear[0] : *m_solid[0];
        const Features fixed = With(Feature::SKINNED, kind.isSkinned) | With(Feature::BLENDED, kind.isBlended);
        for (const Features lighting : kind.lightings) {
            const Features features = fixed | (lighting & S ? shadows : 0) | (lighting & ~S);
            std::uint32_t& first = nextIndex[kind.isSkinned];
            surfaces.push_back({&m_placed[kind.isSkinned], first, 3, &material, features});
            first += 3;
        }
    }
}

void WarmUp::AddShapes() {
    std::vector<const Texture*> textures{nullptr};
    for (const std::shared_ptr<Texture>& texture : m_textures) {
        textures.push_back(texture.get());
    }
    constexpr std::array<std::uint32_t, 3> TRIANGLE{0, 1, 2};
    for (const Texture* texture : textures) {
        // Only pictures show through what stands in front of them.
        const bool isPicture = texture && texture->GetFormat() == Texture::Format::RGBA;
        for (const bool onTop : {false, true}) {
            if (onTop && !isPicture) {
                continue;
            }
            m_shapes.BeginShape({.texture = texture, .onTop = onTop}, 0, 0);
            m_shapes.AddTriangles(TRIANGLE);
            for (int corner = 0; corner < 3; ++corner) {
                m_shapes.shapeVertices.push_back({.position = Vec3(corner == 1, corner == 2, 1)});
            }
        }
        m_overlay.AddTriangles(texture, {Vec2(0), Vec2(0)}, TRIANGLE);
        for (int corner = 0; corner < 3; ++corner) {
            m_overlay.vertices.push_back({.position = Vec2(corner == 1, corner == 2)});
        }
    }
}

bool WarmUp::Admits() {
    const bool isAdmitted = !m_hasAdmitted && m_seen == m_next;
    ++m_seen;
    if (isAdmitted) {
        ++m_next;
        m_hasAdmitted = true;
    }
    return isAdmitted;
}

void WarmUp::AdmitShapes(RenderQueue& queue) {
    queue.shapeVertices = m_shapes.shapeVertices;
    queue.shapeIndices = m_shapes.shapeIndices;
    queue.shapes = Admitted(m_shapes.shapes);
}

DrawList2D WarmUp::AdmittedOverlay() {
    DrawList2D overlay = m_overlay;
    overlay.batches = Admitted(m_overlay.batches);
    return overlay;
}

} // namespace pw
