/*
 * Turns the server's cross-promotion answer into CrossPromotionLocation objects, kept by name.
 * Initialise subscribes to new players and sends the first request; an answer then empties the old
 * adverts, refills the locations, loads the list of cached videos and runs Init on the locations
 * that received adverts.
 */
#include "ads/crosspromotion/CrossPromotionManager.h"

#include "backend/ServerEvents.h"
#include "backend/cache/ResponseObjectHandler.h"
#include "base/Log.h"
#include "base/Statics.h"
#include "core/Ruzevore.h"
#include "serverobjects/ServerObjectFactory.h"
#include "settings/GameSettings.h"

#include <algorithm>

namespace pw {
namespace {

Static<std::int64_t> s_maxWaitTime;

} // namespace

std::int64_t CrossPromotionManager::MaxWaitTime() {
    return *s_maxWaitTime;
}

void CrossPromotionManager::RegisterDocuments() {
    ServerObjectFactory::RegisterType<CrossPromotionAd>(CrossPromotionAd::OBJECT_TYPE);
    ServerObjectFactory::RegisterType<CrossPromotionLocationInfo>(CrossPromotionLocationInfo::OBJECT_TYPE);
}

CrossPromotionManager::CrossPromotionManager() {
    // Done on construction, so both types are registered before Initialise can send a request.
    RegisterDocuments();
}

CrossPromotionManager::~CrossPromotionManager() = default;

void CrossPromotionManager::Initialise() {
    ServerEvents::NewPlayer.Add(this, &CrossPromotionManager::HandleNewPlayer);
    m_server = std::make_unique<CrossPromotionServer>(*this);
    m_server->GetCrossPromotion(0);
    // Without settings the wait time keeps its earlier value. A maxAdDownloadTime of 5000 is
    // stored as 5.
    const std::shared_ptr<GameSettings> settings = Ruzevore::GameSettings()->GetGameSettings();
    if (settings && settings->crossPromotionSettings) {
        *s_maxWaitTime = settings->crossPromotionSettings->maxAdDownloadTime / 1000;
    }
}

void CrossPromotionManager::HandleNewPlayer(const PlayerDocument* /*player*/) {
    m_server->GetCrossPromotion(0);
}

void CrossPromotionManager::HandleCrossPromotionResponse(const ResponseObjectHandler& answer) {
    // Only the adverts go: the location objects stay, so their session counts and the pointers
    // given out by GetLocationSettings remain valid. A location that gets no advert from the new
    // answer stays empty, and its CanShow says no.
    for (auto& [name, location] : m_locationInfo) {
        location->ClearAds();
    }
    std::vector<std::string> seen;
    for (int index = 0; index < answer.GetNumHits(); ++index) {
        const auto ad = answer.GetHitFromIndex<CrossPromotionAd>(index);
        // A null advert gives a null info as well, so the one test below covers both cases.
        const auto info = ad ? answer.GetHelperObject<CrossPromotionLocationInfo>(ad->locationId) : nullptr;
        if (!info) {
            // A hit whose location is missing from the answer has nowhere to go.
            Log::Warning("the cross-promotion advert {} names no location of the answer", ad ? ad->name : "?");
            continue;
        }
        if (std::ranges::find(seen, info->name) == seen.end()) {
            seen.push_back(info->name);
        }
        if (const auto existing = m_locationInfo.find(info->name); existing != m_locationInfo.end()) {
            existing->second->AddAd(ad);
        } else {
            m_locationInfo.emplace(info->name,
                                   std::make_unique<CrossPromotionLocation>(
                                       info, std::vector<std::shared_ptr<const CrossPromotionAd>>{ad}, m_cache));
        }
    }
    // Has to come before the Init calls, because they ask the cache for videos and it skips those
    // on its list.
    m_cache.LoadListFromDisk();
    // Init waits until every hit is sorted in, as it hashes the whole list; seen holds each name
    // once, so each location is initialised once.
    for (const std::string& name : seen) {
        m_locationInfo.at(name)->Init();
    }
}

bool CrossPromotionManager::CanShowCrossPromotionAtLocation(const std::string& location) const {
    const CrossPromotionLocation* found = GetLocationSettings(location);
    return found && found->CanShow();
}

// Null for an unknown name. The manager keeps ownership of the object.
CrossPromotionLocation* CrossPromotionManager::GetLocationSettings(const std::string& location) const {
    const auto found = m_locationInfo.find(location);
    return found == m_locationInfo.end() ? nullptr : found->second.get();
}

} // namespace pw
