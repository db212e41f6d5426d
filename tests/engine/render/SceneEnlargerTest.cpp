/*
 * Checks the enlarger's pictures against an eased blend worked out independently in double
 * precision, and against exact colours where the answer is known. A shared fixture holds the
 * enlarger, the scene and the layer; a test alters the scene or layer, then calls the fixture's
 * Enlarge, which hands them to the enlarger. The scene and layer run in rows from the bottom while
 * the enlarger writes its picture from the top, so the helper turns the picture over and puts the
 * channels back in one order before anything is compared.
 */
#include "engine/render/passes/SceneEnlarger.h"

#include <cmath>

#include <gmock/gmock.h>

namespace pw {
namespace {

using Order = SceneEnlarger::Order;

// Red sits in the lowest byte and alpha in the highest, so Rgba(200, 17, 255) is 0xffff11c8;
// Channel counts from the same end, 0 for red to 3 for alpha.
constexpr std::uint32_t Rgba(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a = 255) {
    return r | g << 8 | b << 16 | a << 24;
}

std::uint32_t Channel(std::uint32_t pixel, int channel) {
    return (pixel >> (8 * channel)) & 0xff;
}

/// A scene of varied colours, the same on every run.
std::vector<std::uint32_t> Varied(glm::ivec2 size) {
    std::vector<std::uint32_t> pixels;
    for (int i = 0; i < size.x * size.y; ++i) {
        pixels.push_back(Rgba(i * 37 % 256, i * 91 % 256, i * 53 % 256));
    }
    return pixels;
}

/// The eased blend, worked out afresh for one channel of one pixel of the picture, whose rows run from the bottom, and
/// how far the enlarger may be from it: a step, and a 128th of the difference between the pixels blended.
std::pair<float, float> Expected(const std::vector<std::uint32_t>& scene, glm::ivec2 from, glm::ivec2 to,
                                 glm::ivec2 pixel, int channel) {
    // Finds the two source pixels on one axis and the weight of the second. From 7 to 14 pixels,
    // target 1 has its centre at 1.5 * 7 / 14 - 0.5 = 0.25, so it blends source 0 and 1 with f =
    // 0.25, which the easing lowers to about 0.203.
    const auto along = [](int at, int source, int target) {
        const double place = (at + 0.5) * source / target - 0.5;
        const double corner = std::floor(place);
        const double f = place - corner;
        // Beyond the outermost centres both indices clamp to the same edge pixel: target 0 of that
        // example lands at -0.25, whose corners -1 and 0 both become 0, and the weight no longer
        // matters.
        return std::tuple{std::clamp(static_cast<int>(corner), 0, source - 1),
                          std::clamp(static_cast<int>(corner) + 1, 0, source - 1), 0.5 * f + 0.5 * f * f * (3 - 2 * f)};
    };
    const auto [x0, x1, fx] = along(pixel.x, from.x, to.x);
    const auto [y0, y1, fy] = along(pixel.y, from.y, to.y);
    const auto at = [&](int x, int y) { return static_cast<double>(Channel(scene[y * from.x + x], channel)); };
    const double below = at(x0, y0) * (1 - fx) + at(x1, y0) * fx;
    const double above = at(x0, y1) * (1 - fx) + at(x1, y1) * fx;
    // The leeway grows with contrast: pixels of 72 and 200 allow 1 + 128 / 128 = 2 steps, equal
    // ones just 1.
    const auto [least, most] = std::minmax({at(x0, y0), at(x1, y0), at(x0, y1), at(x1, y1)});
    return {static_cast<float>(below * (1 - fy) + above * fy), static_cast<float>(1 + (most - least) / 128)};
}

class Enlarging : public testing::Test {
protected:
    /// The picture in rows from the bottom, as the scene's are, and its bytes in the order red, green, blue, alpha.
    std::vector<std::uint32_t> Enlarge(glm::ivec2 to, const std::vector<DrawList2D::Rows>& layerRows = {},
                                       Order order = Order::RGBA) {
        // Resizing keeps pixels a test has already set and fills the new ones with opaque grey,
        // which would show in the picture if the layer were laid over rows that were not asked
        // for.
        layer.resize(static_cast<std::size_t>(to.x * to.y), Rgba(9, 9, 9, 255));
        std::vector<std::uint32_t> picture(layer.size());
        enlarger.Enlarge({sceneSize, scene}, {to, layer}, layerRows, order, picture);
        std::vector<std::uint32_t> upright;
        // The last row written is the bottom of the picture, so it is taken first.
        for (int row = to.y - 1; row >= 0; --row) {
            for (int x = 0; x < to.x; ++x) {
                const std::uint32_t pixel = picture[static_cast<std::size_t>(row * to.x + x)];
                // In BGRA order the lowest byte holds blue, so channels 0 and 2 change places;
                // green and alpha stay.
                upright.push_back(order == Order::RGBA ? pixel
                                                       : Rgba(Channel(pixel, 2), Channel(pixel, 1), Channel(pixel, 0),
                                                              Channel(pixel, 3)));
            }
        }
        return upright;
    }

