#pragma once

#include "backend/Callbacks.h"
#include "backend/cache/CacheSearchCriteria.h"
#include "game/common/levels/ILevelData.h"

#include <span>

namespace pw {

struct BaseOptions;

namespace LevelRequest {
void GetLevels(const BaseOptions& options, CacheSearchCriteria cacheSearch,
               std::vector<CacheSearchCriteria> helperCacheSearch, ErrorCallback errorCallback,
               AnswerCallback successCallback, AnswerCallback cacheCallback);
}

/// The level list as the back-end serves it. Until it has answered, the list comes from the cache, and on a first start
/// from the one that ships with the game.
class LevelDataVeskar : public ILevelData, public Tracked {
public:
    LevelDataVeskar();

    void GetLevels();
    /// These scenes come before and after those of every stage.
    void SetStartEndChunk(std::string startChunk, std::string endChunk);
    std::shared_ptr<Level> GetServerMetadata(int level, int stage = 0) const { return GetSeverLevelData(level, stage); }

    std::vector<std::string> GetScenesInternal(int level, int stage) const override;
    int LoopedLevelBuffer() const override { return m_loopedLevelBuffer; }
    int GetLevelSizeInternal(int level) const override { return static_cast<int>(At(level).scenes.size()); }
    std::string GetUniqueIdInternal(int level, int stage) const override;
    /// Also fetches the list.
    void SetOrder(OrderType order) override;
    std::shared_ptr<Level> GetSeverLevelData(int level, int stage) const override;
    int GetLevelCount() const override { return static_cast<int>(m_levels.size()); }
    void ApplyDataFilter(const FilterByClientId& filterFunc) override;
    std::shared_ptr<Asset> GetLevelCustomData(int level) const override;

protected:
    virtual void AddToSearch(std::vector<CacheSearchCriteria>& /*helperSearch*/) {}
    virtual void OverrideGetLevelsSuccess(std::span<const std::shared_ptr<Level>> /*orderedLevels*/,
                                          const ResponseObjectHandler& /*objHandler*/) {}

private:
    struct Entry {
        std::shared_ptr<Level> document;
        /// One text for each stage.
        std::vector<std::string> scenes;
    };

    void GetLevelsSuccessCallback(const ResponseObjectHandler* objHandler);
    void GetLevelsSuccess(std::span<const std::shared_ptr<Level>> levels);
    int Looped(int level) const { return LoopLevel(level, GetLevelCount(), m_loopedLevelBuffer); }
    const Entry& At(int level) const { return m_levels[Looped(level)]; }

    std::vector<Entry> m_levels;
    std::string m_startChunk;
    std::string m_endChunk;
    int m_loopedLevelBuffer;
    OrderType m_order = OrderType::LEVELS;
};

} // namespace pw
