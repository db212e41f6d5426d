#pragma once

#include "platform/services/AdMediation.h"

#include <cstdint>
#include <optional>
#include <string>

namespace pw {

/// What is known of one advert, from the start of its load to the end of its show. Times are in milliseconds.
class MAXImpressionDataWrapper {
public:
    static constexpr double UNKNOWN_REVENUE = -1;

    void StartLoad();
    void AdLoaded(const AdInfo& adInfo);
    void HandleApplicationPause(bool isPaused);

    bool IsLoaded() const { return m_impressionData.has_value(); }
    const std::optional<AdInfo>& GetImpressionData() const { return m_impressionData; }
    const std::string& GetAdUniqueID() const { return m_adUniqueId; }
    /// A revenue of 0 counts as unknown.
    double GetRevenue() const;
    /// Leaves out the time for which the game was paused.
    std::int64_t GetLoadDuration() const { return m_loadedTime - m_loadStartTime; }
    std::string GetJsonRepresentation() const;

private:
    std::optional<AdInfo> m_impressionData;
    std::string m_adUniqueId;
    bool m_loading = false;
    std::int64_t m_loadStartTime = 0;
    std::int64_t m_loadedTime = 0;
    std::int64_t m_lastPauseTime = 0;
};

} // namespace pw
