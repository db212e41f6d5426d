#pragma once

#include "base/Ref.h"
#include "core/utils/TimeUtils.h"

#include <cstdint>
#include <string_view>

namespace pw {

class SaveDataManager;

/// The history of this install. Times are in milliseconds. A session is counted on each resume, and not at launch.
/// Without save data its counters read 0 and nothing is written.
class UseStatsManager : public Tracked {
public:
    /// Counts this boot.
    void Initialise(SaveDataManager& saveDataManager);
    void DoOnApplicationPause(bool paused);
    void RecordANewPlay();

    /// Includes this one.
    int GetNumberOfBoots() const;
    /// Leaves out the version's first.
    int GetNumberOfBootsThisVersion() const;
    int GetNumberOfSessions() const;
    int GetNumberOfSessionsThisVersion() const;
    int GetTotalNumberOfPlays() const;
    int GetNumberOfPlaysThisBoot() const { return m_gamesPlayedThisBoot; }
    int GetInterstitialsWatched() const;
    bool GetHasBeenUpdated() const;

    std::int64_t GetInstallTime() const;
    std::int64_t GetLastSessionFinishedTimeStamp() const;
    std::int64_t GetSessionStartTime() const { return m_sessionStartTime; }
    std::int64_t GetTimeSinceInstallTime() const { return TimeUtils::GetEpochTimeMills() - GetInstallTime(); }
    std::int64_t GetTimeSinceSessionStartTime() const { return TimeUtils::GetEpochTimeMills() - m_sessionStartTime; }
    /// Includes the session under way.
    std::int64_t GetAccumulativeSessionTime() const;
    std::int64_t GetAccumulativeSessionTimeSeconds() const { return GetAccumulativeSessionTime() / TimeUtils::SECOND; }

    TimeUtils::DateTime DateTimeSinceInstall() const { return TimeUtils::GetDateTimeFromEpochTime(GetInstallTime()); }
    int NumberOfDaysSinceInstall() const { return static_cast<int>(GetTimeSinceInstallTime() / TimeUtils::DAY); }
    /// Midnights passed, in UTC.
    int NumberOfDaysSinceInstallIgnoringTime() const;

private:
    int Counter(std::string_view key) const;
    std::int64_t Milliseconds(std::string_view key) const;
    void Increment(std::string_view key);
    void RecordVersion();

    Ref<SaveDataManager> m_saveData;
    int m_gamesPlayedThisBoot = 0;
    std::int64_t m_sessionStartTime = TimeUtils::GetEpochTimeMills();
    bool m_paused = false;
};

} // namespace pw
