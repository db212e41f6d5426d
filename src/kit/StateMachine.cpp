/*
 * Holds four handlers per state and moves between states inside Update. SetState only notes the
 * request; Update then runs exit, enter and update handlers in that order, while FixedUpdate never
 * changes the state.
 */
#include "kit/StateMachine.h"

#include "base/Log.h"
#include "engine/scene/Time.h"

namespace pw {

void StateMachine::RegisterState(State state, Function onEnter, Function onUpdate, Function onExit,
                                 Function onFixedUpdate) {
    m_handlers.at(state.index) = {std::move(onEnter), std::move(onUpdate), std::move(onExit), std::move(onFixedUpdate)};
}

void StateMachine::SetState(State state) {
    m_nextState = state.index;
    if (m_debug) {
        Log::Info("SET From {} to {}", m_currentState, m_nextState);
    }
}

void StateMachine::Update() {
    m_time += Time::DeltaTime();
    // At most one change is made per update, so a request from an enter or update handler waits
    // for the next one.
    if (m_currentState != m_nextState) {
        ChangeState();
    }
    Execute(&Handlers::onUpdate);
}

void StateMachine::FixedUpdate() {
    if (m_currentState >= 0) {
        m_timeFixed += Time::DeltaTime();
        Execute(&Handlers::onFixedUpdate);
    }
}

void StateMachine::ChangeState() {
    // An exit handler may redirect the change, and an enter handler may still read how long the last state took.
    if (m_currentState >= 0) {
        Execute(&Handlers::onExit);
    }
    if (m_debug) {
        Log::Info("From {} to {}", m_currentState, m_nextState);
    }
    // Swapped between the two handlers, so exit still sees the old state as current, and enter
    // sees the new one with the old as last.
    m_lastState = std::exchange(m_currentState, m_nextState);
    Execute(&Handlers::onEnter);
    m_time = 0;
    m_timeFixed = 0;
}

void StateMachine::Execute(Function Handlers::* handler) const {
    (m_handlers.at(m_currentState).*handler)();
}

} // namespace pw
