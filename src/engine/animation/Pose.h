#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/TrackTarget.h"

namespace pw {

/// Writes the states of one layer onto a tree of objects. A field keeps its last value when a state does not animate
/// it, whereas a model's node goes back to where it was at first.
class Pose {
public:
    /// Makes the state the one that is written, and remembers the present values to fade from. Paths are found from
    /// the owner's object, or from the root that is given.
    void Begin(const AnimationState& state, Component& owner) { Begin(state, owner.Object(), owner); }
    void Begin(const AnimationState& state, SceneObject& root, const Component& owner);
    /// Weight 0 is the remembered pose, and 1 the state's own. With `inPlace` the root keeps its authored x and z.
    void Write(float time, float weight, bool inPlace = false) const;
    /// How far the state's root travels across the ground between two times, in the animator's space. Looping times
    /// run on past the end, so that each pass adds a stride.
    Vec3 RootTravel(float from, float to) const;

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

    struct Bound {
        std::vector<Binding> bindings;
        /// The position track of the uppermost object that the state moves below the root, if any.
        std::optional<Binding> root;
    };

    Bound Bind(const AnimationState& state, SceneObject& root, const Component& owner);

    std::vector<Slot> m_slots;
    std::map<const AnimationState*, Bound> m_bindings;
    const AnimationState* m_state = nullptr;
};

} // namespace pw
