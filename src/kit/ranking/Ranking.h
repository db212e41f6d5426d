#pragma once

#include "base/Event.h"
#include "core/scene/MonoSingleton.h"
#include "kit/ranking/RankedPlayer.h"

#include <vector>

namespace pw {

/// The live leaderboard. However many scores change in a frame, it sorts and tells its listeners once, late in it.
class Ranking : public MonoSingleton<Ranking> {
public:
    PW_EVENT(RankingChanged, SendRankingChangedEvent);

    /// The best first, as of the last sort.
    static const std::vector<Ref<RankedPlayer>>& RankedPlayers();
    static void RegisterElement(RankedPlayer& player);
    static void DeregisterElement(const RankedPlayer& player);
    static void Clear() { s_ranking->clear(); }
    static void ScoreChanged();

    /// Negative when x comes first: by points, then the local player, then by name from Z to A.
    static int Compare(const RankedPlayer& x, const RankedPlayer& y);

private:
    void OnLateUpdate() override;

    static inline Static<std::vector<Ref<RankedPlayer>>> s_ranking;

    bool m_scoreChanged = false;
};

} // namespace pw
