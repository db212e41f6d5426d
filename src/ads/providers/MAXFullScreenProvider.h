#pragma once

#include "ads/providers/MAXImpressionDataWrapper.h"
#include "engine/routines/Routine.h"

namespace pw {

/// Keeps one advert of a full-screen format loaded ahead of need, and retries a failed load for ever.
class MAXFullScreenProvider : public Tracked {
public:
    bool IsReady() const;
    /// Does nothing unless an advert is ready.
    void ShowAd(const std::string& placement);
    MAXImpressionDataWrapper& PendingImpressionData() { return m_pending; }
    const MAXImpressionDataWrapper& PendingImpressionData() const { return m_pending; }

protected:
    /// Starts the first load. Its own handlers of the service's notices come before those of a subclass.
    MAXFullScreenProvider(AdFormat format, std::string adUnitId);

    AdMediation::Notices& Notices() const;
    virtual void OnShowRequested() {}
    /// Forgets the advert that has just ended.
    void LoadNext();

private:
    void Load();
    void OnLoaded(const AdInfo& adInfo);
    Routine RetryLoad();
    void OnRevenuePaid() const;

    AdFormat m_format;
    std::string m_adUnitId;
    int m_retryAttempt = 0;
    MAXImpressionDataWrapper m_pending;
    bool m_isPendingShown = false;
};

} // namespace pw
