/*
 * Gives the rest of the game one place to ask about levels, and forwards each question to the
 * ILevelData source behind m_levelData. Init must have run first, because the forwarding getters
 * use the source without a check.
 */
#pragma once

#include "core/scene/MonoSingleton.h"
#include "game/common/levels/ILevelData.h"

namespace pw {

/// Says what is played at each level number, whichever source the list comes from.
class LevelOrderManager : public MonoSingleton<LevelOrderManager> {
public:
    static void Describe(Fields<LevelOrderManager>& fields);
    // Uses the numbers as given, without looping: level 12 gives "l12s0" however short the list
    // is.
    static std::string GetSenarioKey(int level, int stage = 0);

    OrderType Order() const { return m_order; }
    int GetlevelCount() const { return m_levelData->GetLevelCount(); }
    int LoopedLevelBuffer() const { return m_levelData->LoopedLevelBuffer(); }
    std::vector<std::string> GetScenes(int level, int stage = 0) const {
        return m_levelData->GetScenesInternal(level, stage);
    }
    int GetLevelSize(int level) const { return m_levelData->GetLevelSizeInternal(level); }
    std::string GetUniqueId(int level, int stage = 0) const { return m_levelData->GetUniqueIdInternal(level, stage); }
    std::shared_ptr<Level> GetServerLevelData(int level, int stage = 0) const {
        return m_levelData->GetSeverLevelData(level, stage);
    }
    std::vector<std::shared_ptr<Level>> GetAllLevels() const;

    template <class T>
    std::shared_ptr<T> GetLevelCustomData(int level) const {
        // Null when the level has no asset or one of another type. A served list throws instead.
        return std::dynamic_pointer_cast<T>(m_levelData->GetLevelCustomData(level));
    }

    /// Applies now, and to every later list.
    void SetLevelDataFilter(FilterByClientId filterFunc);

protected:
    void Init() override;
    /// Sets m_levelData; a subclass may choose another source.
    virtual void InstantiateLevelDataType();

    // Refers to the source without being its owner here; m_ownSource holds the default one.
    Ref<ILevelData> m_levelData;

private:
    void ApplyFilter();
    void OnNewPlayer();

    OrderType m_order = OrderType::LEVELS;

    // Stays empty when a subclass chooses another source, which must then be kept alive elsewhere.
    std::unique_ptr<ILevelData> m_ownSource;
    FilterByClientId m_levelDataFilter;
};

} // namespace pw