    SceneEnlarger enlarger{3};
    glm::ivec2 sceneSize{7, 5};
    std::vector<std::uint32_t> scene = Varied(sceneSize);
    std::vector<std::uint32_t> layer;
};

TEST_F(Enlarging, BlendsTheNearestPixelsEasedTowardsTheNearestInEitherOrderOfBytes) {
    // One enlarger serves sizes that grow and shrink. At 7 by 5 each weight is 0 and the scene's
    // own pixels are expected; 40 by 6 stretches the two axes by very different ratios.
    for (const glm::ivec2& to : {glm::ivec2{23, 17}, glm::ivec2{7, 5}, glm::ivec2{14, 10}, glm::ivec2{40, 6}}) {
        for (const Order order : {Order::RGBA, Order::BGRA}) {
            const std::vector<std::uint32_t> picture = Enlarge(to, {}, order);
            for (int y = 0; y < to.y; ++y) {
                for (int x = 0; x < to.x; ++x) {
                    const std::uint32_t pixel = picture[static_cast<std::size_t>(y * to.x + x)];
                    for (int channel = 0; channel < 3; ++channel) {
                        const auto [expected, leeway] = Expected(scene, sceneSize, to, {x, y}, channel);
                        ASSERT_NEAR(Channel(pixel, channel), expected, leeway)
                            << "channel " << channel << " of " << x << ", " << y << " at " << to.x << "x" << to.y;
                    }
                    ASSERT_EQ(Channel(pixel, 3), 255u);
                }
            }
        }
    }
}

TEST_F(Enlarging, KeepsAPlainColourExactAtAnySize) {
    for (const glm::ivec2& size : {glm::ivec2{1, 1}, glm::ivec2{3, 2}, glm::ivec2{304, 540}}) {
        sceneSize = size;
        scene.assign(static_cast<std::size_t>(size.x * size.y), Rgba(200, 17, 255));
        // For a scene of one pixel these are 1 by 1, 4 by 4 and 1089 by 1936. Equal pixels must
        // blend to themselves, so there is no leeway here for rounding.
        for (const glm::ivec2& to : {size, size * 3 + 1, glm::ivec2{1089, 1936}}) {
            const std::vector<std::uint32_t> picture = Enlarge(to);
            EXPECT_EQ(std::ranges::count(picture, Rgba(200, 17, 255)), static_cast<long>(picture.size()))
                << size.x << "x" << size.y << " to " << to.x << "x" << to.y;
        }
    }
}

// The layer's colours are already multiplied by their coverage.
TEST_F(Enlarging, LaysTheLayerOverOnlyTheRowsThatItCovers) {
    sceneSize = {2, 2};
    scene.assign(4, Rgba(200, 100, 0));
    const glm::ivec2 to{4, 6};
    layer.assign(static_cast<std::size_t>(to.x * to.y), Rgba(255, 255, 255, 255)); // outside the rows: never read
    // The layer must have its full size before this is used, and Enlarge's resize then leaves it
    // untouched because the size is the same.
    const auto rowOf = [&](int row) { return layer.begin() + row * to.x; };
    std::fill_n(rowOf(1), to.x, Rgba(0, 0, 0, 0));
    std::fill_n(rowOf(2), to.x, Rgba(0, 0, 255, 255));
    std::fill_n(rowOf(4), to.x, Rgba(0, 0, 128, 128));
    for (const Order order : {Order::RGBA, Order::BGRA}) {
        // Each range leaves out its end: {1, 3} covers rows 1 and 2, and {4, 5} just row 4. Row 3
        // would turn white if an end were included.
        const std::vector<std::uint32_t> picture = Enlarge(to, {{1, 3}, {4, 5}}, order);
        const auto row = [&](int y) { return picture[static_cast<std::size_t>(y * to.x + 1)]; };
        EXPECT_EQ(row(0), Rgba(200, 100, 0));
        EXPECT_EQ(row(1), Rgba(200, 100, 0));
        EXPECT_EQ(row(2), Rgba(0, 0, 255));
        EXPECT_EQ(row(3), Rgba(200, 100, 0));
        // The scene keeps 1 - 128 / 255 of its colour, so 200 becomes 99.6 and 100 becomes 49.8,
        // rounded to 100 and 50; the layer's blue of 128 is added as it is.
        EXPECT_EQ(row(4), Rgba(100, 50, 128));
        EXPECT_EQ(row(5), Rgba(200, 100, 0));
    }
}

TEST_F(Enlarging, RefusesPixelsFewerThanTheirSizes) {
    std::vector<std::uint32_t> picture(10);
    const std::vector<std::uint32_t> small(10);
    // The scene claims 7 by 5, or 35 pixels, and brings 10.
    EXPECT_THROW(enlarger.Enlarge({sceneSize, small}, {{4, 4}, Varied({4, 4})}, {}, Order::RGBA, picture),
                 std::invalid_argument);
    std::vector<std::uint32_t> enough(16);
    // Scene and layer now have their 16 pixels, and the picture to write into has room for 10.
    EXPECT_THROW(enlarger.Enlarge({{4, 4}, enough}, {{4, 4}, Varied({4, 4})}, {}, Order::RGBA, picture),
                 std::invalid_argument);
}

} // namespace
} // namespace pw
