#include "engine/render/passes/SceneEnlarger.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace pw {
namespace {

/// A whole share, where the first of two pixels counts for nothing.
constexpr std::uint32_t WHOLE = 256;

/// A widened channel keeps 10 bits of its 16, rounded, and the rows are blended in shares of 64, so that their sum
/// stays within 16 bits: the compiler then blends eight channels at once with the commonest instructions. Between two
/// pixels of the scene, a step of a 64th is a fraction of a pixel of the window that the scene is enlarged into, and
/// moves the colour by at most a 128th of the difference between them.
constexpr int WIDENED_SHIFT = 6;
constexpr std::uint64_t WIDENED_ROUNDING = 0x0020002000200020;
constexpr std::uint64_t WIDENED_MASK = 0x03ff03ff03ff03ff;
constexpr std::uint32_t ROW_STEP = 4;

constexpr std::size_t LANES = 8;
using Lanes = std::uint16_t __attribute__((vector_size(LANES * sizeof(std::uint16_t))));
using Bytes = std::uint8_t __attribute__((vector_size(LANES)));

/// Enough pieces of rows for each thread that none waits long for the last of the others, and few enough that the two
/// rows of the scene that each piece widens first, and another piece widens too, cost little.
constexpr int PIECES_EACH_THREAD = 4;

} // namespace

SceneEnlarger::SceneEnlarger(int threads) : m_threads(threads) {}

std::vector<SceneEnlarger::Tap> SceneEnlarger::Taps(int from, int to) {
    std::vector<Tap> taps(static_cast<std::size_t>(to));
    const double ratio = static_cast<double>(from) / to;
    for (int i = 0; i < to; ++i) {
        const double place = (i + 0.5) * ratio - 0.5;
        const double corner = std::floor(place);
        const double along = place - corner;
        const double eased = 0.5 * along + 0.5 * along * along * (3 - 2 * along);
        const int first = static_cast<int>(corner);
        taps[static_cast<std::size_t>(i)] = {std::clamp(first, 0, from - 1), std::clamp(first + 1, 0, from - 1),
                                             static_cast<std::uint32_t>(std::lround(eased * WHOLE))};
    }
    return taps;
}

void SceneEnlarger::Enlarge(Pixels scene, Pixels layer, std::span<const DrawList2D::Rows> layerRows, Order order,
                            std::span<std::uint32_t> picture) {
    const glm::ivec2 size = layer.size;
    if (size.x <= 0 || size.y <= 0 || scene.size.x <= 0 || scene.size.y <= 0) {
        return;
    }
    if (scene.pixels.size() < PixelsIn(scene.size) || layer.pixels.size() < PixelsIn(size) ||
        picture.size() < PixelsIn(size)) {
        throw std::invalid_argument("the pixels are fewer than their sizes need");
    }
    if (scene.size != m_tapsFrom || size != m_tapsTo) {
        m_columns = Taps(scene.size.x, size.x);
        m_rows = Taps(scene.size.y, size.y);
        m_tapsFrom = scene.size;
        m_tapsTo = size;
    }
    m_isLayered.assign(static_cast<std::size_t>(size.y), false);
    for (const DrawList2D::Rows& rows : layerRows) {
        for (int row = std::max(rows.first, 0); row < std::min(rows.end, size.y); ++row) {
            m_isLayered[static_cast<std::size_t>(row)] = true;
        }
    }
    // The interface covers some rows far more than others, and a thread may start late, so the rows go out in small
    // pieces to whichever thread is free.
    const int rowsEachPiece = (size.y - 1) / (m_threads.Bands() * PIECES_EACH_THREAD) + 1;
    m_threads.ForEachPiece(size.y, rowsEachPiece,
                           [&](int first, int end) { EnlargeRows(first, end, scene, layer, order, picture); });
}

// Each row of the scene is widened to the picture's width, each pixel as four channels of 16 bits in the picture's
// order, and each row of the picture is then a blend of two widened rows, which the compiler does many channels at a
// time. Going down the picture, the rows of the scene only go down too, so a band keeps the last two that it widened:
// each is widened once, and they stay in the nearest cache.
// Two pixels at a time, each channel in 16 bits: the picture's own is kept by what the interface leaves uncovered,
// rounded so that each product of two bytes comes out as it would exactly, and the interface's added to it. Its alpha
// stays the picture's, and a pixel that the interface does not cover at all is left as it is, whatever the layer's
// colours there.
void SceneEnlarger::LayOver(const std::uint32_t* over, int width, Order order, std::uint8_t* into) {
    constexpr Lanes COLOURS{0xffff, 0xffff, 0xffff, 0, 0xffff, 0xffff, 0xffff, 0};
    const auto blend = [&](const Bytes& interface, const Bytes& beneath) {
        Lanes own = __builtin_convertvector(interface, Lanes);
        if (order == Order::BGRA) {
            own = __builtin_shufflevector(own, own, 2, 1, 0, 3, 6, 5, 4, 7);
        }
        const Lanes coverage = __builtin_shufflevector(own, own, 3, 3, 3, 3, 7, 7, 7, 7);
        own &= COLOURS & reinterpret_cast<Lanes>(coverage != 0);
        const Lanes kept = __builtin_convertvector(beneath, Lanes) * (255 - (coverage & COLOURS)) + 128;
        const Lanes sum = own + ((kept + (kept >> 8)) >> 8);
        return __builtin_convertvector(sum | (reinterpret_cast<Lanes>(sum > 255) & 255), Bytes);
    };
    int x = 0;
    for (; x + 2 <= width; x += 2) {
        std::uint64_t two = 0;
        std::memcpy(&two, over + x, sizeof(two));
        if (two == 0) {
            continue;
        }
        Bytes interface;
        Bytes beneath;
        std::memcpy(&interface, &two, sizeof(Bytes));
        std::memcpy(&beneath, into + static_cast<std::ptrdiff_t>(x) * 4, sizeof(Bytes));
        const Bytes mixed = blend(interface, beneath);
        std::memcpy(into + static_cast<std::ptrdiff_t>(x) * 4, &mixed, sizeof(Bytes));
    }
    if (x < width && over[x] != 0) {
        // The last pixel of an odd row, beside a clear one.
        Bytes interface{};
        Bytes beneath{};
        std::memcpy(&interface, over + x, 4);
        std::memcpy(&beneath, into + static_cast<std::ptrdiff_t>(x) * 4, 4);
        const Bytes mixed = blend(interface, beneath);
        std::memcpy(into + static_cast<std::ptrdiff_t>(x) * 4, &mixed, 4);
    }
}

