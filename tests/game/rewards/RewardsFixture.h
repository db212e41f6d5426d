#pragma once

#include "base/json/JsonCodec.h"
#include "core/Brelvo.h"
#include "core/analytics/OpenSchema.h"
#include "engine/ui/graphics/Text.h"
#include "game/rewards/coins/SimpleBank.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace pw {

/// Keeps each reward video running until the test ends it, and each interstitial of one location too.
class HeldVideos : public AdsAccess, public Tracked {
public:
    HeldVideos() { Ruzevore::InitialiseAdsRuzevore(*this); }

    void End(VideoResult result) { m_onFinish.CallOnce(result); }
    void EndInterstitial() { m_onInterstitialEnd.CallOnce(); }
    bool IsAdShowing() const override { return static_cast<bool>(m_onInterstitialEnd); }

    std::string location;
    std::string heldInterstitialLocation; // none when empty

private:
    void ShowRewardAdAd(const std::string& at, Callback<VideoResult> onFinish) override {
        location = at;
        m_onFinish = std::move(onFinish);
    }

    void TryToShowInterstitial(const std::string& at, Callback<> onFinish) override {
        if (at == heldInterstitialLocation) {
            m_onInterstitialEnd = std::move(onFinish);
        } else {
            onFinish();
        }
    }

    Callback<VideoResult> m_onFinish;
    Callback<> m_onInterstitialEnd;
};

/// An event's generic or item parameters in the order in which they were set, as one line.
inline std::string ParametersOf(const JsonTable& event) {
    std::string values;
    for (const auto& [key, value] : event) {
        if (key.starts_with("generic_") || key.starts_with("game_item_")) {
            values += (values.empty() ? "" : " ") + JSON::JsonEncode(value).value();
        }
    }
    std::erase(values, '"');
    return values;
}

/// Keeps the events that are sent at once, or opened under a key and closed.
class SentEvents : public AnalyticsAccess, public Tracked {
public:
    SentEvents() { Ruzevore::InitialiseAnalyticsRuzevore(*this); }

    /// For each event of that name, its generic or item parameters in the order in which they were set.
    std::vector<std::string> Named(std::string_view name) const {
        const auto found = m_sent.find(std::string(name));
        return found == m_sent.end() ? std::vector<std::string>() : found->second;
    }

private:
    void AddInstantEvent(const BaseSchema& event) override {
        m_sent[event.EventName()].push_back(ParametersOf(event.GetDataDictionary()));
    }

    int AddOpenEventWithKey(const OpenEvent& event) override {
        m_open[++m_lastKey] = event;
        return m_lastKey;
    }

    OpenEvent GetOpenEvent(Slot slot) const override { return m_open.contains(slot) ? m_open.at(slot) : nullptr; }
    void CloseOpenEvent(Slot slot) override { AddInstantEvent(*m_open.extract(slot).mapped()); }

    std::map<Slot, OpenEvent> m_open;
    std::map<std::string, std::vector<std::string>> m_sent;
    int m_lastKey = 0;
};

/// The whole game. The two services are installed before it boots, and so take the place of its own.
struct RewardsFixture : testing::Test {
    static SimpleBank& Bank() { return *SimpleBank::Instance(); }
    static bool Shows(std::string_view name) { return Session::Showing(name) != nullptr; }

    /// The first text at or below the object.
    static std::string TextOf(std::string_view name) {
        return Session::Showing(name)->GetComponentInChildren<Text>()->GetText();
    }

    void Tap(std::string_view name) {
        game->Tap(*Session::Showing(name));
        game->Step(2);
    }

    void PressBack() { game.PressBack(); }

    HeldVideos videos;
    SentEvents events;
    TestGame game;
};

} // namespace pw
