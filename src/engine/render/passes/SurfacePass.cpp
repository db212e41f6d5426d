/*
 * Turns placed meshes into draws, each with the shader features it needs, and draws the opaque
 * ones in batches. One of the two Prepare calls comes first and replaces both lists, the eye and
 * the strength of the lamps. DrawOpaque then handles its own list, while the blended draws are
 * handed out through BlendedDraws and come back to Draw as batches.
 */
#include "engine/render/passes/SurfacePass.h"

#include "engine/render/lighting/RenderSettings.h"
#include "engine/render/passes/SceneUniforms.h"

namespace pw {
namespace {

// An unlit material drops all lighting features. Gloss is dropped for a dull one: a roughness of
// 0.97 leaves 0.03, under the limit, unless there is some metal.
Features FeaturesOf(const Material& material, Features lighting) {
    constexpr float FAINTEST_GLOSS = 0.05f;
    const bool isGlossy = 1 - material.roughness > FAINTEST_GLOSS || material.metal > 0;
    return With(Feature::TEXTURED, material.texture != nullptr) |
           With(Feature::BLENDED, material.blend != Blend::OPAQUE) |
           (material.unlit ? 0 : lighting & ~With(Feature::GLOSSY, !isGlossy));
}

} // namespace

SurfacePass::SurfacePass(GraphicsDevice& device, MeshDrawer& meshes) : m_device(device), m_meshes(meshes) {
    // A new sampler already repeats and magnifies linearly, so only the filter for shrinking needs
    // setting.
    glSamplerParameteri(m_repeating, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
}

// The draws point into queue.meshes and at its materials, so the queue must stay unchanged until
// they are drawn.
void SurfacePass::Prepare(const View& view, const SceneUniforms& scene, const RenderQueue& queue) {
    const Features shadows =
        With(Feature::SHADOWED) | With(Feature::FINE_SHADOWS, m_device.GetQuality().hasFineShadows);
    m_eye = view.eye;
    m_lamps = RenderSettings::Get().lamps;
    m_opaque.clear();
    m_blended.clear();
    for (const RenderQueue::Placed& placed : queue.meshes) {
        // The scene's lights are stored relative to the eye, so the box is moved there too.
        const unsigned lights = scene.LightsReaching({placed.bounds.min - m_eye, placed.bounds.max - m_eye});
        const bool isShadowed = placed.receivesShadows && view.MayLieInShadow(placed.bounds);
        const bool showsGloss = view.ShareOfHeight(placed.bounds) >= m_device.GetQuality().smallestGloss;
        AddParts(placed, view,
                 (isShadowed ? shadows : 0) | With(Feature::GLOSSY, showsGloss) |
                     With(Feature::LOCAL_LIGHTS, lights != 0),
                 lights);
    }
}

void SurfacePass::Prepare(std::span<const MeshDraw> draws, Vec3 eye) {
    m_eye = eye;
    m_lamps = RenderSettings::Get().lamps;
    m_opaque.clear();
    m_blended.clear();
    for (const MeshDraw& draw : draws) {
        (draw.material->blend == Blend::OPAQUE ? m_opaque : m_blended).push_back(draw);
    }
}

void SurfacePass::AddParts(const RenderQueue::Placed& placed, const View& view, Features lighting, unsigned lights) {
    const float distance = glm::distance(view.eye, placed.bounds.Center());
    for (const Mesh::Part& part : placed.mesh->parts) {
        const Material* material = placed.materials[part.slot].get();
        const bool isBlended = material && material->blend != Blend::OPAQUE;
        // A blended nightly part would have an alpha of 0 with the lamps off, so it is left out.
        // An opaque one stays, as it still hides what is behind it.
        if (material && !(isBlended && material->nightly && m_lamps <= 0)) {
            const Features features = FeaturesOf(*material, lighting) | With(Feature::SKINNED, !placed.joints.empty());
            (isBlended ? m_blended : m_opaque)
                .push_back({&placed, part.firstIndex, part.indexCount, material, features, distance, lights});
        }
    }
}

void SurfacePass::DrawOpaque() {
    // Has to come before the batching, because Draw takes the features of a batch from its first
    // draw.
    ShareFeatures();
    const std::vector<MeshDrawer::Batch> batches = MeshDrawer::SortIntoBatches(m_opaque);
    m_meshes.Load(batches, m_eye);
    for (const MeshDrawer::Batch batch : batches) {
        Draw(batch);
    }
}

// Copies of one part that differ only in their lighting are drawn as one, each with all that any of them needs. Those
// that needed less are mostly far away, and so small, and a draw costs more than their few richer pixels do.
void SurfacePass::ShareFeatures() {
    // Brings the copies of a part together, so that each run of equal keys can be found in one
    // pass.
    std::ranges::sort(m_opaque, {}, &MeshDraw::PartKey);
    for (auto first = m_opaque.begin(); first != m_opaque.end();) {
        const auto end = std::find_if(first, m_opaque.end(),
                                      [&](const MeshDraw& draw) { return draw.PartKey() != first->PartKey(); });
        Features all = 0;
        std::for_each(first, end, [&](const MeshDraw& draw) { all |= draw.features; });
        // The exchange hands over the start of this run and moves the loop on to the next. Copies
        // with SHADOWED and with GLOSSY both end up with the two.
        std::for_each(std::exchange(first, end), end, [=](MeshDraw& draw) { draw.features = all; });
    }
}

void SurfacePass::Draw(MeshDrawer::Batch batch) {
    Program& program = m_device.Use(*m_shader, batch[0].features);
    SetMaterial(program, *batch[0].material);
    if (batch[0].features & With(Feature::LOCAL_LIGHTS)) {
        SetLights(program, batch);
    }
    m_meshes.Draw(batch, m_eye);
}

// A pixel works through only the lights that reach some copy in its batch. A lamp reaches a few things near it, and
// a pixel spends more on a light than on anything else.
void SurfacePass::SetLights(Program& program, MeshDrawer::Batch batch) {
    // A copy that got LOCAL_LIGHTS only through ShareFeatures has no bits set and adds nothing
    // here.
    unsigned reaching = 0;
    for (const MeshDraw& draw : batch) {
        reaching |= draw.lights;
    }
    // Packs the indices to the front: if lights 1 and 3 reach, the order is (1, 3, 0, 0) and the
    // count 2. The four components are enough only while MAX_LIGHTS is at most 4.
    glm::ivec4 order(0);
    int count = 0;
    for (int index = 0; index < static_cast<int>(SceneUniforms::MAX_LIGHTS); ++index) {
        if (reaching & (1u << index)) {
            order[count++] = index;
        }
    }
    program.Set("lightOrder", order);
    program.Set("lightCount", count);
}

void SurfacePass::SetMaterial(Program& program, const Material& material) {
    const float lamps = material.nightly ? m_lamps : 1;
    const Vec4 color = material.color.ToLinear();
    // Lamps dim the emission of an opaque nightly material, but a blended one keeps its emission
    // and fades through its alpha.
    const Vec3 emission = material.emission * (material.blend == Blend::OPAQUE ? lamps : 1);
    program.Set("albedo", Vec4(material.unlit ? Vec3(0) : Vec3(color), color.a * lamps));
    // An unlit material shows its colour as emission, over a black albedo, so that no light
    // changes it.
    program.Set("emission", Vec4(material.unlit ? emission + Vec3(color) : emission, material.doubleSided));
    program.Set("finish",
                Vec4(1 - material.roughness, material.metal, material.fog, material.blend != Blend::ADDITIVE));
    SetCapability(GL_CULL_FACE, !material.doubleSided);
    if (material.texture) {
        m_device.Bind(SURFACE_UNIT, *material.texture);
        // A bound sampler overrides the texture's own filter and wrapping.
        glBindSampler(SURFACE_UNIT, m_repeating);
    }
}

} // namespace pw
