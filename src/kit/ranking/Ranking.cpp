#include "kit/ranking/Ranking.h"

#include "base/Lists.h"
#include "base/text/Strings.h"
#include "engine/fields/Fields.h"

#include <compare>
#include <tuple>

namespace pw {
namespace {

/// A name as a dictionary files it: in small letters, and without the accents of western Europe.
std::string Filed(std::string_view name) {
    constexpr char ACCENTED = '\xc3'; // leads U+00C0 to U+00FF, whose two halves are the two cases
    constexpr std::string_view PLAIN = "aaaaaaaceeeeiiiidnooooo*ouuuuyty";
    std::string filed = Strings::ToLower(name);
    for (std::size_t index = 0; index + 1 < filed.size(); ++index) {
        if (filed[index] == ACCENTED) {
            filed.replace(index, 2, 1, PLAIN[filed[index + 1] & 0x1f]);
        }
    }
    return filed;
}

/// Between names that are filed alike, small letters come before capitals.
std::strong_ordering CompareNames(const std::string& a, const std::string& b) {
    return std::tuple(Filed(a), Strings::ToLower(a), b) <=> std::tuple(Filed(b), Strings::ToLower(b), a);
}

int SignOf(std::strong_ordering order) {
    return order < 0 ? -1 : static_cast<int>(order > 0);
}

} // namespace

PW_REGISTER(Ranking);

const std::vector<Ref<RankedPlayer>>& Ranking::RankedPlayers() {
    std::erase(*s_ranking, nullptr); // one that was registered while inactive gets no destroy hook
    return *s_ranking;
}

void Ranking::RegisterElement(RankedPlayer& player) {
    if (!Lists::Contains(*s_ranking, &player, &Ref<RankedPlayer>::Get)) {
        s_ranking->emplace_back(player);
        ScoreChanged();
    }
}

void Ranking::DeregisterElement(const RankedPlayer& player) {
    std::erase(*s_ranking, &player);
}

void Ranking::ScoreChanged() {
    if (const Ref<Ranking> ranking = Instance()) {
        ranking->m_scoreChanged = true;
    }
}

int Ranking::Compare(const RankedPlayer& x, const RankedPlayer& y) {
    if (x.Points() != y.Points() || &x == &y) {
        return SignOf(y.Points() <=> x.Points());
    }
    if (x.IsLocalPlayer() || y.IsLocalPlayer()) {
        return x.IsLocalPlayer() ? -1 : 1;
    }
    return SignOf(CompareNames(y.GetName(), x.GetName()));
}

void Ranking::OnLateUpdate() {
    if (!m_scoreChanged) {
        return;
    }
    std::erase(*s_ranking, nullptr);
    // Asked this way round, two local players on equal points tie, where each would otherwise lead the other.
    std::ranges::sort(*s_ranking, [](const RankedPlayer* x, const RankedPlayer* y) { return Compare(*y, *x) > 0; });
    SendRankingChangedEvent();
    m_scoreChanged = false;
}

} // namespace pw
