#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/TrackTarget.h"

namespace pw {

/// Writes the states of one layer onto a tree of objects. A field keeps its last value when a state does not animate
/// it, whereas a model's node goes back to where it was at first.
class Pose {
public:
    /// Makes the state the one that is written, and remembers the present values to fade from.
    void Begin(const AnimationState& state, Component& animator);
    /// Weight 0 is the remembered pose, and 1 the state's own.
    void Write(float time, float weight) const;

    /// The tracks of a state that find nothing to drive, as they are named in the file.
    static std::vector<std::string> Unbound(const AnimationState& state, SceneObject& root);

private:
    struct Slot {
        TrackTarget target;
        /// Set when a model's clip drives it.
        const Track* nodeTrack = nullptr;
        Vec4 fadeFrom{0};
        bool isDriven = false;
    };

    struct Binding {
        const Track* track;
        std::size_t slot;
    };

    std::vector<Binding> Bind(const AnimationState& state, Component& animator);

    std::vector<Slot> m_slots;
    std::map<const AnimationState*, std::vector<Binding>> m_bindings;
    const AnimationState* m_state = nullptr;
};

} // namespace pw
