/*
 * Keeps two authored scene lists and one loop buffer behind the ILevelData interface. The order
 * chosen through SetOrder decides which list answers, and the private lookups hand the shared
 * buffer to that list. The content comes from the described fields, so nothing is fetched and
 * LevelsUpdatedEvent is not raised.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/common/levels/SceneLists.h"

namespace pw {

/// The level list as authored assets give it, for a game without a back-end.
class LevelDataLocal : public Component, public ILevelData {
public:
    static void Describe(Fields<LevelDataLocal>& fields);

    std::vector<std::string> GetScenesInternal(int level, int stage) const override;
    int LoopedLevelBuffer() const override { return m_loopedLevelBuffer; }
    int GetLevelSizeInternal(int level) const override;
    std::string GetUniqueIdInternal(int level, int stage) const override;
    void SetOrder(OrderType order) override;
    std::shared_ptr<Level> GetSeverLevelData(int level, int stage) const override;
    int GetLevelCount() const override;
    // Authored lists play as they stand; a filter has no effect on them.
    void ApplyDataFilter(const FilterByClientId& /*filterFunc*/) override {}
    std::shared_ptr<Asset> GetLevelCustomData(int level) const override;

private:
    // The reference points into the list's own vector, so it must not outlive a change to that
    // list. An empty list throws.
    const SimpleSceneData& Simple(int level) const { return m_simpleList->GetSceneData(level, m_loopedLevelBuffer); }
    const MultiSceneData& Multi(int level) const { return m_multiList->GetSceneData(level, m_loopedLevelBuffer); }
    std::vector<std::string> Chunks(int level) const;

    int m_loopedLevelBuffer = 1;
    // Both lists start out empty instead of null, so GetLevelCount gives 0 when no list has been
    // assigned.
    std::shared_ptr<SimpleSceneListData> m_simpleList = std::make_shared<SimpleSceneListData>();
    std::shared_ptr<MultiSceneListData> m_multiList = std::make_shared<MultiSceneListData>();

    OrderType m_order = OrderType::LEVELS;
};

} // namespace pw
