/*
 * Picks a random driver of the wanted type while avoiding those already used. Three records rule
 * drivers out: the saved list of scanned ones, the drawn ones not yet scanned, and the recent
 * draws, which outlive a reset of the other two. MarkDriverAsUsed turns a draw into a scan, and
 * UnloadDrivers releases the assets that the draws have loaded.
 */
#include "game/patrol/drivers/RandomDriverManager.h"

#include "base/math/Random.h"
#include "core/Brelvo.h"
#include "engine/fields/Fields.h"
#include "game/common/save/GameBuckets.h"
#include "game/patrol/drivers/Driver.h"

namespace pw {

PW_REGISTER(RandomDriverManager);

void RandomDriverManager::Describe(Fields<RandomDriverManager>& fields) {
    fields.Add("goodDrivers", &RandomDriverManager::m_goodDrivers);
    fields.Add("mediumDrivers", &RandomDriverManager::m_mediumDrivers);
    fields.Add("badDrivers", &RandomDriverManager::m_badDrivers);
}

std::shared_ptr<DriverData> RandomDriverManager::GetRandomDriver(RandomDriverEnum type) {
    const Pool scanned = Brelvo::GetList<std::string>(BucketGameplay::RANDOM_DRIVERS_USED, EnumName(type));
    Pool& drawn = m_tempUsedDrivers[type];
    Pool candidates = PoolOf(type);
    if (candidates.empty()) {
        return nullptr;
    }
    std::erase_if(candidates, [&](const std::string& id) {
        return std::ranges::count(scanned, id) + std::ranges::count(drawn, id) > 0;
    });
    // Everything has been scanned or drawn, so both records are emptied and the whole pool is open
    // again. The recent draws are kept on purpose, to stop a reset from bringing back the last
    // driver at once.
    if (candidates.empty()) {
        candidates = PoolOf(type);
        drawn.clear();
        Brelvo::SetList(BucketGameplay::RANDOM_DRIVERS_USED, Pool(), EnumName(type));
    }
    // What is left may be only drivers drawn a moment ago and not scanned: then any other of the pool may come first.
    std::deque<std::string>& recent = m_recentDraws[type];
    const auto isRecent = [&](const std::string& id) { return std::ranges::count(recent, id) > 0; };
    // Tries the unused drivers first, then the whole pool, each without the recent ones. If
    // neither leaves any, the candidates stay as they were, so there is still something to pick.
    for (Pool fresh : {candidates, PoolOf(type)}) {
        std::erase_if(fresh, isRecent);
        if (!fresh.empty()) {
            candidates = std::move(fresh);
            break;
        }
    }
    const std::string& pick = drawn.emplace_back(Random::Pick(candidates));
    recent.push_back(pick);
    // A pool of 6 keeps its last 3 draws and a pool of 1 keeps none, so a lone driver can be drawn
    // again.
    while (recent.size() > PoolOf(type).size() / 2) {
        recent.pop_front();
    }
    auto driver = Resources::Load<DriverData>(pick);
    if (driver) {
        m_loadedDrivers.push_back(driver);
    }
    return driver;
}

void RandomDriverManager::MarkDriverAsUsed(const Driver& driverToMark) {
    const RandomDriverEnum type = driverToMark.randomDriver;
    if (type != RandomDriverEnum::NO_RANDOM) {
        Pool scanned = Brelvo::GetList<std::string>(BucketGameplay::RANDOM_DRIVERS_USED, EnumName(type));
        // The client id must equal the resource path in the pool, or GetRandomDriver would not
        // recognise the driver as scanned.
        scanned.push_back(driverToMark.clientID);
        Brelvo::SetList(BucketGameplay::RANDOM_DRIVERS_USED, scanned, EnumName(type));
        // Drivers that were drawn but passed by unscanned become available again.
        m_tempUsedDrivers[type].clear();
    }
}

void RandomDriverManager::UnloadDrivers() {
    for (; !m_loadedDrivers.empty(); m_loadedDrivers.pop_back()) {
        Resources::Release(*m_loadedDrivers.back());
    }
}

void RandomDriverManager::SetDrivers(Pool good, Pool medium, Pool bad) {
    m_goodDrivers = std::move(good);
    m_mediumDrivers = std::move(medium);
    m_badDrivers = std::move(bad);
}

RandomDriverManager::Pool RandomDriverManager::PoolOf(RandomDriverEnum type) const {
    switch (type) {
    case RandomDriverEnum::GOOD: return m_goodDrivers;
    case RandomDriverEnum::MEDIUM: return m_mediumDrivers;
    case RandomDriverEnum::BAD: return m_badDrivers;
    case RandomDriverEnum::NO_RANDOM: break;
    }
    return {};
}

} // namespace pw
