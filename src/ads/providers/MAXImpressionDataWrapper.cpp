/*
 * Follows one advert by its times and by the data that the service gives on load. StartLoad must
 * come before AdLoaded, and a pause between them moves the start forward, which lets
 * GetLoadDuration be a plain difference.
 */
#include "ads/providers/MAXImpressionDataWrapper.h"

#include "base/encoding/Guid.h"
#include "base/json/JsonCodec.h"
#include "core/utils/TimeUtils.h"
#include "platform/Platform.h"

namespace pw {

void MAXImpressionDataWrapper::StartLoad() {
    m_loading = true;
    m_loadStartTime = TimeUtils::GetEpochTimeMills();
}

// The ID is made here, so a record without an advert has an empty one. Clearing m_loading keeps
// later pauses from moving the start time.
void MAXImpressionDataWrapper::AdLoaded(const AdInfo& adInfo) {
    m_impressionData = adInfo;
    m_adUniqueId = NewGuid();
    m_loading = false;
    m_loadedTime = TimeUtils::GetEpochTimeMills();
}

// With a load begun at 1000, a pause from 3000 to 8000 and the advert in at 9000, the start moves
// to 6000 and the load time is 3000 instead of 8000.
void MAXImpressionDataWrapper::HandleApplicationPause(bool isPaused) {
    if (isPaused) {
        m_lastPauseTime = TimeUtils::GetEpochTimeMills();
    } else if (m_loading) {
        m_loadStartTime += TimeUtils::GetEpochTimeMills() - m_lastPauseTime;
    }
}

double MAXImpressionDataWrapper::GetRevenue() const {
    return m_impressionData && m_impressionData->revenue != 0 ? m_impressionData->revenue : UNKNOWN_REVENUE;
}

// The word "empty" means that there is no advert yet, while an empty string means that the
// encoding gave no value.
std::string MAXImpressionDataWrapper::GetJsonRepresentation() const {
    if (!m_impressionData) {
        return "empty";
    }
    const JsonTable table{{"ad_unit_identifier", m_impressionData->adUnitIdentifier},
                          {"ad_format", m_impressionData->adFormat},
                          {"creative_identifier", m_impressionData->creativeIdentifier},
                          {"network_name", m_impressionData->networkName},
                          {"network_placement", m_impressionData->networkPlacement},
                          {"placement", m_impressionData->placement},
                          {"revenue", m_impressionData->revenue},
                          {"revenue_precision", m_impressionData->revenuePrecision},
                          {"country_code", Platform::Get().adMediation.CountryCode()}};
    return JSON::JsonEncode(table).value_or("");
}

} // namespace pw
