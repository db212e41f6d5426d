/*
 * Drives one frame at a time: Tick advances the clock, applies scene requests, and then runs
 * starts, physics, updates, routines and systems in a fixed order. The constructor registers the
 * world as the current one, through which the static functions find it, and the destructor takes
 * everything down before giving up that place.
 */
#include "engine/scene/World.h"

#include "engine/input/Input.h"
#include "engine/routines/Scheduler.h"
#include "engine/scene/Guard.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneStack.h"
#include "engine/scene/Time.h"
#include "engine/scene/UpdateList.h"

#include <stdexcept>

namespace pw {
namespace {

World* s_currentWorld = nullptr;

} // namespace

World::World()
    : m_lifecycle(std::make_unique<Lifecycle>()),
      m_scenes(std::make_unique<SceneStack>()),
      m_routines(std::make_unique<Scheduler>()),
      m_physicsSteps(std::make_unique<UpdateList>(UpdateHook::PHYSICS_STEP)),
      m_updates(std::make_unique<UpdateList>(UpdateHook::UPDATE)),
      m_lateUpdates(std::make_unique<UpdateList>(UpdateHook::LATE_UPDATE)) {
    // When this throws, the destructor does not run, so the first world stays the current one.
    if (s_currentWorld) {
        throw std::logic_error("there can be only one world at a time");
    }
    s_currentWorld = this;
}

World::~World() {
    const Statics::Teardown teardown;
    m_routines.reset();
    m_scenes.reset();
    m_lifecycle.reset();
    // Removes the newest system first, an order that destroying the vector itself would not
    // promise.
    while (!m_systems.empty()) {
        m_systems.pop_back();
    }
    // The pointers kept by Get are among these statics; a later world must find them empty to
    // install its own systems.
    Statics::Clear();
    s_currentWorld = nullptr;
}

World& World::Current() {
    if (!s_currentWorld) {
        throw std::logic_error("there is no world");
    }
    return *s_currentWorld;
}

bool World::Exists() {
    return s_currentWorld != nullptr;
}

void World::Tick(const std::function<void()>& draw) {
    Time::State& time = *Time::s_state;
    // Read once, so a SetScale during the frame does not change the frame's physics. At scale 0.5,
    // both the clock and delta advance by 1/120 second.
    const float scale = time.scale;
    ++time.frame;
    time.now += static_cast<double>(scale) / Time::TICKS_PER_SECOND;
    time.delta = scale * Time::TICK;

    // Comes before the starts, so that the objects of a scene activated now exist when they run.
    m_scenes->ApplyPending();
    m_lifecycle->RunStarts();
    Input::BeginFrame();
    Run(Phase::INPUT);
    RunPhysics(scale);
    m_updates->Run();
    m_routines->ResumeDue();
    Run(Phase::NAVIGATION);
    Run(Phase::ANIMATION);
    m_lateUpdates->Run();
    Run(Phase::CAMERAS);
    Run(Phase::PRESENT);
    if (draw) {
        draw();
    }
    m_routines->ResumeAtEndOfFrame();
    m_lifecycle->EndFrame();
}

/// Slow motion shortens the step and does not skip any, so that what moves in physics steps still moves smoothly.
void World::RunPhysics(float scale) {
    float& delta = Time::s_state->delta;
    const float frameDelta = delta;
    // Rounding up keeps a step from exceeding one tick: scale 2.5 gives 3 steps of 2.5 / 3 = 0.83
    // ticks, and scale 0.5 gives one step of half a tick. Scale 0 gives no steps.
    const int steps = static_cast<int>(std::ceil(scale));
    for (int step = 0; step < steps; ++step) {
        delta = frameDelta / static_cast<float>(steps);
        m_physicsSteps->Run();
        Run(Phase::PHYSICS);
    }
    // Updates and everything after them must see the length of the frame again, not that of a
    // step.
    delta = frameDelta;
}

void World::Run(Phase phase) {
    // By index, because a system's work may install another.
    for (std::size_t index = 0; index < m_systems.size(); ++index) {
        m_systems[index]->Run(phase);
    }
}

void World::SendPause(bool paused) {
    Broadcast([=](Component& component) { component.OnApplicationPause(paused); });
}

void World::SendFocus(bool focused) {
    Broadcast([=](Component& component) { component.OnApplicationFocus(focused); });
}

void World::SendQuit() {
    // Set before the broadcast, so that the quit hooks already see IsQuitting as true.
    m_quitting = true;
    Broadcast([](Component& component) { component.OnApplicationQuit(); });
}

void World::Broadcast(const std::function<void(Component&)>& hook) {
    // Collected as Refs before any hook runs, because a hook may destroy components that are still
    // to be reached; the test in the loop passes over those.
    std::vector<Ref<Component>> components = FindComponents<Component>();
    std::ranges::sort(components, {}, [](const Ref<Component>& component) { return component->m_serial; });
    for (Component* component : components) {
        if (component && component->m_created) {
            Guard(*component, [&] { hook(*component); });
        }
    }
}

std::vector<SceneObject*> World::Roots() {
    return Current().m_scenes->Roots();
}

int World::ObjectCount() {
    int count = 0;
    for (const SceneObject* root : Roots()) {
        root->Visit([&](const SceneObject&) { ++count; });
    }
    return count;
}

Ref<SceneObject> World::Find(std::string_view name) {
    Ref<SceneObject> found;
    for (const SceneObject* root : Roots()) {
        root->Visit([&](SceneObject& object) {
            // Visiting goes on after a match, so the test of found is what keeps the first one.
            if (!found && object.IsActive() && object.Name() == name) {
                found = object;
            }
        });
    }
    return found;
}

System& World::Install(std::unique_ptr<System> system) {
    // The system lives on the heap, so this reference stays valid when m_systems grows.
    return *m_systems.emplace_back(std::move(system));
}

void World::Enlist(Component& component) {
    // Offered to all three lists; each one takes it only if its type is not idle for that hook.
    m_physicsSteps->Add(component);
    m_updates->Add(component);
    m_lateUpdates->Add(component);
}

void World::ForgetDestroyed() {
    // Prune reads the components it drops, so this must run while their memory still exists.
    m_physicsSteps->Prune();
    m_updates->Prune();
    m_lateUpdates->Prune();
}

} // namespace pw
