#pragma once

#include "core/scene/MonoSingleton.h"
#include "game/common/levels/DriverData.h"

#include <deque>
#include <map>

namespace pw {

struct Driver;

/// Draws drivers from three pools, and repeats none until its pool is used up. Those whose plates were scanned are
/// remembered across launches. Whatever resets a pool, the latest half of its draws sit out the next ones, so that a
/// record and its excuse never come round again soon after the player met them.
class RandomDriverManager : public MonoSingleton<RandomDriverManager> {
public:
    /// The resource paths of drivers, which are also their client ids.
    using Pool = std::vector<std::string>;

    static void Describe(Fields<RandomDriverManager>& fields);

    /// None when the pool is empty.
    std::shared_ptr<DriverData> GetRandomDriver(RandomDriverEnum type);
    void MarkDriverAsUsed(const Driver& driverToMark);
    void UnloadDrivers();
    void SetDrivers(Pool good, Pool medium, Pool bad);

private:
    Pool PoolOf(RandomDriverEnum type) const;

    Pool m_goodDrivers;
    Pool m_mediumDrivers;
    Pool m_badDrivers;

    /// Drawn, but not scanned yet.
    std::map<RandomDriverEnum, Pool> m_tempUsedDrivers;
    /// The latest draws of each pool, oldest first.
    std::map<RandomDriverEnum, std::deque<std::string>> m_recentDraws;
    std::vector<std::shared_ptr<DriverData>> m_loadedDrivers;
};

} // namespace pw
