#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace pw {

class RankingCell;

/// The top of the leaderboard as it changes, with one more row for the local player who is not up there.
class RealTimeRankingWidget : public Component {
public:
    static void Describe(Fields<RealTimeRankingWidget>& fields);

private:
    void OnCreate() override;
    void Refresh();
    void RefreshExtraElement();

    std::vector<Ref<RankingCell>> m_elements;
    Ref<RankingCell> m_extraElement; // optional
};

} // namespace pw
