/*
 * Counts boots, sessions and plays, and keeps install, version and session times, all in
 * BucketUseStats through SaveDataManager. Initialise counts a boot and must follow the loading of
 * the saves, or it would take a known install for a new one. After that, resuming opens a session
 * and pausing closes it by adding its length to the stored total. Without save data the stored
 * counts and times read as 0 and nothing is written.
 */
#include "core/save/UseStatsManager.h"

#include "core/events/CoreEvents.h"
#include "core/save/KitBuckets.h"
#include "core/save/SaveDataManager.h"
#include "core/utils/AppVersion.h"

#include <string>

namespace pw {

void UseStatsManager::Initialise(SaveDataManager& saveDataManager) {
    m_saveData = saveDataManager;
    // 0 means that no time is stored, so the install time is set once and later boots keep it.
    if (GetInstallTime() == 0) {
        m_saveData->SetLong(BucketUseStats::STATS_INSTALL_TIME, {}, TimeUtils::GetEpochTimeMills());
    }
    Increment(BucketUseStats::STATS_BOOT_COUNT);
    Increment(BucketUseStats::STATS_BOOT_COUNT_THIS_VERSION);
    // Runs after the increments, so a change of version resets the boot just counted: a stored 4
    // becomes 5 and then 0, and the next boot makes it 1.
    RecordVersion();
}

void UseStatsManager::RecordVersion() {
    const std::string version = AppVersion::GetApplicationVersion();
    // A new install has no stored version, so it also takes this branch.
    if (m_saveData->GetString(BucketUseStats::CURRENT_INSTALL_VERSION, {}, "") != version) {
        m_saveData->SetInt(BucketUseStats::STATS_SESSION_COUNT_THIS_VERSION, {}, 0);
        m_saveData->SetInt(BucketUseStats::STATS_BOOT_COUNT_THIS_VERSION, {}, 0);
        m_saveData->SetString(BucketUseStats::CURRENT_INSTALL_VERSION, {}, version);
    }
    // Written only while empty, so it keeps the first version recorded and can be compared with
    // the running one later.
    if (m_saveData->GetString(BucketUseStats::ORIGINAL_INSTALL_VERSION, {}, "").empty()) {
        m_saveData->SetString(BucketUseStats::ORIGINAL_INSTALL_VERSION, {}, version);
    }
}

void UseStatsManager::DoOnApplicationPause(bool paused) {
    const std::int64_t now = TimeUtils::GetEpochTimeMills();
    if (paused) {
        if (m_saveData) {
            m_saveData->SetLong(BucketUseStats::STATS_SESSION_FINISHED_TIME_STAMP, {}, now);
            // Must come before m_paused changes, because the getter adds the running session only
            // while not paused. With 60000 stored and 5000 running, 65000 is written; a second
            // pause in a row adds nothing.
            m_saveData->SetLong(BucketUseStats::ACCUMULATIVE_SESSION_TIME, {}, GetAccumulativeSessionTime());
        }
    } else {
        Increment(BucketUseStats::STATS_SESSION_COUNT);
        Increment(BucketUseStats::STATS_SESSION_COUNT_THIS_VERSION);
        m_sessionStartTime = now;
    }
    m_paused = paused;
}

void UseStatsManager::RecordANewPlay() {
    ++m_gamesPlayedThisBoot;
    Increment(BucketUseStats::TOTAL_NUMBER_OF_PLAYS);
    // Sent last, so listeners already read the raised counts.
    CoreEvents::SendNewPlayRecordedEvent();
}

int UseStatsManager::GetNumberOfBoots() const {
    return Counter(BucketUseStats::STATS_BOOT_COUNT);
}

int UseStatsManager::GetNumberOfBootsThisVersion() const {
    return Counter(BucketUseStats::STATS_BOOT_COUNT_THIS_VERSION);
}

int UseStatsManager::GetNumberOfSessions() const {
    return Counter(BucketUseStats::STATS_SESSION_COUNT);
}

int UseStatsManager::GetNumberOfSessionsThisVersion() const {
    return Counter(BucketUseStats::STATS_SESSION_COUNT_THIS_VERSION);
}

int UseStatsManager::GetTotalNumberOfPlays() const {
    return Counter(BucketUseStats::TOTAL_NUMBER_OF_PLAYS);
}

int UseStatsManager::GetInterstitialsWatched() const {
    return Counter(BucketUseStats::INTERSTITIALS_WATCHED);
}

// Compares for difference, not for a higher version: 1.0 recorded and 1.2 running gives true, and
// so does the reverse. Missing save data or a missing record also gives true.
bool UseStatsManager::GetHasBeenUpdated() const {
    return !m_saveData ||
           m_saveData->FindString(BucketUseStats::ORIGINAL_INSTALL_VERSION, {}) != AppVersion::GetApplicationVersion();
}

std::int64_t UseStatsManager::GetInstallTime() const {
    return Milliseconds(BucketUseStats::STATS_INSTALL_TIME);
}

std::int64_t UseStatsManager::GetLastSessionFinishedTimeStamp() const {
    return Milliseconds(BucketUseStats::STATS_SESSION_FINISHED_TIME_STAMP);
}

std::int64_t UseStatsManager::GetAccumulativeSessionTime() const {
    return Milliseconds(BucketUseStats::ACCUMULATIVE_SESSION_TIME) + (m_paused ? 0 : GetTimeSinceSessionStartTime());
}

// Each time is cut to whole days before subtracting, so this counts UTC midnights passed and not
// spans of 24 hours: an install at day 1.9 seen at day 2.1 gives 2 - 1 = 1.
int UseStatsManager::NumberOfDaysSinceInstallIgnoringTime() const {
    return static_cast<int>(TimeUtils::GetEpochTimeMills() / TimeUtils::DAY - GetInstallTime() / TimeUtils::DAY);
}

int UseStatsManager::Counter(std::string_view key) const {
    return m_saveData ? m_saveData->GetInt(key, {}, 0) : 0;
}

std::int64_t UseStatsManager::Milliseconds(std::string_view key) const {
    return m_saveData ? m_saveData->GetLong(key, {}, 0) : 0;
}

// A missing count reads as 0, so the first call stores 1.
void UseStatsManager::Increment(std::string_view key) {
    if (m_saveData) {
        m_saveData->SetInt(key, {}, Counter(key) + 1);
    }
}

} // namespace pw
