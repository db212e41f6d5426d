#pragma once

#include "core/facade/AdsAccess.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/AudioAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/CrossPromotionAccess.h"
#include "core/facade/GDPRAccess.h"
#include "core/facade/GameCoreAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/facade/HapticsAccess.h"
#include "core/facade/LocalisationAccess.h"
#include "core/facade/MarketAccess.h"
#include "core/facade/RatingAccess.h"
#include "core/facade/ServerAccess.h"

namespace pw {

/// How the kit's code finds its services; the game goes through Brelvo. An access is never null: until its service is
/// installed, and once that is gone, it answers with defaults.
class Ruzevore {
public:
    static AdsAccess* Ads();
    static AnalyticsAccess* Analytics();
    static AudioAccess* Audio();
    static CoreAccess* Core();
    static CrossPromotionAccess* CrossPromotion();
    static GDPRAccess* GDPR();
    static GameCoreAccess* GameCore();
    static GameSettingsAccess* GameSettings();
    static HapticsAccess* Haptics();
    static LocalisationAccess* Localisation();
    static MarketAccess* Market();
    static RatingAccess* Rating();
    static ServerAccess* Server();

    /// For the boot, which keeps ownership. The first service to be installed stays.
    static void InitialiseCoreRuzevore(CoreServices& services);
    static void InitialiseGameCoreRuzevore(BVLoadManager& loadManager);
    static void InitialiseGDPRRuzevore(GDPRManager& gdprManager);
    static void InitialiseLocalisationRuzevore(TextManager& textManager);
    static void InitialiseRatingRuzevore(RatingsManager& ratingsManager);
    static void InitialiseAudioRuzevore(AudioManager& audioManager);
    static void InitialiseHapticsRuzevore(HapticsManager& hapticsManager);

    /// The services of higher folders derive from their access, and from Tracked.
    static void InitialiseServerRuzevore(ServerAccess& server);
    static void InitialiseGameSettingsRuzevore(GameSettingsAccess& gameSettingsManager);
    static void InitialiseAnalyticsRuzevore(AnalyticsAccess& analyticsManager);
    static void InitialiseAdsRuzevore(AdsAccess& adsManager);
    static void InitialiseCrossPromotionRuzevore(CrossPromotionAccess& crossPromotionDisplay);
    static void InitialiseMarketRuzevore(MarketAccess& marketManager);
};

} // namespace pw
