#pragma once

#include <array>
#include <chrono>

namespace pw {

/// Picks the share of the display's resolution, in each direction, that the 3D scene is drawn at, from the time that
/// the renderer took for the last frames drawn at it. While a frame takes longer than the budget, the scene shrinks.
/// It grows again only once the dearest guess at the larger frame, that its time grows with its pixels, still leaves
/// a margin within the budget: so a scene settles at one size, and does not swing between two.
class SceneScaler {
public:
    using Milliseconds = std::chrono::duration<float, std::milli>;

    /// The scale moves in steps of this, measured down from the largest.
    static constexpr float STEP = 1.0f / 16;
    /// Frames whose median is taken before a change, and also after one.
    static constexpr int WINDOW = 12;
    /// What the larger scene must be expected to leave of the budget before it grows.
    static constexpr float GROWTH_MARGIN = 0.12f;

    explicit SceneScaler(Milliseconds budget) : m_budget(budget) {}

    float Scale() const { return m_scale; }
    /// Of the scene's width and height. The scale is kept within them, and starts at the largest.
    void SetBounds(float smallest, float largest);
    /// The renderer's time for a frame drawn at the present scale.
    void Measure(Milliseconds work);

private:
    void ChangeTo(float scale);
    /// The nearest step at or below.
    float StepBelow(float scale) const;

    Milliseconds m_budget;
    float m_smallest = 1;
    float m_largest = 1;
    float m_scale = 1;
    std::array<float, WINDOW> m_recent{};
    int m_measured = 0;
};

} // namespace pw
