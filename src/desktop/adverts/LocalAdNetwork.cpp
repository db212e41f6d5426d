/*
 * Plays the part of an advert network inside the process, with a queue of delayed steps that Poll
 * works off. Load marks a format as loaded, Show uses up that mark and opens a card, and the
 * closing of the card leads to the reward and hidden notices. Notices are raised from queued
 * steps, so none comes without Poll.
 */
#include "desktop/adverts/LocalAdNetwork.h"

#include "base/Log.h"
#include "desktop/adverts/AdvertCard.h"
#include "engine/resources/Template.h"
#include "engine/scene/Time.h"

#include <cmath>

namespace pw {

// A step is due in the next poll at the earliest: after 10 polls and with no delay, its key is 11.
// Steps with the same key run in the order they were added, which the order of the notices relies
// on.
void LocalAdNetwork::Later(std::function<void()> step, float seconds) {
    m_steps.emplace(m_polls + 1 + std::lround(seconds * Time::TICKS_PER_SECOND), std::move(step));
}

template <class Detail>
void LocalAdNetwork::Announce(Event<const Detail&>& notice, const Detail& detail, float seconds) {
    // The detail is copied into the step, while the event is held by reference and has to outlive
    // it.
    Later([&notice, detail] { notice.Raise(detail); }, seconds);
}

void LocalAdNetwork::AnnounceNoFill(AdFormat format) {
    Announce(NoticesOf(format).loadFailed, AdError{NO_FILL, "No advert is available"});
}

void LocalAdNetwork::Poll() {
    ++m_polls;
    while (!m_steps.empty() && m_steps.begin()->first <= m_polls) {
        // Taken out of the map before it runs, so that it can add steps of its own. Those are due
        // in a later poll and do not prolong this loop.
        m_steps.extract(m_steps.begin()).mapped()();
    }
}

void LocalAdNetwork::Initialise(std::string_view /*key*/) {
    Later([this] { Initialised().Raise(); });
}

void LocalAdNetwork::SetHasUserConsent(bool consented) {
    Log::Info("adverts: consent {}", consented ? "given" : "refused");
}

AdInfo LocalAdNetwork::Describe(AdFormat format, const std::string& unit, const std::string& placement) const {
    // Looked up by the number of the format, so the names have to follow the order of AdFormat.
    constexpr std::array FORMAT_NAMES{"INTER", "REWARDED", "BANNER"};
    return {.adUnitIdentifier = unit,
            .adFormat = FORMAT_NAMES.at(static_cast<std::size_t>(format)),
            .creativeIdentifier = format == AdFormat::BANNER ? "strip" : "card",
            .networkName = "Local",
            .networkPlacement = "desktop",
            .placement = placement,
            .revenue = m_behaviour.revenue,
            .revenuePrecision = "exact"};
}

void LocalAdNetwork::Load(AdFormat format, const std::string& unit) {
    if (!m_behaviour.fills) {
        AnnounceNoFill(format);
        return;
    }
    Later([this, format, unit] {
        m_loaded.insert(format);
        NoticesOf(format).loaded.Raise(Describe(format, unit));
    });
}

bool LocalAdNetwork::IsReady(AdFormat format, const std::string& /*unit*/) const {
    return m_behaviour.fills && m_loaded.contains(format);
}

void LocalAdNetwork::Show(AdFormat format, const std::string& unit, const std::string& placement) {
    const std::optional<int> error = IsReady(format, unit) ? m_behaviour.errorCode : NO_FILL;
    // One load serves one show, even when that show fails.
    m_loaded.erase(format);
    if (error) {
        Announce(NoticesOf(format).displayFailed, AdError{*error, "The advert could not be shown"});
    } else {
        Later([this, format, advert = Describe(format, unit, placement)] { OpenCard(format, advert); });
    }
}

void LocalAdNetwork::OpenCard(AdFormat format, const AdInfo& advert) {
    const Ref<AdvertCard> card = Instantiate<AdvertCard>("Prefabs/Adverts/AdvertCard");
    card->Object().KeepAcrossScenes();
    card->Play(m_cardsShown++, format == AdFormat::REWARDED,
               {this, [this, format, advert](bool watched) { OnCardClosed(format, advert, watched); }});
    Announce(NoticesOf(format).revenuePaid, advert);
    if (m_behaviour.isSkipped) {
        card->Skip();
    }
    // Comes before the hidden notice even for a skipped card, because that one waits for a later
    // poll.
    NoticesOf(format).displayed.Raise(advert);
}

void LocalAdNetwork::OnCardClosed(AdFormat format, const AdInfo& advert, bool watched) {
    if (watched && format == AdFormat::REWARDED) {
        // With no delay the reward is queued ahead of the hidden notice and comes first in the
        // same poll. A delay of a tick or more puts it after.
        Announce(NoticesOf(format).rewardReceived, advert, m_behaviour.rewardDelay.value_or(0));
    }
    Announce(NoticesOf(format).hidden, advert);
}

void LocalAdNetwork::ShowBanner(const std::string& unit) {
    if (m_banner.IsShown()) {
        return;
    }
    if (!m_behaviour.fills) {
        AnnounceNoFill(AdFormat::BANNER);
        return;
    }
    m_banner.Show();
    const AdInfo advert = Describe(AdFormat::BANNER, unit);
    Announce(NoticesOf(AdFormat::BANNER).loaded, advert);
    Announce(NoticesOf(AdFormat::BANNER).revenuePaid, advert);
}

} // namespace pw
