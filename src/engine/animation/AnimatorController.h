#pragma once

#include "base/Lists.h"
#include "engine/animation/Track.h"
#include "engine/fields/FieldList.h"
#include "engine/resources/Asset.h"

#include <map>
#include <optional>

namespace pw {

/// A way from one state into another that the animator takes by itself.
struct AnimationTransition {
    static void Describe(Fields<AnimationTransition>& fields);

    std::string to;
    /// A parameter that must equal `equals`, or exceed `above`, or be under `below`; with none of them, be set.
    std::string when;
    std::optional<float> equals;
    std::optional<float> above;
    std::optional<float> below;
    /// The normalised time that the state must have reached.
    float exitTime = 0;
    float fade = 0; // seconds
};

/// An action that is called on the animator's object when a state passes a time.
struct AnimationEvent {
    float time = 0;
    std::string action;
    ActionArgument argument;
};

/// One named animation: keyframed fields, a model's clip, or both.
struct AnimationState {
    std::string name;
    std::vector<Track> tracks;
    /// The first of the tracks come from a model, whose nodes need not all exist.
    std::size_t nodeTrackCount = 0;
    float length = 0;
    float speed = 1;
    bool loops = false;
    std::vector<AnimationEvent> events;
    std::vector<AnimationTransition> transitions;
};

/// The states that an Animator can play, in layers; a later layer writes over an earlier one.
class AnimatorController : public Asset {
public:
    struct Layer {
        const AnimationState* Find(std::string_view name) const;

        std::vector<AnimationState> states;
        /// Empty when the layer is silent until something is played.
        std::string defaultState;
    };

    static void Describe(Fields<AnimatorController>& fields);

    const std::vector<Layer>& Layers() const { return m_layers; }
    const std::map<std::string, float, std::less<>>& Parameters() const { return m_parameters; }
    bool IsTrigger(std::string_view parameter) const { return Lists::Contains(m_triggers, parameter); }

private:
    /// A value that OnLoaded reads, once it can see the whole file.
    struct Deferred {
        friend void ReadValue(Deferred&, const DataNode&, const ReadScope&) {}
    };

    void OnLoaded(const DataNode& source) override;
    void Check(const Layer& layer, const DataNode& source) const;

    std::vector<Layer> m_layers;
    std::map<std::string, float, std::less<>> m_parameters;
    std::vector<std::string> m_triggers;
    Deferred m_deferred;
};

} // namespace pw
