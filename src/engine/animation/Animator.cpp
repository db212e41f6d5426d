/*
 * Plays each layer of a controller as a Playback: a state, a time and a fade, which every
 * evaluation moves on and writes out through its pose. Defaults, transitions and calls from code
 * all go through Enter, which only sets the playback up; the pose begins at the next Evaluate, or
 * at once in Sample. Prepare puts the layers on their default states when a flag asks for it, and
 * runs before the layers are read or changed. The frame's system skips a held animator, while
 * Sample and Advance work regardless of a hold.
 */
#include "engine/animation/Animator.h"

#include "base/Lists.h"
#include "engine/animation/Pose.h"
#include "engine/fields/ActionList.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Guard.h"
#include "engine/scene/Roster.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace pw {

struct Animator::Playback {
    /// A state of no length counts as one second long, so that its time runs too.
    float Span() const { return state && state->length > 0 ? state->length : 1; }
    float NormalisedTime() const { return static_cast<float>(time / Span()); }
    // No fade length means full weight at once, and keeps the division from meeting a zero.
    float Weight() const { return fadeLength > 0 ? SmoothStep(0, 1, fadeTime / fadeLength) : 1; }

    Pose pose;
    // Points into the controller's own list of states, so it is good only while that controller
    // lives.
    const AnimationState* state = nullptr;
    // Never wrapped, even in a loop: events count passes from it, and Repeat brings it into range
    // only for the pose. A double keeps small steps from being lost in a long run.
    double time = 0;
    float fadeTime = 0;
    float fadeLength = 0;
    /// Where a hold began to show the state, which its fade counts from.
    float sampledFrom = 0;
    /// Played, and not yet evaluated.
    bool isFresh = false;
};

class AnimationSystem final : public System {
public:
    void Run(Phase phase) override {
        if (phase == Phase::ANIMATION) {
            animators.ForEach([](Animator& animator) {
                if (animator.IsHeld()) {
                    return;
                }
                const float seconds = animator.m_unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
                Guard(animator, [&] { animator.Evaluate(seconds, true); });
            });
        }
    }

    Roster<Animator> animators;
};

PW_REGISTER(Animator);

void Animator::Describe(Fields<Animator>& fields) {
    fields.Add("controller", &Animator::m_controller);
    fields.Add("speed", &Animator::m_speed);
    fields.Add("unscaledTime", &Animator::m_unscaledTime);
    fields.Add("applyRootMotion", &Animator::m_applyRootMotion);
    fields.Action("Play", &Animator::PlayAction);
}

