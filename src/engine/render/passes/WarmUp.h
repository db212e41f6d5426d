#pragma once

#include "engine/render/DrawList2D.h"
#include "engine/render/Quality.h"
#include "engine/render/passes/MeshDrawer.h"
#include "engine/render/renderers/Outline.h"

#include <algorithm>
#include <iterator>

namespace pw {

/// Stand-ins for what a picture can draw with: one for each variant of each shader, in the pass that uses it, and
/// small textures of each kind that a texture can be to the graphics driver. A software renderer prepares a program for
/// each state that it is drawn in at the first draw there, which makes that picture late by a tenth of a second or
/// more; the stand-ins take that cost ahead of time. They are drawn under an empty scissor box, so no pixel changes.
///
/// They are drawn in rounds. Each round goes through all of them in a fixed order, and admits the first that no round
/// has drawn yet, so that a picture can stop between any two.
class WarmUp {
public:
    explicit WarmUp(const Quality& quality);
    WarmUp(const WarmUp&) = delete;
    WarmUp& operator=(const WarmUp&) = delete;

    void BeginRound() {
        m_seen = 0;
        m_hasAdmitted = false;
    }
    /// After a round: true once it has admitted the last stand-in, or found none left.
    bool IsDone() const { return m_next == m_seen || !m_hasAdmitted; }

    /// Those of the list that this picture admits, in order.
    template <class Item>
    std::vector<Item> Admitted(const std::vector<Item>& items) {
        std::vector<Item> admitted;
        std::ranges::copy_if(items, std::back_inserter(admitted), [this](const Item&) { return Admits(); });
        return admitted;
    }
    /// The shapes in the world that this picture admits.
    void AdmitShapes(RenderQueue& queue);
    /// The interface's stand-ins that this picture admits.
    DrawList2D AdmittedOverlay();
    /// For a single stand-in.
    bool Admits();

    /// Eye-relative stand-ins sit at the origin, and all share this eye.
    static constexpr Vec3 EYE{0};

    std::vector<RenderQueue::Placed> casters;
    std::vector<RenderQueue::Placed> outlined;
    /// Opaque and blended, each with the features of one variant.
    std::vector<MeshDraw> surfaces;
    /// No lighting has stars.
    std::vector<Features> skies{0};
    /// Whether the smoothing enlarges a smaller scene: once at the display's size, and once smaller where the quality
    /// lets the scene shrink.
    std::vector<bool> smoothing{false};

private:
    static void AddTriangles(Mesh& mesh, bool isSkinned);
    void AddSurfaces(const Quality& quality);
    void AddShapes();

    Mesh m_plain;
    Mesh m_skinned;
    std::vector<Mat4> m_joints{Mat4(1)};
    std::vector<std::shared_ptr<Material>> m_solid;
    std::vector<std::shared_ptr<Material>> m_clear;
    Outline m_outline;
    std::vector<RenderQueue::Placed> m_placed;
    std::vector<std::shared_ptr<Texture>> m_textures;
    RenderQueue m_shapes;
    DrawList2D m_overlay;

    /// Of the stand-ins, in order: the next to be drawn, and those that this round has gone past.
    int m_next = 0;
    int m_seen = 0;
    bool m_hasAdmitted = false;
};

} // namespace pw
