/*
 * Holds the registered upgrades with their levels, answers for their costs and values, and pays
 * for time away. Registration reads each level from the save, then Configure opens the manager for
 * use and makes the first check for offline earnings. Upgrade and TryDecay write their changes to
 * the save at once, so that the next run finds them. The time away is measured from a saved stamp,
 * which is renewed on each pause once configured and when the pop-up pays out.
 */
#include "game/rewards/features/upgrades/UpgradeManager.h"

#include "core/Brelvo.h"
#include "core/save/BucketGameplaySubmodule.h"
#include "core/utils/TimeUtils.h"
#include "engine/fields/Fields.h"
#include "game/rewards/RewardAnalytics.h"
#include "game/rewards/earnings/EarningsText.h"
#include "game/rewards/features/upgrades/OfflineEarningsPopUp.h"

namespace pw {
namespace {

float DecayOf(const std::string& upgrade) {
    return Brelvo::GetFloat(BucketGameplaySubmodule::UPGRADE_DECAY, 0, upgrade);
}

/// As wide as the saved stamp. Differences between two of them stay right when they wrap.
std::uint32_t StampNow() {
    return static_cast<std::uint32_t>(TimeUtils::GetEpochTimeSeconds());
}

} // namespace

PW_REGISTER(UpgradeManager);

void UpgradeManager::Register(Name name, std::shared_ptr<UpgradeData> data, int defaultLevel) {
    // The default level counts only when none is saved. Registering a name again replaces the
    // whole entry, which also clears its hint.
    m_upgrades[name] = {std::move(data),
                        Brelvo::GetInt(BucketGameplaySubmodule::UPGRADE_MANAGER_UPGRADE, defaultLevel, name)};
}

void UpgradeManager::Register(Name name, const GameSettings::UpgradeSettings& settings, int defaultLevel) {
    Register(name, UpgradeData::From(settings), defaultLevel);
}

void UpgradeManager::RegisterOfflineEarnings(Name name, std::shared_ptr<UpgradeData> data, int defaultLevel) {
    Register(name, std::move(data), defaultLevel);
    m_hasOfflineEarnings = true;
    m_offlineEarningsKey = name;
    // Sets the standard limits, which the overload for settings then replaces with its own. That
    // overload must therefore call this one before it assigns them.
    m_minTimeAway = MIN_TIME_AWAY;
    m_maxTimeAway = MAX_TIME_AWAY;
}

void UpgradeManager::RegisterOfflineEarnings(Name name, const GameSettings::UpgradeSettings& settings,
                                             ButtonSettings buttonSettings, int defaultLevel) {
    RegisterOfflineEarnings(name, UpgradeData::From(settings), defaultLevel);
    m_minTimeAway = WholeSeconds(settings.minTimeAway);
    m_maxTimeAway = WholeSeconds(settings.maxTimeAway);
    m_offlineEarningsButtonSettings = std::move(buttonSettings);
}

void UpgradeManager::UpdateUpgrade(Name name, const GameSettings::UpgradeSettings& settings) {
    // Swaps the data only: the level and the hint stay. The limits on time away are not taken from
    // these settings, even for the offline upgrade.
    Find(name).data = UpgradeData::From(settings);
}

void UpgradeManager::Configure(bool useLocalisedStrings) {
    m_useLocalisedStrings = useLocalisedStrings;
    // Until now pauses were ignored. The check below covers the time since the last run, and it
    // needs the offline upgrade registered, or its lookup throws.
    m_initialised = true;
    if (m_hasOfflineEarnings) {
        CheckOfflineEarnings();
    }
    Configured.Raise();
}

const UpgradeManager::Entry& UpgradeManager::Find(Name name) const {
    const auto entry = m_upgrades.find(name);
    if (entry == m_upgrades.end()) {
        throw std::out_of_range("no upgrade is registered as \"" + name + '"');
    }
    return entry->second;
}

std::int64_t UpgradeManager::GetCost(Name name, int level) const {
    return Data(name).GetCost(level == CURRENT_LEVEL ? GetLevel(name) : level);
}

float UpgradeManager::GetValue(Name name, int level) const {
    const float value = Data(name).GetValue(level == CURRENT_LEVEL ? GetLevel(name) : level, true);
    const UpgradeDecayData& decay = Data(name).decayData;
    // The bounds apply only when decay is enabled: a value of 12 that has lost 3 comes to 9, and a
    // minimum of 10 lifts it to 10.
    return decay.enabled ? Clamp(value - DecayOf(name), decay.minValue, decay.maxValue) : value;
}

std::string UpgradeManager::GetCostFormatted(Name name, int level, std::string_view format) const {
    // The number is formatted first and then put in the place of {0}, so the currency sign comes
    // from costFormat and the grouping of digits from format.
    return FormatText(Localised(Data(name).costFormat), FormatNumber(GetCost(name, level), format));
}

std::string UpgradeManager::GetValueFormatted(Name name, int level) const {
    return FormatText(Localised(Data(name).benefitFormat), GetValue(name, level));
}

std::string UpgradeManager::Localised(const std::string& textOrKey) const {
    return m_useLocalisedStrings ? Brelvo::GetLocalisedText(textOrKey) : textOrKey;
}

void UpgradeManager::Upgrade(Name name, bool videoReward) {
    // The level is raised and saved before the event, so listeners already see the new one. There
    // is no test for the cap here, so callers must make it.
    const int level = ++Find(name).level;
    Brelvo::SetInt(BucketGameplaySubmodule::UPGRADE_MANAGER_UPGRADE, level, name);
    UpgradeUpgraded.Raise(name);
    // Carries the stored level, which is one less than the button shows: "speed" raised to 3 sends
    // "speed_3".
    SendGenericEvent(ITEM_UNLOCKED_EVENT,
                     {.strings = {name + '_' + std::to_string(level), name, videoReward ? "reward" : "currency"}});
    m_lastUpgrade = name;
}

void UpgradeManager::TryDecay(Name name) {
    const UpgradeData& data = Data(name);
    const float decayed = DecayOf(name);
    // Compares the value before clamping, so the last step may overshoot. With a value of 12, a
    // minimum of 10 and a decay of 3, one call stores 3, and the next finds 9 and stops. The
    // stored decay outlasts an upgrade and is taken off the higher value too.
    if (data.decayData.enabled && data.decayData.minValue < data.GetValue(GetLevel(name), true) - decayed) {
        Brelvo::SetFloat(BucketGameplaySubmodule::UPGRADE_DECAY, decayed + data.decayData.decay, name);
    }
}

bool UpgradeManager::AreAllHintsActive() const {
    // True when nothing is registered at all.
    return std::ranges::all_of(m_upgrades, [](const auto& upgrade) { return upgrade.second.isHinted; });
}

void UpgradeManager::LastUpgradePurchasedForVideo(Name type) {
    if (m_lastUpgrade == type) {
        m_lastUpgrade.clear();
    }
}

void UpgradeManager::OnApplicationPause(bool paused) {
    // A pause before Configure must not renew the stamp, or the time since the last run would be
    // lost before it is checked.
    if (!m_initialised || !m_hasOfflineEarnings) {
        return;
    }
    if (paused) {
        ResetOfflineTime();
        // The boot has saved for this pause already, and the game may never resume.
        Brelvo::Save();
    } else {
        CheckOfflineEarnings();
    }
}

void UpgradeManager::ResetOfflineTime() {
    Brelvo::SetInt(BucketGameplaySubmodule::WHILE_AWAY_TIME_STAMP, static_cast<int>(StampNow()));
}

void UpgradeManager::CheckOfflineEarnings() {
    const std::uint32_t now = StampNow();
    // With no stamp saved the default is the present, so a first run has been away for 0 seconds
    // and earns nothing.
    const std::uint32_t left = Brelvo::GetInt(BucketGameplaySubmodule::WHILE_AWAY_TIME_STAMP, static_cast<int>(now));
    // The signed cast turns a clock that was set back into a negative time: a stamp of 1060 read
    // at 1000 gives -60, which opens no pop-up.
    const auto away = static_cast<float>(static_cast<int>(now - left));
    // The limit itself is not enough: with the standard 60, the player must be away for at least
    // 61 seconds. An open pop-up is left alone, so its amount does not change.
    if (away > m_minTimeAway && !OfflineEarningsPopUp::IsShowing()) {
        const float rate = GetValue(m_offlineEarningsKey);
        // Longer absences are cut to the maximum, so three hours pay for 7200 seconds, or 120
        // minutes, under the standard limits. The stamp is not renewed here but when the pop-up
        // collects.
        PopUpBase::ShowPopup<OfflineEarningsPopUp>(OfflineEarningsPopUp::PREFAB_NAME)
            ->Configure(static_cast<int>(std::min(away, m_maxTimeAway)), rate, m_offlineEarningsButtonSettings.get());
    }
}

} // namespace pw