int Animator::StringToHash(std::string_view name) {
    // The mask clears the sign bit, which rules out -1. Two names may share a number, and
    // std::hash promises the same number only within one run of the program.
    return static_cast<int>(std::hash<std::string_view>()(name) & 0x7fffffff);
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::OnEnable() {
    World::Get<AnimationSystem>().animators.Add(*this);
}

void Animator::OnDisable() {
    World::Get<AnimationSystem>().animators.Remove(*this);
    // Disabling the component alone keeps the states that play; only an inactive object asks for
    // the defaults. A request still waiting is kept.
    m_needsDefaults = m_needsDefaults || !Object().IsActive();
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    m_controller = std::move(controller);
    // The playbacks point into the old controller's states, so they go with it.
    m_layers.clear();
    m_needsDefaults = true;
}

bool Animator::HasState(std::string_view name, int layer) const {
    return m_controller && Lists::IsValidIndex(m_controller->Layers(), layer) &&
           m_controller->Layers()[layer].Find(name);
}

AnimatorStateInfo Animator::CurrentState(int layer) {
    // Makes the default state visible to a caller that asks before the first evaluation.
    Prepare();
    if (!Lists::IsValidIndex(m_layers, layer) || !m_layers[layer]->state) {
        return {};
    }
    const Playback& playback = *m_layers[layer];
    // The name is a view into the controller and must not outlive it.
    return {playback.state->name, playback.NormalisedTime(), playback.state->length};
}

bool Animator::IsInTransition(int layer) {
    // The name is tested first, since a name that is not empty proves that the layer exists.
    return !CurrentState(layer).name.empty() && m_layers[layer]->Weight() < 1;
}

void Animator::Play(std::string_view name, int layer, float normalisedTime) {
    m_holder = nullptr;
    Enter(layer, name, normalisedTime, 0);
}

void Animator::CrossFadeSeconds(std::string_view name, float seconds, int layer) {
    m_holder = nullptr;
    Enter(layer, name, 0, seconds);
}

void Animator::CrossFade(std::string_view name, float normalisedDuration, int layer) {
    // Read before Enter replaces the state. A duration of 0.25 on leaving a state 2 seconds long
    // fades over 0.5 seconds.
    const float length = CurrentState(layer).length;
    m_holder = nullptr;
    Enter(layer, name, 0, normalisedDuration * (length > 0 ? length : 1));
}

void Animator::Sample(std::string_view name, float seconds, const Component& holder, float fade, int layer) {
    m_holder = holder;
    Prepare();
    const bool isShowing = Lists::IsValidIndex(m_layers, layer) && m_layers[layer]->state &&
                           !m_layers[layer]->isFresh && m_layers[layer]->state->name == name;
    if (!isShowing) {
        // Enter throws for an unknown state or layer, so the lines after it can index the layer.
        // The pose begins here and the fresh mark is cleared, or the next Evaluate would begin it
        // a second time.
        Enter(layer, name, 0, fade);
        m_layers[layer]->pose.Begin(*m_layers[layer]->state, *this);
        m_layers[layer]->isFresh = false;
        m_layers[layer]->sampledFrom = seconds;
    }
    Playback& playback = *m_layers[layer];
    const AnimationState& state = *playback.state;
    const auto before = static_cast<float>(playback.time);
    // Set rather than added to, so the holder may jump either way; the animator's own speed plays
    // no part.
    playback.time = seconds * state.speed;
    // The distance from where the hold began to show the state: begun at 1 and now at 1.3, or at
    // 0.7, the fade is 0.3 seconds in.
    playback.fadeTime = std::abs(seconds - playback.sampledFrom);
    const auto time = static_cast<float>(playback.time);
    playback.pose.Write(state.loops ? Repeat(time, state.length) : time, playback.Weight(),
                        m_applyRootMotion && layer == 0);
    // Only a step forward within the same state carries the object; a first sample or a jump back
    // leaves it in place.
    if (isShowing && time > before) {
        Travel(layer, playback, before, time);
    }
}

void Animator::Release(const Component& holder) {
    // A holder that another has since replaced cannot end the newer hold.
    if (m_holder.Get() == &holder) {
        m_holder = nullptr;
    }
}

void Animator::Travel(int layer, const Playback& playback, float from, float to) {
    if (m_applyRootMotion && layer == 0) {
        const Vec3 travel = playback.pose.RootTravel(from, to);
        Object().SetPosition(Object().TransformPoint(travel));
    }
}

float Animator::GetFloat(std::string_view parameter) const {
    // A value set by code wins over the controller's, and outlasts a change of controller. An
    // undeclared parameter reads as 0.
    if (const auto set = m_parameters.find(parameter); set != m_parameters.end()) {
        return set->second;
    }
    const bool isDeclared = m_controller && m_controller->Parameters().contains(parameter);
    return isDeclared ? m_controller->Parameters().find(parameter)->second : 0;
}

void Animator::SetFloat(std::string_view parameter, float value) {
    m_parameters[std::string(parameter)] = value;
}

void Animator::Advance(float seconds) {
    Evaluate(seconds, false);
}

void Animator::Prepare() {
    // The flag is cleared before the loop because Enter calls Prepare again, which would otherwise
    // never end. Without a controller the flag is left as it is, for when one is set.
    if (!m_controller || !std::exchange(m_needsDefaults, false)) {
        return;
    }
    for (int layer = 0; const AnimatorController::Layer& authored : m_controller->Layers()) {
        if (layer == std::ssize(m_layers)) {
            m_layers.push_back(std::make_shared<Playback>());
        }
        // A layer without a default must play nothing after a reset, not its former state.
        m_layers[layer]->state = nullptr;
        if (!authored.defaultState.empty()) {
            Enter(layer, authored.defaultState, 0, 0);
        }
        ++layer;
    }
}

void Animator::Enter(int layer, std::string_view name, float normalisedTime, float fade) {
    if (!HasState(name, layer)) {
        throw AssetError(Object().Path() + " has no animation state \"" + std::string(name) + '"');
    }
    // Any waiting defaults are applied first; left until later, they would replace the state
    // entered here.
    Prepare();
    Playback& playback = *m_layers[layer];
    playback.state = m_controller->Layers()[layer].Find(name);
    // Span reads the new state, so that is set first. Half of a 2 second state starts at 1 second,
    // and half of one with no length at 0.5.
    playback.time = normalisedTime * playback.Span();
    playback.fadeTime = 0;
    playback.fadeLength = fade;
    playback.isFresh = true;
}

/// The frame's own evaluation shows a new state at the very time that it was played from.
void Animator::Evaluate(float seconds, bool holdFirstFrame) {
    Prepare();
    // What a pose or an event sets off may replace the controller, so both it and the layer are held meanwhile.
    const std::shared_ptr<AnimatorController> controller = m_controller;
    for (int layer = 0; layer < std::ssize(m_layers); ++layer) {
        if (const std::shared_ptr<Playback> playback = m_layers[layer]; playback->state) {
            Evaluate(*playback, layer, playback->isFresh && holdFirstFrame ? 0 : seconds * m_speed);
        }
    }
}

void Animator::Evaluate(Playback& playback, int layer, float seconds) {
    const AnimationState& state = *playback.state;
    const bool wasFresh = std::exchange(playback.isFresh, false);
    if (wasFresh) {
        playback.pose.Begin(state, *this);
    }
    const auto before = static_cast<float>(playback.time);
    playback.time += seconds * state.speed;
    // Fades run on real steps, so they finish in reverse play too, and the state's own speed does
    // not hurry them.
    playback.fadeTime += std::abs(seconds);
    const auto time = static_cast<float>(playback.time);
    playback.pose.Write(state.loops ? Repeat(time, state.length) : time, playback.Weight(),
                        m_applyRootMotion && layer == 0);
    if (!wasFresh) {
        Travel(layer, playback, before, time);
    }
    // Starting a hair earlier lets an event at the very time of entry fire: entered at 0, the step
    // runs from -0.0001 and so passes an event at 0.
    SendEvents(state, wasFresh ? before - 1e-4f : before, time);

    // Every state is current for one whole frame at least, so that whoever polls for it sees it.
    if (wasFresh || playback.isFresh || m_needsDefaults) {
        // An event may have played another state or asked for the defaults, and then the
        // transitions of this one no longer apply.
        return;
    }
    for (const AnimationTransition& transition : state.transitions) {
        // A state of no length counts as finished, so an exit time of 1 does not delay it. The
        // first transition that is met wins.
        if (TakesTransition(transition, state.length > 0 ? playback.NormalisedTime() : 1)) {
            Enter(layer, transition.to, 0, transition.fade);
            return;
        }
    }
}

void Animator::SendEvents(const AnimationState& state, float from, float to) {
    for (const AnimationEvent& event : state.events) {
        // Counts how often the event has been passed. In a loop of 2 seconds with an event at 0.5,
        // going from 2.4 to 2.6 raises the count from 0 to 1, and the event fires. Without a loop
        // the count goes from -1 to 0 once. A step over several passes fires it once, and a step
        // backwards does not fire it.
        const auto passes = [&](float time) {
            const bool repeats = state.loops && state.length > 0;
            return repeats ? std::floor((time - event.time) / state.length) : (time >= event.time ? 0.0f : -1.0f);
        };
        if (passes(to) > passes(from) && !CallAction(Object(), event.action, event.argument)) {
            throw AssetError("no component has the action \"" + event.action + '"');
        }
    }
}

bool Animator::TakesTransition(const AnimationTransition& transition, float normalisedTime) {
    // Tested before the parameter, so that a trigger set too early is not used up but waits for
    // the exit time.
    if (normalisedTime < transition.exitTime) {
        return false;
    }
    if (transition.when.empty()) {
        return true;
    }
    const float value = GetFloat(transition.when);
    // Only the first comparison present counts, in this order; with none, any value but 0 will do.
    const bool isMet = transition.equals  ? value == *transition.equals
                       : transition.above ? value > *transition.above
                       : transition.below ? value < *transition.below
                                          : value != 0;
    if (isMet && m_controller->IsTrigger(transition.when)) {
        SetFloat(transition.when, 0);
    }
    return isMet;
}

} // namespace pw
