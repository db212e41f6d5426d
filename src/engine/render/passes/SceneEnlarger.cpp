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

/// Exact for every product of two bytes.
constexpr std::uint32_t DivideBy255(std::uint32_t value) {
    return (value + 128 + ((value + 128) >> 8)) >> 8;
}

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
    const auto area = [](glm::ivec2 of) { return static_cast<std::size_t>(of.x) * static_cast<std::size_t>(of.y); };
    if (scene.pixels.size() < area(scene.size) || layer.pixels.size() < area(size) || picture.size() < area(size)) {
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
    m_threads.ForEachBand(size.y, [&](int first, int end) { EnlargeRows(first, end, scene, layer, order, picture); });
}

// Each row of the scene is widened to the picture's width, each pixel as four channels of 16 bits in the picture's
// order, and each row of the picture is then a blend of two widened rows, which the compiler does many channels at a
// time. Going down the picture, the rows of the scene only go down too, so a band keeps the last two that it widened:
// each is widened once, and they stay in the nearest cache.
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
        const std::uint32_t* over = &layer.pixels[static_cast<std::size_t>(fromBottom) * width];
        for (int x = 0; x < width; ++x) {
            const std::uint32_t interface = over[x];
            const std::uint32_t coverage = interface >> 24;
            if (coverage == 0) {
                continue;
            }
            std::uint8_t* pixel = into + static_cast<std::ptrdiff_t>(x) * 4;
            for (std::size_t channel = 0; channel < 3; ++channel) {
                const std::uint32_t own = (interface >> shifts[channel]) & 0xff;
                const std::uint32_t beneath = DivideBy255(pixel[channel] * (255 - coverage));
                pixel[channel] = static_cast<std::uint8_t>(std::min<std::uint32_t>(own + beneath, 255));
            }
        }
    }
}

} // namespace pw
