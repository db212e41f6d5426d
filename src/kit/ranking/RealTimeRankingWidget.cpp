/*
 * Keeps a fixed set of cells in step with the ranking, refilling them each time it reports a
 * change. Refresh handles the cells in order of position and then passes the optional extra one to
 * RefreshExtraElement.
 */
#include "kit/ranking/RealTimeRankingWidget.h"

#include "engine/fields/Fields.h"
#include "kit/ranking/Ranking.h"
#include "kit/ranking/RankingCell.h"

namespace pw {

PW_REGISTER(RealTimeRankingWidget);

void RealTimeRankingWidget::Describe(Fields<RealTimeRankingWidget>& fields) {
    fields.Add("elements", &RealTimeRankingWidget::m_elements);
    fields.Add("extraElement", &RealTimeRankingWidget::m_extraElement);
}

void RealTimeRankingWidget::OnCreate() {
    Ranking::RankingChanged.Add(this, &RealTimeRankingWidget::Refresh);
    // The event only comes with a later sort, so the cells are filled now from the ranking as it
    // stands.
    Refresh();
}

void RealTimeRankingWidget::Refresh() {
    const std::vector<Ref<RankedPlayer>> players = Ranking::RankedPlayers();
    for (int position = 0; position < std::ssize(m_elements); ++position) {
        const bool isTaken = position < std::ssize(players);
        // With 5 cells and 3 players, the last two cells are switched off.
        m_elements[position]->Object().SetActive(isTaken);
        if (isTaken) {
            m_elements[position]->Init(*players[position], position);
        }
    }
    if (m_extraElement) {
        RefreshExtraElement();
    }
}

void RealTimeRankingWidget::RefreshExtraElement() {
    const std::vector<Ref<RankedPlayer>> players = Ranking::RankedPlayers();
    std::vector<int> locals;
    for (int position = 0; position < std::ssize(players); ++position) {
        if (players[position]->IsLocalPlayer()) {
            locals.push_back(position);
        }
    }
    // Positions were gathered in rising order, so the front is the best-placed local player. With
    // 5 cells, position 4 is already on show and 5 is not.
    const bool isAtTheTop = !locals.empty() && locals.front() < std::ssize(m_elements);
    m_extraElement->Object().SetActive(!isAtTheTop);
    if (!isAtTheTop && !locals.empty()) {
        m_extraElement->Init(*players[locals.back()], locals.back());
    }
}

} // namespace pw
