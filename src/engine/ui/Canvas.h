#pragma once

#include "engine/ui/UiComponent.h"

namespace pw {

/// The root of an interface. It covers the screen, scaled so that 1080 x 1920 units always fit. Within another canvas
/// it only gives its objects a place of their own in the order of drawing and of hit tests.
class Canvas : public UiComponent {
public:
    static constexpr Vec2 REFERENCE_SIZE{1080, 1920};

    static void Describe(Fields<Canvas>& fields);

    /// Pixels for each canvas unit.
    static float ScaleFactor();
    /// The screen, in canvas units.
    static Vec2 ScreenSize();
    /// The size of this canvas's own rectangle.
    Vec2 GetSize() const;

    /// An empty layer name keeps the layer of the canvas above. Within a layer, higher orders are in front.
    void SetSorting(std::string layer, int order = 0);
    const std::string& GetSortingLayer() const { return m_sortingLayer; }
    int GetSortingOrder() const { return m_sortingOrder; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string m_sortingLayer;
    int m_sortingOrder = 0;
};

} // namespace pw
