#pragma once

namespace pw {

/// The points of a frame at which the engine's systems do their work.
enum class Phase {
    INPUT,      ///< after the starts: pointer routing and UI events
    PHYSICS,    ///< once for each physics step, after the components' step hooks
    NAVIGATION, ///< after updates and routines: agents move
    ANIMATION,  ///< after navigation
    CAMERAS,    ///< after late updates
    PRESENT,    ///< last before drawing: layout, effects, sound
};

/// A part of the engine that works on many components at once. `World::Get<T>()` creates it on first use.
class System {
public:
    virtual ~System() = default;
    virtual void Run(Phase /*phase*/) {}
};

} // namespace pw
