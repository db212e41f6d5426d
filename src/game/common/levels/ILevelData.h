#pragma once

#include "base/Event.h"

#include <memory>
#include <string>
#include <vector>

namespace pw {

class Asset;
struct Level;

/// How the entries of a level list become levels and stages.
enum class OrderType { LEVELS, LEVELS_WITH_STAGES, LEVELS_WITH_CHUNKS, LEVELS_WITH_STAGE_WITH_CHUNKS, OVERRIDE };

/// True keeps the level that has this scene.
using FilterByClientId = std::function<bool(const std::string& clientid)>;

/// The entry that a level plays: past the end, the last few repeat, or all of them for a buffer of 0 or less. An empty
/// list throws.
int LoopLevel(int level, int count, int buffer);

/// A source of the level list. Levels count from 0 and loop; a stage that does not exist throws.
class ILevelData {
public:
    virtual ~ILevelData() = default;

    /// In the order of loading.
    virtual std::vector<std::string> GetScenesInternal(int level, int stage) const = 0;
    virtual int LoopedLevelBuffer() const = 0;
    /// The number of stages.
    virtual int GetLevelSizeInternal(int level) const = 0;
    virtual std::string GetUniqueIdInternal(int level, int stage) const = 0;
    virtual void SetOrder(OrderType order) = 0;
    virtual std::shared_ptr<Level> GetSeverLevelData(int level, int stage) const = 0;
    virtual int GetLevelCount() const = 0;
    virtual void ApplyDataFilter(const FilterByClientId& filterFunc) = 0;
    virtual std::shared_ptr<Asset> GetLevelCustomData(int level) const = 0;

    Event<> LevelsUpdatedEvent;

protected:
    /// The scenes between a first and a last one, less those that have no name.
    static std::vector<std::string> Framed(std::string first, std::vector<std::string> scenes, std::string last);
};

} // namespace pw