void SceneEnlarger::EnlargeRows(int first, int end, Pixels scene, Pixels layer, Order order,
                                std::span<std::uint32_t> picture) {
    const int width = layer.size.x;
    const int height = layer.size.y;
    const auto channels = static_cast<std::size_t>(width) * 4;
    const std::array<int, 4> shifts = order == Order::BGRA ? std::array{16, 8, 0, 24} : std::array{0, 8, 16, 24};
    thread_local std::vector<std::uint64_t> spread;
    thread_local std::array<std::vector<std::uint64_t>, 2> widened;
    std::array<int, 2> widenedRows{-1, -1};
    spread.resize(static_cast<std::size_t>(scene.size.x));
    for (std::vector<std::uint64_t>& row : widened) {
        row.resize(static_cast<std::size_t>(width));
    }
    const auto widen = [&](int row, std::vector<std::uint64_t>& into) {
        const std::uint32_t* source =
            &scene.pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(scene.size.x)];
        for (std::size_t x = 0; x < spread.size(); ++x) {
            std::uint64_t channels16 = 0;
            for (std::size_t channel = 0; channel < 4; ++channel) {
                channels16 |= std::uint64_t{(source[x] >> shifts[channel]) & 0xff} << (16 * channel);
            }
            spread[x] = channels16;
        }
        // Each channel's blend, rounded, stays below 2^16, so the four never reach into each other.
        std::uint64_t* pixel = into.data();
        for (const Tap& tap : m_columns) {
            const std::uint64_t blend = spread[static_cast<std::size_t>(tap.first)] * (WHOLE - tap.share) +
                                        spread[static_cast<std::size_t>(tap.second)] * tap.share;
            *pixel++ = ((blend + WIDENED_ROUNDING) >> WIDENED_SHIFT) & WIDENED_MASK;
        }
    };
    // The row widened, in the slot that does not hold the other row that the same row of the picture needs.
    const auto widenedRow = [&](int row, int other) {
        const auto kept = std::ranges::find(widenedRows, row);
        std::size_t slot = static_cast<std::size_t>(kept - widenedRows.begin());
        if (kept == widenedRows.end()) {
            slot = widenedRows[0] == other ? 1 : 0;
            widen(row, widened[slot]);
            widenedRows[slot] = row;
        }
        return reinterpret_cast<const std::uint16_t*>(widened[slot].data());
    };
    for (int row = first; row < end; ++row) {
        // Rows of the picture from the top, of the scene and the layer from the bottom.
        const int fromBottom = height - 1 - row;
        const Tap& tap = m_rows[static_cast<std::size_t>(fromBottom)];
        const std::uint16_t* below = widenedRow(tap.first, tap.second);
        const std::uint16_t* above = widenedRow(tap.second, tap.first);
        auto* into = reinterpret_cast<std::uint8_t*>(&picture[static_cast<std::size_t>(row) * width]);
        const std::uint16_t aboveShare = (tap.share + ROW_STEP / 2) / ROW_STEP;
        const auto belowShare = static_cast<std::uint16_t>(WHOLE / ROW_STEP - aboveShare);
        std::size_t i = 0;
        for (; i + LANES <= channels; i += LANES) {
            Lanes lower;
            Lanes upper;
            std::memcpy(&lower, below + i, sizeof(Lanes));
            std::memcpy(&upper, above + i, sizeof(Lanes));
            const Lanes mixed = (lower * belowShare + upper * aboveShare + 128) >> 8;
            const auto bytes = __builtin_convertvector(mixed, Bytes);
            std::memcpy(into + i, &bytes, sizeof(Bytes));
        }
        for (; i < channels; ++i) {
            into[i] = static_cast<std::uint8_t>(
                static_cast<std::uint16_t>(below[i] * belowShare + above[i] * aboveShare + 128) >> 8);
        }
        if (!m_isLayered[static_cast<std::size_t>(fromBottom)]) {
            continue;
        }
        LayOver(&layer.pixels[static_cast<std::size_t>(fromBottom) * width], width, order, into);
    }
}

} // namespace pw
