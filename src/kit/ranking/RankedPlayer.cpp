/*
 * Keeps a competitor in the shared ranking between its create and destroy hooks, and flags the
 * ranking for a new sort when points are set.
 */
#include "kit/ranking/RankedPlayer.h"

#include "engine/fields/Fields.h"
#include "kit/ranking/Ranking.h"

namespace pw {

PW_REGISTER(RankedPlayer);

void RankedPlayer::Describe(Fields<RankedPlayer>& fields) {
    fields.Add("points", &RankedPlayer::m_points);
    fields.Add("name", &RankedPlayer::m_name);
    fields.Add("isLocalPlayer", &RankedPlayer::m_isLocalPlayer);
    fields.Action("AddPoints", &RankedPlayer::AddPoints);
}

void RankedPlayer::OnCreate() {
    Ranking::RegisterElement(*this);
}

void RankedPlayer::OnDestroy() {
    Ranking::DeregisterElement(*this);
}

void RankedPlayer::Init(std::string name, bool isLocalPlayer) {
    m_name = std::move(name);
    m_isLocalPlayer = isLocalPlayer;
    // This writes the points directly, so it raises no flag for a sort.
    Reset();
}

void RankedPlayer::SetPoints(int points) {
    m_points = points;
    Ranking::ScoreChanged();
}

} // namespace pw
