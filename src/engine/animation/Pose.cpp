/*
 * Applies animation states, one at a time, to a tree of objects. Begin binds a state's tracks to
 * slots, one for each distinct live property, and records where every slot stands; Write then
 * mixes from those records towards the sampled keys. States share the slots, so a property keeps
 * the rest value of its first binding. Begin must come before Write and RootTravel, whose lookup
 * by m_state throws otherwise. Bindings are cached by the state's address and point at its tracks,
 * so a state must stay in place while the pose uses it.
 */
#include "engine/animation/Pose.h"

#include "engine/scene/Guard.h"

namespace pw {

namespace {

int DepthBelow(const SceneObject& object, const SceneObject& root) {
    int depth = 0;
    for (const SceneObject* step = &object; step && step != &root; step = step->Parent().Get()) {
        ++depth;
    }
    return depth;
}

} // namespace

void Pose::Begin(const AnimationState& state, SceneObject& root, const Component& owner) {
    m_state = &state;
    if (!m_bindings.contains(&state)) {
        m_bindings[&state] = Bind(state, root, owner);
    }
    // This comes after the binding, so that slots just added for this state also get a value to
    // fade from.
    for (Slot& slot : m_slots) {
        slot.fadeFrom = slot.target.IsAlive() ? slot.target.Get() : Vec4(0);
        slot.isDriven = false;
    }
    for (const Binding& binding : m_bindings[&state].bindings) {
        m_slots[binding.slot].isDriven = true;
    }
}

void Pose::Write(float time, float weight, bool inPlace) const {
    const Bound& bound = m_bindings.at(m_state);
    // Nodes that this state leaves alone return to rest as the weight grows. The stored track only
    // lends its Blend, which treats rotations as quaternions.
    for (const Slot& slot : m_slots) {
        if (slot.nodeTrack && !slot.isDriven && slot.target.IsAlive()) {
            slot.target.Set(slot.nodeTrack->Blend(slot.fadeFrom, slot.target.Rest(), weight));
        }
    }
    for (const auto [track, index] : bound.bindings) {
        const Slot& slot = m_slots[index];
        if (!slot.target.IsAlive()) {
            continue;
        }
        Vec4 value = track->Sample(time) + (track->isRelative ? slot.target.Rest() : Vec4(0));
        if (weight < 1) {
            value = track->Blend(slot.fadeFrom, value, weight);
        }
        // The other numbers are read back live, so separate tracks for x and y of one position add
        // up instead of undoing each other.
        if (track->axis >= 0) {
            const float number = value[track->axis];
            value = slot.target.Get();
            value[track->axis] = number;
        }
        if (inPlace && bound.root && bound.root->slot == index) {
            value.x = slot.target.Rest().x;
            value.z = slot.target.Rest().z;
        }
        slot.target.Set(value);
    }
}

std::vector<std::string> Pose::Unbound(const AnimationState& state, SceneObject& root) {
    std::vector<std::string> names;
    for (const Track& track : std::span(state.tracks).subspan(state.nodeTrackCount)) {
        if (!TrackTarget::Find(track, root)) {
            names.push_back(state.name + '/' + track.object + ':' + track.component);
        }
    }
    return names;
}

Vec3 Pose::RootTravel(float from, float to) const {
    const Bound& bound = m_bindings.at(m_state);
    if (!bound.root) {
        return Vec3(0);
    }
    const Track& track = *bound.root->track;
    const float length = m_state->length;
    const auto at = [&](float time) {
        // Sample holds the end keys, so a state that does not loop stops travelling at its end.
        if (!m_state->loops || length <= 0) {
            return Vec3(track.Sample(time));
        }
        // With a length of 2 and x going evenly from 0 to 3, time 2.5 is one pass plus 0.5, so x
        // is 0.75 + 3 = 3.75. From 1.5, where x is 2.25, the travel is 1.5 and not a jump back.
        const float passes = std::floor(time / length);
        return Vec3(track.Sample(time - passes * length)) + passes * Vec3(track.Sample(length) - track.Sample(0));
    };
    const Vec3 travel = at(to) - at(from);
    return {travel.x, 0, travel.z};
}

Pose::Bound Pose::Bind(const AnimationState& state, SceneObject& root, const Component& owner) {
    for (const std::string& name : Unbound(state, root)) {
        ReportFault(owner, AssetError("nothing to animate for " + name));
    }
    Bound bound;
    int rootDepth = 0;
    for (std::size_t index = 0; index < state.tracks.size(); ++index) {
        const Track& track = state.tracks[index];
        if (const std::optional<TrackTarget> target = TrackTarget::Find(track, root)) {
            const auto known = std::ranges::find_if(m_slots, [&](const Slot& s) { return s.target.IsSame(*target); });
            // The index is taken before push_back, which may invalidate `known`; for a new target
            // it equals the size, which is where the slot then lands.
            const Binding binding{&track, static_cast<std::size_t>(known - m_slots.begin())};
            bound.bindings.push_back(binding);
            if (known == m_slots.end()) {
                m_slots.push_back({*target, index < state.nodeTrackCount ? &track : nullptr});
            }
            const int depth = DepthBelow(target->Object(), root);
            const bool isWhole = track.property == Track::Property::POSITION && track.axis < 0 && !track.isRelative;
            // The root object itself has depth 0 and is passed over. Between objects of equal
            // depth the first track wins.
            if (isWhole && depth > 0 && (!bound.root || depth < rootDepth)) {
                bound.root = binding;
                rootDepth = depth;
            }
        }
    }
    return bound;
}

} // namespace pw
