#pragma once

#include <chrono>
#include <optional>

namespace pw {

/// How much is spent on a picture. The defaults suit a graphics card.
struct Quality {
    static constexpr Quality WithoutACard() {
        return {.samples = 1,
                .shadowMapSize = 1024,
                .hasFineShadows = false,
                .blendsMipLevels = false,
                .smallestGloss = 0.06f,
                .detailDistance = 0.75f,
                .trianglesPerFlush = 6000,
                .fewestSceneRows = 540,
                .sceneBudget = std::chrono::milliseconds(11)};
    }
    /// What the renderer of the current context can do 60 times a second.
    static Quality ForThisRenderer();
    /// The side of the shadow map for a 3D scene drawn at the given share of the display's width and height. A
    /// smaller scene keeps as many of the map's texels to each of its pixels as the whole one does, so the shadows'
    /// edges are as soft in the picture, and it costs the renderer less.
    int ShadowMapSizeAt(float sceneScale) const;

    /// For each pixel. With only one, edges are smoothed afterwards.
    int samples = 4;
    int shadowMapSize = 2048;
    bool hasFineShadows = true;
    bool blendsMipLevels = true;
    /// A mesh that spans less of the picture's height than this is drawn matt.
    float smallestGloss = 0;
    /// Scales the distances at which a mesh gives way to a coarser level of its own. Where it is hidden stays.
    float detailDistance = 1;
    /// A software renderer fills no pixel until it is flushed, and then does so beside the thread that feeds it.
    std::optional<int> trianglesPerFlush;
    /// The most of the display's resolution, in each direction, that the 3D scene is drawn at. The interface is always
    /// drawn whole, and the scene is enlarged beneath it.
    float largestSceneScale = 1;
    /// In a window, the scene is drawn smaller while the frames take longer than the budget, down to this many rows,
    /// or the display's own where it has fewer. With none, it keeps to the largest scale.
    std::optional<int> fewestSceneRows;
    /// What the renderer may take for a frame, from its start to its last pixel, before the scene shrinks.
    std::chrono::duration<float, std::milli> sceneBudget{0};
};

} // namespace pw
