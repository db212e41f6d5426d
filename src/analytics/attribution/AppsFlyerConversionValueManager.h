#pragma once

#include "base/Tracked.h"

namespace pw {

/// Turns one measure of a new player's worth into a conversion value, a step on the settings' table, and reports each
/// rise. The game does not create one; whoever does must pass pauses on to it.
class AppsFlyerConversionValueManager : public Tracked {
public:
    enum class ConversionMethod { REVENUE, IMPRESSION, SESSION, SESSION_TIME };

    static constexpr float SESSION_TIME_TO_REVENUE_COEFFICIENT = 0.01f; // dollars a second

    AppsFlyerConversionValueManager();

    void UpdateConversionSettings();
    void AddRevenue(float revenue);
    void AddImpression();
    void DoOnApplicationPause(bool pause);

private:
    float Metric() const;
    void ReportConversionValue() const;
    void SendRawValues() const;

    ConversionMethod m_conversionMethod = ConversionMethod::REVENUE;
};

} // namespace pw
