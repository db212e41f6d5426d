/*
 * Makes one cell for each ranked competitor, once, under the positions of the last sort.
 */
#include "kit/ranking/RankingWidget.h"

#include "engine/fields/Fields.h"
#include "engine/resources/Template.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "kit/ranking/Ranking.h"
#include "kit/ranking/RankingCell.h"

namespace pw {

PW_REGISTER(RankingWidget);

void RankingWidget::Describe(Fields<RankingWidget>& fields) {
    fields.Add("cellModel", &RankingWidget::m_cellModel);
    fields.Add("layout", &RankingWidget::m_layout);
}

void RankingWidget::OnStart() {
    int position = 0;
    // Walks a copy, since anything created in the loop that joins the ranking would otherwise
    // disturb the iteration.
    for (const Ref<RankedPlayer>& player : std::vector(Ranking::RankedPlayers())) {
        Instantiate<RankingCell>(m_cellModel, m_layout->Object())->Init(*player, position++);
    }
}

} // namespace pw
