#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "base/WorkerThreads.h"
#include "base/math/Math.h"
#include "engine/render/DrawList2D.h"

namespace pw {

/// How many pixels a picture of this size has.
inline std::size_t PixelsIn(glm::ivec2 size) {
    return static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
}

/// Pixels that are written before they are read. None is set when they are made, so a page of them that nothing
/// writes takes no memory, as in the rows of the interface's layer that it leaves out.
class PixelBuffer {
public:
    /// Keeps the pixels while the count stays the same.
    void Resize(std::size_t count) {
        if (count != m_count) {
            m_pixels = std::make_unique_for_overwrite<std::uint32_t[]>(count);
            m_count = count;
        }
    }
    std::uint32_t* Data() { return m_pixels.get(); }
    std::span<std::uint32_t> Span() { return {m_pixels.get(), m_count}; }

private:
    std::unique_ptr<std::uint32_t[]> m_pixels;
    std::size_t m_count = 0;
};

/// Enlarges a 3D scene drawn smaller than the display, and lays the interface's layer over it, in the game's own
/// code. A software renderer pays for each texel that it reads on each pixel of the display, which in a large window
/// cost more than the whole scene; here the sums are a few for each byte, shared out over a handful of threads.
class SceneEnlarger {
public:
    /// Pixels of a byte for each of red, green, blue and alpha, in rows from the bottom up, as the driver reads them.
    struct Pixels {
        glm::ivec2 size{0};
        std::span<const std::uint32_t> pixels;
    };
    /// The order of a picture's bytes in each of its pixels.
    enum class Order { RGBA, BGRA };

    explicit SceneEnlarger(int threads);

    /// Fills the picture, which has the layer's size, in rows from the top down. Each pixel is a blend of the four
    /// nearest of the scene, eased half way towards the nearest, which keeps edges crisper than a straight blend does.
    /// In the given rows of the layer (from the bottom), the layer goes over it: the interface, with its coverage in
    /// alpha and its colours already multiplied by it. Elsewhere the layer is not read.
    void Enlarge(Pixels scene, Pixels layer, std::span<const DrawList2D::Rows> layerRows, Order order,
                 std::span<std::uint32_t> picture);

private:
    /// Where a pixel of the picture falls between two of the scene's, along one direction, with the share of the
    /// second out of 256.
    struct Tap {
        int first = 0;
        int second = 0;
        std::uint32_t share = 0;
    };
    static std::vector<Tap> Taps(int from, int to);
    static void LayOver(const std::uint32_t* over, int width, Order order, std::uint8_t* into);
    void EnlargeRows(int first, int end, Pixels scene, Pixels layer, Order order, std::span<std::uint32_t> picture);

    WorkerThreads m_threads;
    std::vector<Tap> m_columns;
    std::vector<Tap> m_rows;
    glm::ivec2 m_tapsFrom{0};
    glm::ivec2 m_tapsTo{0};
    std::vector<bool> m_isLayered;
};

} // namespace pw
