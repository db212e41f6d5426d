#include "engine/animation/Pose.h"

#include "engine/scene/Guard.h"

namespace pw {

void Pose::Begin(const AnimationState& state, Component& animator) {
    m_state = &state;
    if (!m_bindings.contains(&state)) {
        m_bindings[&state] = Bind(state, animator);
    }
    for (Slot& slot : m_slots) {
        slot.fadeFrom = slot.target.IsAlive() ? slot.target.Get() : Vec4(0);
        slot.isDriven = false;
    }
    for (const Binding& binding : m_bindings[&state]) {
        m_slots[binding.slot].isDriven = true;
    }
}

void Pose::Write(float time, float weight) const {
    for (const Slot& slot : m_slots) {
        if (slot.nodeTrack && !slot.isDriven && slot.target.IsAlive()) {
            slot.target.Set(slot.nodeTrack->Blend(slot.fadeFrom, slot.target.Rest(), weight));
        }
    }
    for (const auto [track, index] : m_bindings.at(m_state)) {
        const Slot& slot = m_slots[index];
        if (!slot.target.IsAlive()) {
            continue;
        }
        Vec4 value = track->Sample(time) + (track->isRelative ? slot.target.Rest() : Vec4(0));
        if (weight < 1) {
            value = track->Blend(slot.fadeFrom, value, weight);
        }
        if (track->axis >= 0) {
            const float number = value[track->axis];
            value = slot.target.Get();
            value[track->axis] = number;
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

std::vector<Pose::Binding> Pose::Bind(const AnimationState& state, Component& animator) {
    for (const std::string& name : Unbound(state, animator.Object())) {
        ReportFault(animator, AssetError("nothing to animate for " + name));
    }
    std::vector<Binding> bindings;
    for (std::size_t index = 0; index < state.tracks.size(); ++index) {
        const Track& track = state.tracks[index];
        if (const std::optional<TrackTarget> target = TrackTarget::Find(track, animator.Object())) {
            const auto known = std::ranges::find_if(m_slots, [&](const Slot& s) { return s.target.IsSame(*target); });
            bindings.push_back({&track, static_cast<std::size_t>(known - m_slots.begin())});
            if (known == m_slots.end()) {
                m_slots.push_back({*target, index < state.nodeTrackCount ? &track : nullptr});
            }
        }
    }
    return bindings;
}

} // namespace pw
