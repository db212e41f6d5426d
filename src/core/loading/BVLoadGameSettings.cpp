/*
 * Joins the load gate at the start, counts down a wait, and leaves the gate when settings arrive
 * or the time runs out. Both ways out report the load to analytics, with a flag that says whether
 * settings came.
 */
#include "core/loading/BVLoadGameSettings.h"

#include "core/Brelvo.h"
#include "core/analytics/InstallSchemas.h"
#include "core/save/UseStatsManager.h"
#include "engine/scene/Time.h"
#include "settings/GameSettings.h"
#include "settings/GameSettingsEvents.h"

#include <utility>

namespace pw {
namespace {

// A first boot, or one whose number is unknown, gets the fixed 2500 ms. From the second boot on,
// the settings already at hand may give the time, and 1000 ms applies if they do not.
std::int64_t SettingsWaitMilliseconds() {
    const Ref<UseStatsManager> useStats = Ruzevore::Core()->GetUseStats();
    if (!useStats || useStats->GetNumberOfBoots() < 2) {
        return BVLoadGameSettings::TIME_WAIT_MS_FIRST_BOOT;
    }
    const auto settings = Brelvo::GetGameSettings();
    return settings && settings->loadGameSettings ? settings->loadGameSettings->timeoutOnSubsequentBoots
                                                  : BVLoadGameSettings::TIME_WAIT_MS_OTHER_BOOT;
}

// Without the use statistics there is no boot number to report, so no event is sent.
void SendGameLoadedEvent(bool settingsReceived) {
    if (const Ref<UseStatsManager> useStats = Ruzevore::Core()->GetUseStats()) {
        Ruzevore::Analytics()->AddEvent(GameLoadedSchema(useStats->GetNumberOfBoots(), settingsReceived));
    }
}

} // namespace

void BVLoadGameSettings::OnStart() {
    Ruzevore::GameCore()->RegisterObject(this);
    GameSettingsEvents::GameSettingsUpdated.Add(this, &BVLoadGameSettings::HandleGameSettingsUpdated);
    m_timeRemaining = static_cast<float>(TimeUtils::MillisecondsToSeconds(SettingsWaitMilliseconds()));
    m_isWaiting = true;
    *s_loadingStartTime = TimeUtils::GetEpochTimeMills();
}

void BVLoadGameSettings::OnUpdate() {
    // Counted in ticks, so a slow frame never uses up the wait.
    m_timeRemaining -= Time::UnscaledDeltaTime();
    // The time stays below zero in later frames, so clearing the flag here is what makes the
    // timeout act once. The flag also keeps the initial time of 0 from counting as a timeout
    // before OnStart.
    if (m_timeRemaining <= 0 && std::exchange(m_isWaiting, false)) {
        SendGameLoadedEvent(false);
        // Raised before this object leaves the gate, so listeners can begin their work while it is
        // still held.
        OnTimerRunOut.Raise();
        Ruzevore::GameCore()->UnregisterObject(this);
    }
}

void BVLoadGameSettings::HandleGameSettingsUpdated() {
    SendGameLoadedEvent(true);
    Ruzevore::GameCore()->UnregisterObject(this);
}

} // namespace pw
