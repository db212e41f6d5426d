#pragma once

#include "desktop/adverts/BannerStrip.h"
#include "platform/Device.h"
#include "platform/services/AdMediation.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace pw {

/// The desktop's advert network, which needs no server: it shows a card of its own for each full-screen advert, and a
/// strip for the banner.
class LocalAdNetwork final : public AdMediation, public Tracked {
public:
    /// How it answers from now on. Tests and playtests change this.
    struct Behaviour {
        /// Otherwise loads fail, and what is loaded already is not offered.
        bool fills = true;
        /// Each show fails with this code.
        std::optional<int> errorCode;
        /// The card is skipped as soon as it is up.
        bool isSkipped = false;
        /// The reward comes this many seconds after the card has gone.
        std::optional<float> rewardDelay;
        double revenue = 0; // US dollars for each advert
    };

    static constexpr int NO_FILL = 204;

    explicit LocalAdNetwork(const Device& device) : m_device(device) {}

    void SetBehaviour(const Behaviour& behaviour) { m_behaviour = behaviour; }
    const Behaviour& GetBehaviour() const { return m_behaviour; }

    void Initialise(std::string_view key) override;
    void SetHasUserConsent(bool consented) override;
    std::string CountryCode() const override { return m_device.Facts().country; }

    void Load(AdFormat format, const std::string& unit) override;
    bool IsReady(AdFormat format, const std::string& unit) const override;
    void Show(AdFormat format, const std::string& unit, const std::string& placement) override;

    void CreateBanner(const std::string& unit, BannerPosition position) override { MoveBanner(unit, position); }
    void ShowBanner(const std::string& unit) override;
    void HideBanner(const std::string& /*unit*/) override { m_banner.Hide(); }
    void MoveBanner(const std::string& /*unit*/, BannerPosition position) override { m_banner.SetPosition(position); }
    void SetBannerBackground(const std::string& /*unit*/, Color color) override { m_banner.SetBackground(color); }

    void Poll() override;

private:
    AdInfo Describe(AdFormat format, const std::string& unit, const std::string& placement = {}) const;
    void Later(std::function<void()> step, float seconds = 0);
    template <class Detail>
    void Announce(Event<const Detail&>& notice, const Detail& detail, float seconds = 0);
    void AnnounceNoFill(AdFormat format);
    void OpenCard(AdFormat format, const AdInfo& advert);
    void OnCardClosed(AdFormat format, const AdInfo& advert, bool watched);

    const Device& m_device;
    Behaviour m_behaviour;
    std::set<AdFormat> m_loaded;
    BannerStrip m_banner;
    int m_cardsShown = 0;
    std::int64_t m_polls = 0;
    /// By the poll in which each is due.
    std::multimap<std::int64_t, std::function<void()>> m_steps;
};

} // namespace pw
