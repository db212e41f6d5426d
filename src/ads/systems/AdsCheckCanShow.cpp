/*
 * Decides whether an interstitial may show, by looking for the first obstacle and naming it.
 * General obstacles are checked before those of the location, and an empty cause means that
 * nothing stands in the way. The cooldowns run from times that the AdEvents listeners record.
 * Those times are held in memory only, so a new object starts with no cooldown running.
 */
#include "ads/systems/AdsCheckCanShow.h"

#include "core/Ruzevore.h"
#include "core/events/AdEvents.h"
#include "core/save/UseStatsManager.h"
#include "core/utils/TimeUtils.h"
#include "engine/scene/Time.h"
#include "settings/GameSettings.h"

#include <algorithm>

namespace pw {

namespace {

// The bound is exclusive. With a cooldown of 30000 and a last advert at 1000000, 1030000 is still
// too early and 1030001 passes. A time of 0, meaning no advert yet, lies so far back that ordinary
// cooldowns have passed.
bool HasCooledDown(std::int64_t since, std::int64_t coolDown) {
    return coolDown < TimeUtils::GetEpochTimeMills() - since;
}

bool IsPastStartDelay(const AdSettings& settings) {
    const auto elapsed = static_cast<std::int64_t>(Time::UnscaledNow() * TimeUtils::SECOND);
    // On the first boot both delays must be over, so the longer one decides: with 60000 and
    // 180000, nothing shows until after 180000.
    const bool isFirstBoot = Ruzevore::Core()->GetUseStats()->GetNumberOfBoots() < 2;
    return settings.interstitialStartDelay < elapsed &&
           (!isFirstBoot || settings.firstTimeInterstitialStartDelay < elapsed);
}

} // namespace

AdsCheckCanShow::AdsCheckCanShow() {
    AdEvents::RewardAdShown.Add(this, &AdsCheckCanShow::UpdateLastRewardAdTime);
    AdEvents::InterstitialAdShown.Add(this, &AdsCheckCanShow::UpdateLastInterstialAdTime);
    // A cross-promotion counts as an interstitial and restarts the same cooldowns.
    AdEvents::CrossPromotionAdShown.Add(this, &AdsCheckCanShow::UpdateLastInterstialAdTime);
}

bool AdsCheckCanShow::CanShowInterstitialAtLocation(const std::string& location,
                                                    std::string_view& rejectionCause) const {
    // The general check must pass first, because ObstacleAt reads the ad settings without testing
    // that they exist.
    if (CanShowAnyInterstitial(rejectionCause)) {
        rejectionCause = ObstacleAt(location);
    }
    return rejectionCause.empty();
}

bool AdsCheckCanShow::CanShowAnyInterstitial(std::string_view& rejectionCause) const {
    rejectionCause = ObstacleAnywhere();
    return rejectionCause.empty();
}

// The order decides which cause is reported when several apply. The causes are literals, so the
// views stay valid after the call.
std::string_view AdsCheckCanShow::ObstacleAnywhere() const {
    const auto settings = Ruzevore::GameSettings()->GetGameSettings();
    if (!settings || !settings->adSettings) {
        return "GAME_SETTINGS_MISSING";
    }
    if (!IsPastStartDelay(*settings->adSettings)) {
        return "START_DELAY";
    }
    if (!HasCooledDown(m_timeSinceLastRewardAd, settings->adSettings->rewardAdInterstitialCooldown)) {
        return "REWARD_AD_COOLDOWN";
    }
    return HasCooledDown(m_timeSinceLastInterstitial, GetInterstitialGlobalCoolDown()) ? "" : "GLOBAL_COOLDOWN";
}

std::string_view AdsCheckCanShow::ObstacleAt(const std::string& location) const {
    const auto settings = Ruzevore::GameSettings()->GetGameSettings();
    const std::vector<InterstitialLocation>& listed = settings->adSettings->interstitialLocationSettings;
    // The first entry for a location counts if it is listed twice.
    const auto entry = std::ranges::find(listed, location, &InterstitialLocation::location);
    if (entry == listed.end()) {
        return "LOCATION_NOT_FOUND";
    }
    if (!entry->canShow) {
        return "LOCATION_DISABLED";
    }
    const auto last = m_timeSinceLastInterstitialAtLocation.find(location);
    // A location without a recorded advert has no cooldown to wait for.
    const bool isFirst = last == m_timeSinceLastInterstitialAtLocation.end();
    return isFirst || HasCooledDown(last->second, entry->cooldown) ? "" : "LOCATION_COOLDOWN";
}

std::int64_t AdsCheckCanShow::GetInterstitialGlobalCoolDown() {
    const auto settings = Ruzevore::GameSettings()->GetGameSettings();
    if (!settings || !settings->adSettings) {
        return 0;
    }
    const std::int64_t coolDown = settings->GetInterstitialGlobalCoolDown();
    // The multiplier applies only after an explicit refusal; a player who has not answered yet
    // gets the plain figure. With a multiplier of 1.5, a refusal turns 30000 into 45000.
    if (!Ruzevore::GDPR()->HasAnsweredGDPR() || Ruzevore::GDPR()->HasGivenConsent()) {
        return coolDown;
    }
    // The limit lies just below the largest 64-bit value, about 9.22e18.
    constexpr double LIMIT = 9e18; // the back-end's figures must not overflow the conversion
    const double scaled = static_cast<double>(coolDown) * settings->gdpr->interstitialGlobalCoolDownNoConsentMultiplier;
    return static_cast<std::int64_t>(std::clamp(scaled, -LIMIT, LIMIT));
}

void AdsCheckCanShow::UpdateLastInterstialAdTime(const std::string& location) {
    // An advert without a location restarts neither the global nor the location cooldown.
    if (!location.empty()) {
        m_timeSinceLastInterstitial = TimeUtils::GetEpochTimeMills();
        m_timeSinceLastInterstitialAtLocation[location] = m_timeSinceLastInterstitial;
    }
}

void AdsCheckCanShow::UpdateLastRewardAdTime() {
    m_timeSinceLastRewardAd = TimeUtils::GetEpochTimeMills();
}

} // namespace pw
