#pragma once

#include "base/Callback.h"

#include <type_traits>
#include <vector>

namespace pw {

/// Runs the handlers of one state out of an enum's. A change can be asked for at any time, and takes effect at the
/// start of the next Update.
class StateMachine {
public:
    using Function = Callback<>;
    static constexpr int NO_STATE = -1;

    /// A member of the owner's enum, which counts from 0.
    struct State {
        template <class T>
            requires std::is_enum_v<T> || std::same_as<T, int>
        State(T value) : index(static_cast<int>(value)) {}

        int index;
    };

    /// With debug, every request and change is logged.
    explicit StateMachine(State nStates, bool debug = false) : m_handlers(nStates.index), m_debug(debug) {}

    void RegisterState(State state, Function onEnter = {}, Function onUpdate = {}, Function onExit = {},
                       Function onFixedUpdate = {});
    /// The last request wins, and one for the current state does nothing.
    void SetState(State state);

    bool IsState(State state) const { return m_currentState == state.index; }
    int GetState() const { return m_currentState; }
    int GetLastState() const { return m_lastState; }
    /// Scaled seconds since the current state was entered.
    float GetStateTime() const { return m_time; }
    float GetStateTimeFixed() const { return m_timeFixed; }

    /// Throws when no state has been set, or one that is out of range.
    void Update();
    void FixedUpdate();

private:
    struct Handlers {
        Function onEnter;
        Function onUpdate;
        Function onExit;
        Function onFixedUpdate;
    };

    void ChangeState();
    void Execute(Function Handlers::* handler) const;

    std::vector<Handlers> m_handlers;
    bool m_debug;
    int m_currentState = NO_STATE;
    int m_nextState = NO_STATE;
    int m_lastState = NO_STATE;
    float m_time = 0;
    float m_timeFixed = 0;
};

} // namespace pw
