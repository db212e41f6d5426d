/*
 * Outlines meshes in two rounds over the same draws, loaded once. The first marks the stencil
 * where the meshes lie, and the second draws them swollen wherever no mark stands. The stencil's
 * lowest bit must be clear beforehand, as nothing here clears it.
 */
#include "engine/render/passes/OutlinePass.h"

#include "engine/render/renderers/Outline.h"

namespace pw {

void OutlinePass::Draw(Vec3 eye, const RenderQueue& queue, float aspect) {
    std::vector<MeshDraw> draws;
    for (const RenderQueue::Placed& placed : queue.meshes) {
        if (placed.outline) {
            MeshDrawer::AddSolidParts(placed, draws);
        }
    }
    if (draws.empty()) {
        return;
    }
    // Each is drawn alone, twice.
    std::vector<MeshDrawer::Batch> batches;
    for (const MeshDraw& draw : draws) {
        batches.emplace_back(&draw, 1);
    }
    m_meshes.Load(batches, eye);
    glEnable(GL_STENCIL_TEST);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glStencilFunc(GL_NOTEQUAL, 1, 1);
    glDisable(GL_CULL_FACE);

    // Without the depth test, hidden parts of a mesh are marked too, so no outline appears over
    // them.
    glDisable(GL_DEPTH_TEST);
    glColorMask(false, false, false, false);
    DrawSwollen(draws, eye, Vec2(0));
    glColorMask(true, true, true, true);
    glEnable(GL_DEPTH_TEST);

    // Dividing x by the aspect keeps the width even: at aspect 2, x gets half of y's step on a
    // picture twice as wide.
    DrawSwollen(draws, eye, Vec2(1 / aspect, 1) * 2.0f * Outline::WIDTH_UNIT);
    glDisable(GL_STENCIL_TEST);
}

void OutlinePass::DrawSwollen(std::span<const MeshDraw> draws, Vec3 eye, Vec2 widthUnit) {
    for (const MeshDraw& draw : draws) {
        const Outline& outline = *draw.placed->outline;
        Program& program = m_device.Use(*m_shader, draw.features);
        program.Set("albedo", outline.GetColor().ToVec4());
        program.Set("finish", Vec4(widthUnit * outline.Width(), 0, 0));
        m_meshes.Draw({&draw, 1}, eye);
    }
}

} // namespace pw
