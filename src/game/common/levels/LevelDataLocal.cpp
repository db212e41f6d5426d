/*
 * Answers questions about a level number from two authored lists, one with a single scene per
 * level and one with several. SetOrder picks the list, and the getters switch on m_order and look
 * the entry up through Simple or Multi, which loop the level. Scene lists pass through Framed, so
 * a start or final scene without a name is left out.
 */
#include "game/common/levels/LevelDataLocal.h"

#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(LevelDataLocal);

void LevelDataLocal::Describe(Fields<LevelDataLocal>& fields) {
    fields.Add("loopedLevelBuffer", &LevelDataLocal::m_loopedLevelBuffer);
    fields.Add("simpleList", &LevelDataLocal::m_simpleList);
    fields.Add("multiList", &LevelDataLocal::m_multiList);
}

void LevelDataLocal::SetOrder(OrderType order) {
    m_order = order;
    // GetLevelCount depends on m_order, so the order is set first. A buffer of 5 over a list of 3
    // levels becomes 3, so no more levels repeat than there are.
    m_loopedLevelBuffer = std::min(m_loopedLevelBuffer, GetLevelCount());
}

int LevelDataLocal::GetLevelCount() const {
    return m_order == OrderType::LEVELS ? m_simpleList->GetLevelCount() : m_multiList->GetLevelCount();
}

std::vector<std::string> LevelDataLocal::GetScenesInternal(int level, int stage) const {
    // Generic over the list, because the two list types share only a template and have no common
    // base with these scenes.
    const auto framed = [](const auto& list, std::vector<std::string> scenes) {
        return Framed(list->startScene.GetName(), std::move(scenes), list->finalScene.GetName());
    };
    switch (m_order) {
    case OrderType::LEVELS: return framed(m_simpleList, {Simple(level).scene.GetName()});
    case OrderType::LEVELS_WITH_STAGES: return framed(m_multiList, {Multi(level).scenes.at(stage).GetName()});
    case OrderType::LEVELS_WITH_CHUNKS: return framed(m_multiList, Chunks(level));
    // The other orders have no authored form here and yield no scenes, not even the start and
    // final ones.
    default: return {};
    }
}

std::vector<std::string> LevelDataLocal::Chunks(int level) const {
    std::vector<std::string> scenes;
    for (const SceneReference& scene : Multi(level).scenes) {
        // Puts the in-between scene before each chunk but the first: a, b, c with x between them
        // gives a, x, b, x, c. If x has no name, Framed later drops it.
        if (!scenes.empty()) {
            scenes.push_back(m_multiList->inbetweenScene.GetName());
        }
        scenes.push_back(scene.GetName());
    }
    return scenes;
}

int LevelDataLocal::GetLevelSizeInternal(int level) const {
    return m_order == OrderType::LEVELS ? 1 : static_cast<int>(Multi(level).scenes.size());
}

std::string LevelDataLocal::GetUniqueIdInternal(int level, int stage) const {
    switch (m_order) {
    case OrderType::LEVELS: return Simple(level).scene.GetName();
    case OrderType::LEVELS_WITH_CHUNKS: return Multi(level).scenes.at(stage).GetName();
    default: return {};
    }
}

std::shared_ptr<Level> LevelDataLocal::GetSeverLevelData(int /*level*/, int /*stage*/) const {
    switch (m_order) {
    case OrderType::LEVELS: return m_simpleList->GetLevelData();
    case OrderType::LEVELS_WITH_CHUNKS: return m_multiList->GetLevelData();
    default: return nullptr;
    }
}

std::shared_ptr<Asset> LevelDataLocal::GetLevelCustomData(int level) const {
    switch (m_order) {
    case OrderType::LEVELS: return Simple(level).customData;
    case OrderType::LEVELS_WITH_STAGES:
    case OrderType::LEVELS_WITH_CHUNKS: return Multi(level).customData;
    default: return nullptr;
    }
}

} // namespace pw
