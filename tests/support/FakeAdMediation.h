/*
 * Turns the commands of the advert code into lines of text in one list, so that a test can check
 * both their wording and their order. Nothing becomes ready by itself: the test puts a format into
 * ready, and Show takes it out again.
 */
#pragma once

#include "platform/services/AdMediation.h"

#include <set>
#include <string>
#include <vector>

namespace pw {

/// A mediation service that only takes notes: the test raises its notices.
struct FakeAdMediation : AdMediation {
    void Initialise(std::string_view key) override { calls.push_back("initialise " + std::string(key)); }
    void SetHasUserConsent(bool consented) override { calls.emplace_back(consented ? "consent" : "no consent"); }
    std::string CountryCode() const override { return "GB"; }
    void Load(AdFormat, const std::string& unit) override { calls.push_back("load " + unit); }
    // Readiness goes by format alone, so two units of one format are ready together.
    bool IsReady(AdFormat format, const std::string&) const override { return ready.contains(format); }
    void Show(AdFormat format, const std::string& unit, const std::string& placement) override {
        // One ready advert serves one Show; the test must insert the format again for the next.
        ready.erase(format);
        calls.push_back("show " + unit + " at " + placement);
    }
    void CreateBanner(const std::string& unit, BannerPosition) override { calls.push_back("create " + unit); }
    // A banner's line has no placement, which tells it from the "show ... at ..." of the other
    // kind.
    void ShowBanner(const std::string& unit) override { calls.push_back("show " + unit); }
    void HideBanner(const std::string& unit) override { calls.push_back("hide " + unit); }
    void MoveBanner(const std::string& unit, BannerPosition) override { calls.push_back("move " + unit); }
    void SetBannerBackground(const std::string&, Color) override {}
    void Poll() override {}

    std::set<AdFormat> ready;
    std::vector<std::string> calls;
};

} // namespace pw
