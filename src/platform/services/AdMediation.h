#pragma once

#include "base/Event.h"
#include "base/math/Color.h"

#include <array>
#include <string>
#include <string_view>

namespace pw {

enum class AdFormat { INTERSTITIAL, REWARDED, BANNER };

/// What the service knows of one loaded advert.
struct AdInfo {
    std::string adUnitIdentifier;
    /// "INTER", "REWARDED", "BANNER" or "LEADER".
    std::string adFormat;
    std::string creativeIdentifier;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    double revenue = 0; // US dollars
    std::string revenuePrecision;
};

struct AdError {
    int code = 0;
    std::string message;
};

/// The service that finds adverts and puts them on the screen. It answers from `Platform::Poll`, never inside a call.
class AdMediation {
public:
    enum class BannerPosition { TOP_CENTER, BOTTOM_CENTER };

    /// What becomes of one format's adverts. The reward and the revenue may come before `hidden` or after it.
    struct Notices {
        Event<const AdInfo&> loaded;
        Event<const AdError&> loadFailed;
        Event<const AdInfo&> displayed;
        Event<const AdError&> displayFailed;
        Event<const AdInfo&> clicked;
        Event<const AdInfo&> revenuePaid;
        Event<const AdInfo&> rewardReceived;
        Event<const AdInfo&> hidden;
    };

    virtual ~AdMediation() = default;

    Event<>& Initialised() { return m_initialised; }
    Notices& NoticesOf(AdFormat format) { return m_notices.at(static_cast<std::size_t>(format)); }

    virtual void Initialise(std::string_view key) = 0;
    virtual void SetHasUserConsent(bool consented) = 0;
    virtual std::string CountryCode() const = 0;

    /// These three are for the full-screen formats. A load is good for one show.
    virtual void Load(AdFormat format, const std::string& unit) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unit) const = 0;
    virtual void Show(AdFormat format, const std::string& unit, const std::string& placement) = 0;

    /// The banner starts out hidden.
    virtual void CreateBanner(const std::string& unit, BannerPosition position) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void HideBanner(const std::string& unit) = 0;
    virtual void MoveBanner(const std::string& unit, BannerPosition position) = 0;
    virtual void SetBannerBackground(const std::string& unit, Color color) = 0;

    virtual void Poll() = 0;

private:
    Event<> m_initialised;
    std::array<Notices, 3> m_notices;
};

} // namespace pw
