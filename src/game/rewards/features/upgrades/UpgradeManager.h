#pragma once

#include "base/Event.h"
#include "core/scene/MonoSingleton.h"
#include "game/rewards/features/upgrades/UpgradeData.h"
#include "settings/rewards/VideoRewardButtonSettings.h"

#include <map>

namespace pw {

/// The upgrades that a game registers by name on each run, and their saved levels. One of them may be the rate at which
/// coins are earned while the player is away. Asking about a name that is not registered throws.
class UpgradeManager : public MonoSingleton<UpgradeManager> {
public:
    using Name = const std::string&;
    using ButtonSettings = std::shared_ptr<GameSettings::VideoRewardButtonSettings>;

    static constexpr int CURRENT_LEVEL = -1;
    static constexpr float MIN_TIME_AWAY = 60; // seconds
    static constexpr float MAX_TIME_AWAY = 7200;
    static constexpr int MAX_CHANCE_FREE_UPGRADE = 100;
    static constexpr const char* ITEM_UNLOCKED_EVENT = "item_unlocked";

    static inline StaticEvent<const std::string&> UpgradeUpgraded;
    static inline StaticEvent<> Configured;

    void Register(Name name, std::shared_ptr<UpgradeData> data, int defaultLevel = 0);
    void Register(Name name, const GameSettings::UpgradeSettings& settings, int defaultLevel = 0);
    /// Its value is coins for each minute away.
    void RegisterOfflineEarnings(Name name, std::shared_ptr<UpgradeData> data, int defaultLevel = 0);
    void RegisterOfflineEarnings(Name name, const GameSettings::UpgradeSettings& settings,
                                 ButtonSettings buttonSettings, int defaultLevel = 0);
    void UpdateUpgrade(Name name, const GameSettings::UpgradeSettings& settings);
    /// Follows the registrations. With localised strings, names and formats are keys.
    void Configure(bool useLocalisedStrings);

    int GetLevel(Name name) const { return Find(name).level; }
    std::int64_t GetCost(Name name, int level = CURRENT_LEVEL) const;
    /// Less what has decayed.
    float GetValue(Name name, int level = CURRENT_LEVEL) const;
    std::string GetCostFormatted(Name name, int level, std::string_view format) const;
    std::string GetValueFormatted(Name name, int level = CURRENT_LEVEL) const;
    std::string GetName(Name name) const { return Localised(Data(name).name); }
    /// The text itself, unless strings are localised.
    std::string Localised(const std::string& textOrKey) const;
    int GetOrder(Name name) const { return Data(name).order; }
    bool IsAtLevelCap(Name name) const { return Data(name).IsAtLevelCap(GetLevel(name)); }

    const std::string& GetCostAdLocation(Name name) const { return Data(name).cost.videoRewardAdLocation; }
    int GetGamesPlayedThisBootForVideoReward(Name name) const {
        return Data(name).cost.gamesPlayedThisBootBeforeAdsOffered;
    }
    int GetCantAffordVideoRewardTarget(Name name) const {
        return Data(name).cost.numberOfUpgradesUnaffordableBeforeFreeOffer;
    }
    bool GetAdPersists(Name name) const { return Data(name).cost.adPersistsWhenIgnored; }
    int GetAttemptsWhilstAvailableBeforeUpgradeHint(Name name) const {
        return Data(name).cost.attemptsWhilstAvailableBeforeUpgradeHint;
    }
    int GetFreeUpgradeAfterUpgradingChance(Name name) const { return Data(name).cost.freeUpgradeAfterUpgradingChance; }
    bool GetForceUpdateOnHint(Name name) const { return Data(name).cost.forceUpgradeOnHint; }
    bool GetFreeUpgradeAfterUpgrading(Name name) const { return Data(name).freeUpgradeAfterUpgrading; }

    /// Raises the level. The caller has taken the price.
    void Upgrade(Name name, bool videoReward);
    void TryDecay(Name name);
    void SetUpgradeHintActive(Name name, bool active) { Find(name).isHinted = active; }
    bool AreAllHintsActive() const;
    const std::string& GetLastUpgradeType() const { return m_lastUpgrade; }
    void LastUpgradePurchasedForVideo(Name type);

    void ResetOfflineTime();
    void EnableOfflineEarnings(bool enabled) { m_hasOfflineEarnings = enabled; }
    /// Opens the pop-up that pays them, if the player has been away for long enough.
    void CheckOfflineEarnings();

private:
    struct Entry {
        std::shared_ptr<UpgradeData> data;
        int level = 0;
        bool isHinted = false;
    };

    void OnApplicationPause(bool paused) override;

    const Entry& Find(Name name) const;
    Entry& Find(Name name) { return const_cast<Entry&>(std::as_const(*this).Find(name)); }
    const UpgradeData& Data(Name name) const { return *Find(name).data; }

    std::map<std::string, Entry> m_upgrades;
    bool m_useLocalisedStrings = false;
    bool m_initialised = false;
    std::string m_lastUpgrade;

    bool m_hasOfflineEarnings = false;
    std::string m_offlineEarningsKey;
    float m_minTimeAway = MIN_TIME_AWAY;
    float m_maxTimeAway = MAX_TIME_AWAY;
    ButtonSettings m_offlineEarningsButtonSettings;
};

} // namespace pw
