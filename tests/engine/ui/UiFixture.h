#pragma once

#include "engine/input/Display.h"
#include "engine/ui/RectTransform.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

namespace pw {

/// A screen on which one canvas unit is one pixel.
class UiFixture : public testing::Test {
protected:
    UiFixture() { Display::Resize({1080, 1920}); }

    void Show(std::string_view children) {
        m_canvas = m_world.Build(fmt::format(R"({{"Canvas": {{}}, "children": [{}]}})", children));
        m_world.Step();
    }

    SceneObject& Named(std::string_view name) const { return *m_canvas->Find(name); }

    /// Left, bottom, right and top, to the nearest pixel.
    using Edges = std::array<int, 4>;
    Edges EdgesOf(std::string_view name) const {
        const auto [min, max] = RectTransform::Of(Named(name)).GetScreenRect();
        return {RoundToInt(min.x), RoundToInt(min.y), RoundToInt(max.x), RoundToInt(max.y)};
    }

    TestWorld m_world;
    Ref<SceneObject> m_canvas;
};

} // namespace pw
