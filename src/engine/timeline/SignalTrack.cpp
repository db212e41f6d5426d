/*
 * Reads a track of timed actions and fires them while a timeline plays. ReadSignalTrack checks the
 * table and keeps its entries in order, Bind ties each action to the track's target, and Evaluate
 * invokes the calls whose time the player's clock has just passed. A call may stop or replay the
 * player, so the play count is watched between calls.
 */
#include "engine/timeline/TimelineTracks.h"

#include "engine/fields/ActionList.h"
#include "engine/timeline/TimelinePlayer.h"

#include <fmt/format.h>

namespace pw {
namespace {

struct Signal {
    float time = 0;
    std::string action;
    ActionArgument argument;
};

class BoundSignalTrack final : public BoundTrack {
public:
    BoundSignalTrack(TimelinePlayer& player, SceneObject& object, const std::vector<Signal>& signals)
        : m_player(player), m_object(object) {
        for (const Signal& signal : signals) {
            m_calls.emplace_back(signal.time, ActionList::Bind(object, signal.action, signal.argument));
        }
    }

    void Evaluate(double from, double to) override {
        // A pause leaves this count as it is, so the rest of the window still fires after one.
        const std::uint64_t run = m_player->PlayCount();
        for (std::size_t index = 0; index < m_calls.size() && m_player && m_player->PlayCount() == run; ++index) {
            // The window leaves out `from` and takes in `to`: steps from 0 to 0.5 and from 0.5 to
            // 1 fire a signal at 0.5 once. A play comes from -1, which lets a signal at 0 fire.
            if (const auto& [time, call] = m_calls[index]; time > from && time <= to) {
                call.Invoke();
            }
        }
    }

    OutputTrack Output() const override { return {.kind = "signals", .object = m_object}; }

private:
    Ref<TimelinePlayer> m_player;
    Ref<SceneObject> m_object;
    std::vector<std::pair<float, ActionList>> m_calls;
};

class SignalTrack final : public TimelineTrack {
public:
    float End() const override { return signals.empty() ? 0 : signals.back().time; }

    std::unique_ptr<BoundTrack> Bind(TimelinePlayer& player, float /*duration*/) const override {
        return std::make_unique<BoundSignalTrack>(player, FindTarget(*this, player), signals);
    }

    std::vector<Signal> signals;
};

Signal ReadSignal(const DataNode& node) {
    const std::span<const DataNode> parts = node.Items();
    if (parts.size() != 2 && parts.size() != 3) {
        node.Fail("a signal is a time, an action and perhaps an argument");
    }
    Signal signal{parts[0].AsFloat(), parts[1].AsText(),
                  parts.size() == 3 ? ReadActionArgument(parts[2]) : ActionArgument()};
    if (signal.time < 0 || !ActionList::IsKnown(signal.action)) {
        node.Fail(fmt::format("there is no action \"{}\"", signal.action));
    }
    return signal;
}

} // namespace

std::unique_ptr<TimelineTrack> ReadSignalTrack(const DataNode& table) {
    CheckKeys(table, {"signals", "calls"});
    auto track = std::make_unique<SignalTrack>();
    std::ranges::transform(table.Require("calls").Items(), std::back_inserter(track->signals), ReadSignal);
    // Equal times pass, and fire in the order of the file. End() relies on the last signal being
    // the latest.
    if (!std::ranges::is_sorted(track->signals, {}, &Signal::time)) {
        table.Require("calls").Fail("signals go in order of time");
    }
    return track;
}

} // namespace pw
