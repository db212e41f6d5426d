/*
 * Builds a controller's layers from its data: the file's own table is the first layer, and each
 * item of "layers" adds another. A layer joins the states written in the data with the clips of
 * its model, so that a clip can be played without being listed. Each layer is checked once read,
 * so a transition to a missing state fails at loading and not in play.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/fields/ActionList.h"
#include "engine/fields/Fields.h"
#include "engine/resources/Template.h"

namespace pw {
namespace {

void AddClip(AnimationState& state, const NodeClip& clip) {
    std::ranges::transform(clip.channels, std::back_inserter(state.tracks), Track::From);
    // Marks where the clip's tracks end and those written in the data begin, so the clip has to be
    // added before any other track.
    state.nodeTrackCount = state.tracks.size();
    state.length = clip.length;
}

AnimationEvent ReadEvent(const DataNode& node) {
    const std::span<const DataNode> parts = node.Items();
    // Two parts leave the argument at its default; the third, where given, is read as the
    // argument.
    if (parts.size() != 2 && parts.size() != 3) {
        node.Fail("an event is a time, an action and perhaps an argument");
    }
    return {parts[0].AsFloat(), parts[1].AsText(), parts.size() == 3 ? ReadActionArgument(parts[2]) : ActionArgument()};
}

void ReadStateMember(AnimationState& state, const DataNode& member, float fade) {
    if (member.Key() == "tracks") {
        for (const DataNode& track : member.Members()) {
            // A track can lengthen the state but not shorten it: a clip of 1 second with a track
            // whose last key is at 1.5 lasts 1.5. The track needs at least one key, with the
            // latest last.
            state.length = std::max(state.length, state.tracks.emplace_back(Track::Read(track)).keys.back().time);
        }
    } else if (member.Key() == "length") {
        // This too only lengthens: 1 given for a clip of 2 seconds leaves 2.
        state.length = std::max(state.length, member.AsFloat());
    } else if (member.Key() == "loop") {
        state.loops = member.AsBool();
    } else if (member.Key() == "speed") {
        state.speed = member.AsFloat();
    } else if (member.Key() == "events") {
        std::ranges::transform(member.Items(), std::back_inserter(state.events), ReadEvent);
    } else if (member.Key() == "next") {
        // Short for a transition without a condition at the end of the first pass. It alone takes
        // the state's fade; the entries of "transitions" carry their own.
        state.transitions.push_back({.to = member.AsText(), .exitTime = 1, .fade = fade});
    } else if (member.Key() == "transitions") {
        for (const DataNode& transition : member.Items()) {
            ReadValue(state.transitions.emplace_back(), transition, {});
        }
    } else if (member.Key() != "clip" && member.Key() != "fade") {
        // ReadState has used "clip" and "fade" itself, so what arrives here is a key that nothing
        // reads.
        member.Fail("unknown key");
    }
}

AnimationState ReadState(const DataNode& table, std::span<const NodeClip> clips) {
    AnimationState state{.name = table.Key()};
    const DataNode* clipName = table.Find("clip");
    // Without "clip", the state's own name is tried, and finding nothing is fine, as the state may
    // consist of tracks alone. A clip that is named has to exist.
    const auto clip = std::ranges::find(clips, clipName ? clipName->AsText() : state.name, &NodeClip::name);
    if (clip != clips.end()) {
        AddClip(state, *clip);
    } else if (clipName) {
        clipName->Fail("the model has no such clip");
    }
    // Looked up ahead of the loop, so that "next" gets it whichever key is written first.
    const DataNode* fade = table.Find("fade");
    for (const DataNode& member : table.Members()) {
        ReadStateMember(state, member, fade ? fade->AsFloat() : 0);
    }
    return state;
}

AnimatorController::Layer ReadLayer(const DataNode& table) {
    AnimatorController::Layer layer;
    std::shared_ptr<Template> model;
    if (const DataNode* path = table.Find("model")) {
        ReadValue(model, *path, {});
    }
    const std::span<const NodeClip> clips = model ? model->Clips() : std::span<const NodeClip>();
    if (const DataNode* states = table.Find("states")) {
        for (const DataNode& state : states->Members()) {
            layer.states.push_back(ReadState(state, clips));
        }
    }
    // A state written in the data keeps its name against a clip of that name. A clip used only
    // under another state's name still gets a state of its own as well.
    for (const NodeClip& clip : clips) {
        if (!layer.Find(clip.name)) {
            AddClip(layer.states.emplace_back(AnimationState{.name = clip.name}), clip);
        }
    }
    if (const DataNode* initial = table.Find("default")) {
        layer.defaultState = initial->AsText();
    }
    return layer;
}

} // namespace

PW_REGISTER(AnimatorController);

void AnimationTransition::Describe(Fields<AnimationTransition>& fields) {
    fields.Add("to", &AnimationTransition::to);
    fields.Add("when", &AnimationTransition::when);
    fields.Add("equals", &AnimationTransition::equals);
    fields.Add("above", &AnimationTransition::above);
    fields.Add("below", &AnimationTransition::below);
    fields.Add("exitTime", &AnimationTransition::exitTime);
    fields.Add("fade", &AnimationTransition::fade);
}

const AnimationState* AnimatorController::Layer::Find(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &AnimationState::name);
    // The pointer goes into the list itself and is lost if the list grows.
    return found == states.end() ? nullptr : &*found;
}

void AnimatorController::Describe(Fields<AnimatorController>& fields) {
    fields.Add("parameters", &AnimatorController::m_parameters);
    fields.Add("triggers", &AnimatorController::m_triggers);
    // These share one field because OnLoaded reads them from the source itself.
    for (const char* key : {"model", "default", "states", "layers"}) {
        fields.Add(key, &AnimatorController::m_deferred);
    }
}

void AnimatorController::OnLoaded(const DataNode& source) {
    for (const std::string& trigger : m_triggers) {
        // Has to precede the checks, which look for triggers among the parameters. A trigger need
        // not be declared as a parameter, and starts unset in any case.
        m_parameters[trigger] = 0;
    }
    Check(m_layers.emplace_back(ReadLayer(source)), source);
    if (const DataNode* layers = source.Find("layers")) {
        for (const DataNode& layer : layers->Items()) {
            Check(m_layers.emplace_back(ReadLayer(layer)), layer);
        }
    }
}

void AnimatorController::Check(const Layer& layer, const DataNode& source) const {
    if (!layer.defaultState.empty() && !layer.Find(layer.defaultState)) {
        source.Fail("there is no state \"" + layer.defaultState + '"');
    }
    for (const AnimationState& state : layer.states) {
        for (const AnimationTransition& transition : state.transitions) {
            // The target is sought in the same layer only, and an empty condition needs no
            // parameter.
            if (!layer.Find(transition.to) || (!transition.when.empty() && !m_parameters.contains(transition.when))) {
                source.Fail("a transition of \"" + state.name + "\" names a state or parameter that does not exist");
            }
        }
    }
}

} // namespace pw
