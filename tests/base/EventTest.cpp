/*
 * Checks how events and callbacks behave when their listeners change or die, even in the middle of
 * a raise or from other threads. The listeners derive from Tracked and write to a string or
 * counter that the test owns, so what was heard can still be read after a listener is gone.
 */
#include "base/Event.h"
#include "base/Ref.h"

#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <thread>

namespace pw {
namespace {

struct Listener : Tracked {
    explicit Listener(std::string& heard) : heard(heard) {}
    void Hear(char sound) { heard += sound; }
    void Nod() { heard += '.'; }

    std::string& heard;
};

TEST(Event, AllowsDuplicatesAndRemovesTheLastMatch) {
    std::string heard;
    Listener listener(heard);
    Event<char> event;
    event.Add(&listener, &Listener::Hear);
    event.Add(&listener, &Listener::Nod);
    event.Add(&listener, &Listener::Hear);
    event.Raise('a');
    // Taking the last Hear leaves Hear, Nod, so 'b' adds "b."; taking the first would add ".b"
    // instead.
    event.Remove(&listener, &Listener::Hear);
    event.Raise('b');
    EXPECT_EQ(heard, "a.ab.");
}

TEST(Event, ARaiseWalksTheListItStartedWithButSkipsTheDead) {
    std::string heard;
    Listener meddler(heard);
    Listener removed(heard);
    auto doomed = std::make_unique<Listener>(heard);
    Event<char> event;
    event.Add(&meddler, [&] {
        // During the first raise, the removed listener is still heard, the newly added Nod is not,
        // and the destroyed one is skipped: "a". The second raise finds Nod alone and adds the
        // dot.
        event.RemoveAll(&meddler);
        event.Remove(&removed, &Listener::Hear);
        event.Add(&meddler, &Listener::Nod);
        doomed.reset();
    });
    event.Add(&removed, &Listener::Hear);
    event.Add(doomed.get(), &Listener::Hear);
    event.Raise('a');
    event.Raise('b');
    EXPECT_EQ(heard, "a.");
}

struct Counter : Tracked {
    explicit Counter(std::atomic<int>& calls) : calls(calls) {}
    void Count() { ++calls; }

    std::atomic<int>& calls;
};

TEST(Event, TwoThreadsChangeTheListWhileARaiseWalksItAndNoChangeIsLost) {
    constexpr int EACH = 500;
    std::atomic<int> calls = 0;
    // A deque keeps its elements in place as it grows, so the pointers given to the event stay
    // valid.
    std::deque<Counter> counters; // made here, since lifetimes begin on the main thread
    for (int index = 0; index < 2 * EACH; ++index) {
        counters.emplace_back(calls);
    }
    Event<> event;
    std::atomic<int> running = 2;
    const auto subscribe = [&](int first) {
        for (int index = first; index < first + EACH; ++index) {
            event.Add(&counters[index], &Counter::Count);
        }
        for (int index = first; index < first + EACH; index += 2) {
            event.Remove(&counters[index], &Counter::Count);
        }
        --running;
    };
    std::thread one(subscribe, 0);
    std::thread other(subscribe, EACH);
    int raises = 0;
    // The second condition ensures one raise even if both threads finish before the loop starts.
    while (running > 0 || raises == 0) {
        event.Raise();
        ++raises;
    }
    one.join();
    other.join();

    // How many calls the overlapping raises made depends on timing, so the count starts again.
    // Each thread added 500 counters and removed every second one, which leaves 250 + 250 = 500.
    calls = 0;
    event.Raise();
    EXPECT_EQ(calls, EACH);
}

TEST(Lifetime, StaleReferencesAndCallbacksStayDeadWhenTheirSlotIsReused) {
    std::string heard;
    std::optional<Listener> listener(std::in_place, heard);
    const Ref<Listener> ref = *listener;
    const Callback<char> callback{&*listener, &Listener::Hear};
    callback('a');
    // The new listener is built in the same storage, so its address cannot tell it from the old
    // one.
    listener.emplace(heard);
    callback('b');
    EXPECT_EQ(heard, "a");
    EXPECT_FALSE(ref);
}

TEST(Callback, AOneShotMayStoreItsSuccessor) {
    int calls = 0;
    Callback<> next;
    // The running callback overwrites the variable that holds it. The first call stores the
    // successor, the second counts, and the third finds nothing; clearing after the call would
    // lose the successor.
    next = [&] { next = [&] { ++calls; }; };
    next.CallOnce();
    next.CallOnce();
    next.CallOnce();
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace pw
