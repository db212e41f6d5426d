/*
 * Keeps running totals of ad revenue and impressions in the save data and turns one chosen measure
 * into a step of the settings' threshold table. Ad payment notices, settings updates and
 * application pauses all end in ReportConversionValue, which reads Metric, looks up the step and
 * goes on only if it is higher than the one saved. The chosen method decides which of these
 * triggers leads to a report and which raw figures go to the attribution service. The step and the
 * amounts already sent live in the save data, so a restart does not repeat them.
 */
#include "analytics/attribution/AppsFlyerConversionValueManager.h"

#include "base/EnumNames.h"
#include "base/text/Strings.h"
#include "core/Ruzevore.h"
#include "core/analytics/AttributionSchemas.h"
#include "core/save/KitBuckets.h"
#include "core/save/UseStatsManager.h"
#include "platform/Platform.h"
#include "platform/services/AdMediation.h"
#include "platform/services/Attribution.h"
#include "settings/GameSettingsEvents.h"
#include "settings/analytics/AttributionConversionSettings.h"

#include <fmt/format.h>

namespace pw {

namespace {

using Saved = BucketAttribution;

// Null when either the settings or their attribution section is absent, so callers test one
// pointer for both.
std::shared_ptr<GameSettings::AttributionConversionSettings> ConversionSettings() {
    const auto settings = Ruzevore::GameSettings()->GetGameSettings();
    return settings && settings->attributionConversionSettings ? settings->attributionConversionSettings.Share()
                                                               : nullptr;
}

const UseStatsManager& UseStats() {
    return *Ruzevore::Core()->GetUseStats();
}

/// The last step whose threshold is passed, or else the first.
int ConversionValue(const std::vector<float>& table, float metric) {
    // Steps down while the threshold is not strictly below the metric. With the table {0, 1, 5} a
    // metric of 5 gives step 1, 5.1 gives step 2 and 0 gives step 0. An empty table would give -1,
    // so the caller rules it out first.
    int step = static_cast<int>(table.size()) - 1;
    while (step > 0 && table[step] >= metric) {
        --step;
    }
    return step;
}

void SendRevenue(float dollars) {
    // Eight decimals keep the small sums of a single advert: 0.00012 is sent as 0.00012000.
    Platform::Get().attribution.SendEvent("af_skad_revenue", {{"af_revenue", fmt::format("{:.8f}", dollars)}});
}

void SendCount(std::string_view event, const std::string& parameter, int count) {
    Platform::Get().attribution.SendEvent(event, {{parameter, std::to_string(count)}});
}

void SendUnreportedRevenue() {
    if (const float revenue = Ruzevore::Core()->GetFloat(Saved::REVENUE_SINCE_LAST_CV_UPDATE); revenue > 0) {
        SendRevenue(revenue);
        // Cleared once sent, so the amounts sent add up to the total without counting any twice.
        // While raw data is switched off, the sum goes on growing.
        Ruzevore::Core()->SetFloat(Saved::REVENUE_SINCE_LAST_CV_UPDATE, 0);
    }
}

void SendUnreportedPlayTime() {
    const std::int64_t played = UseStats().GetAccumulativeSessionTimeSeconds();
    const std::int64_t unreported = played - Ruzevore::Core()->GetLong(Saved::SESSION_TIME_SINCE_LAST_CV_UPDATE);
    SendRevenue(static_cast<float>(unreported) * AppsFlyerConversionValueManager::SESSION_TIME_TO_REVENUE_COEFFICIENT);
    // Stores the whole play time reached, not a difference. With 300 seconds played and 100
    // stored, 200 * 0.01 = 2 dollars are sent and 300 is stored for the next time.
    Ruzevore::Core()->SetLong(Saved::SESSION_TIME_SINCE_LAST_CV_UPDATE, played);
}

} // namespace

AppsFlyerConversionValueManager::AppsFlyerConversionValueManager() {
    UpdateConversionSettings();
    GameSettingsEvents::GameSettingsUpdated.Add(this, &AppsFlyerConversionValueManager::UpdateConversionSettings);
    for (const AdFormat format : {AdFormat::INTERSTITIAL, AdFormat::REWARDED, AdFormat::BANNER}) {
        // The format is captured by value, since the handler outlives the loop. Banners add to
        // revenue but not to the impression count.
        Platform::Get().adMediation.NoticesOf(format).revenuePaid.Add(this, [this, format](const AdInfo& advert) {
            AddRevenue(static_cast<float>(advert.revenue));
            if (format != AdFormat::BANNER) {
                AddImpression();
            }
        });
    }
}

void AppsFlyerConversionValueManager::UpdateConversionSettings() {
    const auto settings = ConversionSettings();
    // Accepts a name only if it is wholly in lower case: "session_time" selects SESSION_TIME,
    // while "Session_Time" or an unknown name leaves the current method in place.
    if (settings && settings->conversionMethod == Strings::ToLower(settings->conversionMethod)) {
        m_conversionMethod =
            ParseEnum<ConversionMethod>(Strings::ToUpper(settings->conversionMethod)).value_or(m_conversionMethod);
    }
    // Runs even when the method is unchanged, since the table or the window may have changed with
    // the settings.
    ReportConversionValue();
}

void AppsFlyerConversionValueManager::AddRevenue(float revenue) {
    // Both sums are kept whatever the method, so a later switch to REVENUE starts from the full
    // total. They must be stored before the report, which reads them back.
    for (const std::string_view key : {Saved::ATTR_TOTAL_REVENUE, Saved::REVENUE_SINCE_LAST_CV_UPDATE}) {
        Ruzevore::Core()->SetFloat(key, Ruzevore::Core()->GetFloat(key) + revenue);
    }
    if (m_conversionMethod == ConversionMethod::REVENUE) {
        ReportConversionValue();
    }
}

void AppsFlyerConversionValueManager::AddImpression() {
    Ruzevore::Core()->SetInt(Saved::ATTR_TOTAL_IMPRESSIONS,
                             Ruzevore::Core()->GetInt(Saved::ATTR_TOTAL_IMPRESSIONS) + 1);
    if (m_conversionMethod == ConversionMethod::IMPRESSION) {
        ReportConversionValue();
    }
}

void AppsFlyerConversionValueManager::DoOnApplicationPause(bool pause) {
    // Play time is reported on pause and on return, a session count only on return.
    if (m_conversionMethod == ConversionMethod::SESSION_TIME ||
        (m_conversionMethod == ConversionMethod::SESSION && !pause)) {
        ReportConversionValue();
    }
}

float AppsFlyerConversionValueManager::Metric() const {
    switch (m_conversionMethod) {
    case ConversionMethod::REVENUE: return Ruzevore::Core()->GetFloat(Saved::ATTR_TOTAL_REVENUE);
    case ConversionMethod::IMPRESSION:
        return static_cast<float>(Ruzevore::Core()->GetInt(Saved::ATTR_TOTAL_IMPRESSIONS));
    case ConversionMethod::SESSION: return static_cast<float>(UseStats().GetNumberOfSessions());
    case ConversionMethod::SESSION_TIME: return static_cast<float>(UseStats().GetAccumulativeSessionTimeSeconds());
    }
    return 0;
}

void AppsFlyerConversionValueManager::ReportConversionValue() const {
    const auto settings = ConversionSettings();
    // Past the attribution window nothing is reported or saved, though the totals above still
    // grow.
    if (!settings || settings->conversionTable.empty() ||
        UseStats().GetTimeSinceInstallTime() > settings->attributionWindow) {
        return;
    }
    const float metric = Metric();
    const int value = ConversionValue(settings->conversionTable, metric);
    // The default of -1 lets step 0 be reported the first time. The saved step only rises here and
    // is shared by all methods, so after a change of method the new step must still beat the old
    // one.
    if (value <= Ruzevore::Core()->GetInt(Saved::CURRENT_CV, -1)) {
        return;
    }
    Ruzevore::Core()->SetInt(Saved::CURRENT_CV, value);
    if (settings->sendRawConversionData) {
        SendRawValues();
    }
    // Sent for each rise, whether or not the raw figures are.
    AppsFlyerConversionSchema event("conversion_value");
    event.SetDescription(EnumName(m_conversionMethod));
    event.SetValue(value);
    event.SetCummulativeValue(metric);
    Ruzevore::Analytics()->AddEvent(event);
}

void AppsFlyerConversionValueManager::SendRawValues() const {
    switch (m_conversionMethod) {
    case ConversionMethod::REVENUE: SendUnreportedRevenue(); break;
    case ConversionMethod::IMPRESSION:
        SendCount("ad_impressions", "impressions_count", Ruzevore::Core()->GetInt(Saved::ATTR_TOTAL_IMPRESSIONS));
        break;
    case ConversionMethod::SESSION:
        SendCount("game_sessions", "sessions_count", UseStats().GetNumberOfSessions());
        break;
    case ConversionMethod::SESSION_TIME: SendUnreportedPlayTime(); break;
    }
}

} // namespace pw
