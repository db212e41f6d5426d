/*
 * Sets up the source of the level list and keeps the filter applied to it. Init creates the
 * source, subscribes to its updates and then sets the order, which for a served list starts the
 * fetch.
 */
#include "game/common/levels/LevelOrderManager.h"

#include "backend/ServerEvents.h"
#include "engine/fields/Fields.h"
#include "game/common/levels/LevelDataVeskar.h"

namespace pw {

PW_REGISTER(LevelOrderManager);

void LevelOrderManager::Describe(Fields<LevelOrderManager>& fields) {
    fields.Add("order", &LevelOrderManager::m_order);
}

void LevelOrderManager::Init() {
    InstantiateLevelDataType();
    // Subscribed before SetOrder, so that a list arriving during that call is filtered too.
    m_levelData->LevelsUpdatedEvent.Add(this, &LevelOrderManager::ApplyFilter);
    ServerEvents::NewPlayer.Add(this, &LevelOrderManager::OnNewPlayer);
    m_levelData->SetOrder(m_order);
}

void LevelOrderManager::InstantiateLevelDataType() {
    m_ownSource = std::make_unique<LevelDataVeskar>();
    m_levelData = m_ownSource.get();
}

void LevelOrderManager::OnNewPlayer() {
    // Only a served list is fetched again; for another kind of source the cast gives nothing.
    if (LevelDataVeskar* served = m_levelData.As<LevelDataVeskar>()) {
        served->GetLevels();
    }
}

void LevelOrderManager::SetLevelDataFilter(FilterByClientId filterFunc) {
    m_levelDataFilter = std::move(filterFunc);
    ApplyFilter();
}

void LevelOrderManager::ApplyFilter() {
    // The filter may be set before Init has made a source; it is then applied on the first update.
    if (m_levelData && m_levelDataFilter) {
        m_levelData->ApplyDataFilter(m_levelDataFilter);
    }
}

std::string LevelOrderManager::GetSenarioKey(int level, int stage) {
    return fmt::format("l{}s{}", level, stage);
}

std::vector<std::shared_ptr<Level>> LevelOrderManager::GetAllLevels() const {
    std::vector<std::shared_ptr<Level>> levels(GetlevelCount());
    for (int level = 0; auto& document : levels) {
        document = GetServerLevelData(level++);
    }
    return levels;
}

} // namespace pw
