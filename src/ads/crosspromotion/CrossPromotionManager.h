#pragma once

#include "ads/crosspromotion/CrossPromotionCache.h"
#include "ads/crosspromotion/CrossPromotionLocation.h"
#include "ads/crosspromotion/CrossPromotionServer.h"

#include <map>
#include <memory>

namespace pw {

struct PlayerDocument;

/// Fetches the cross-promotion list at start-up and for each new player, builds a location for each name in it, and
/// answers whether a location may show.
class CrossPromotionManager : public Tracked, public CrossPromotionServer::IDelegate {
public:
    static std::int64_t MaxWaitTime(); // seconds
    /// Before the back-end's cache loads, so that the list kept from the last run can be read.
    static void RegisterDocuments();

    CrossPromotionManager();
    ~CrossPromotionManager() override;

    void Initialise();
    bool CanShowCrossPromotionAtLocation(const std::string& location) const;
    /// None for an unknown name.
    CrossPromotionLocation* GetLocationSettings(const std::string& location) const;
    CrossPromotionCache& Cache() { return m_cache; }

    void GetCrossPromotionSuccess(const ResponseObjectHandler& answer) override {
        HandleCrossPromotionResponse(answer);
    }
    void GetCrossPromotionCache(const ResponseObjectHandler& answer) override { HandleCrossPromotionResponse(answer); }
    void GetCrossPromotionFailed() override {}

private:
    void HandleNewPlayer(const PlayerDocument* player);
    void HandleCrossPromotionResponse(const ResponseObjectHandler& answer);

    std::map<std::string, std::unique_ptr<CrossPromotionLocation>, std::less<>> m_locationInfo;
    CrossPromotionCache m_cache;
    std::unique_ptr<CrossPromotionServer> m_server;
};

} // namespace pw
