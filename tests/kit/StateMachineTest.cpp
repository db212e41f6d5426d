/*
 * Checks when a state machine calls its handlers, by letting each handler write a short mark into
 * one string. SetState only files a request; Update carries it out by leaving the old state,
 * entering the new one and updating it in the same frame.
 */
#include "kit/StateMachine.h"

#include "engine/scene/Time.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

class StateMachineTest : public testing::Test {
protected:
    enum class State { A, B, C, COUNT };

    StateMachineTest() {
        for (const State state : {State::A, State::B, State::C}) {
            const std::string name(1, static_cast<char>('A' + static_cast<int>(state)));
            // The marks are + for enter, the bare name for update, - for exit and ! for the fixed
            // update.
            m_machine.RegisterState(state, Note("+" + name), Note(name), Note("-" + name), Note("!" + name));
        }
        m_machine.SetState(State::A);
    }

    Callback<> Note(const std::string& call) {
        return [this, call] { m_calls += call + " "; };
    }

    std::string Frame() {
        m_machine.FixedUpdate();
        m_machine.Update();
        return std::exchange(m_calls, "");
    }

    TestWorld m_world;
    StateMachine m_machine{State::COUNT};
    std::string m_calls;
};

TEST_F(StateMachineTest, TheLastRequestTakesEffectInTheNextUpdate) {
    // The fixed update ran before A was entered, so its mark is missing here.
    EXPECT_EQ(Frame(), "+A A ");
    m_machine.SetState(State::B);
    // The request for B is overwritten before it is used, so A is neither left nor entered again.
    m_machine.SetState(State::A);
    EXPECT_EQ(Frame(), "!A A ");
    EXPECT_EQ(m_machine.GetStateTime(), Time::TICK);

    m_machine.SetState(State::B);
    EXPECT_FALSE(m_machine.IsState(State::B));
    EXPECT_EQ(Frame(), "!A -A +B B ");
    EXPECT_EQ(m_machine.GetLastState(), 0);
    EXPECT_EQ(m_machine.GetStateTime(), 0);

    m_machine.SetState(State::COUNT);
    // SetState accepts the out-of-range value; the frame that takes it up throws.
    EXPECT_THROW(Frame(), std::out_of_range);
}

TEST_F(StateMachineTest, AnExitHandlerRedirectsAndAnEnterHandlerWaitsItsTurn) {
    // Registering a state again replaces all its handlers, so A no longer leaves marks.
    m_machine.RegisterState(State::A, {}, {}, [this] { m_machine.SetState(State::C); });
    m_machine.RegisterState(State::C, [this] { m_machine.SetState(State::B); }, Note("C"));
    Frame();
    m_machine.SetState(State::B);
    // Leaving A swaps the target from B to C. The request for B made on entering C waits, so C
    // still gets its update.
    EXPECT_EQ(Frame(), "C ");
    EXPECT_EQ(Frame(), "+B B ");
}

} // namespace
} // namespace pw
