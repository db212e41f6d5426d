/*
 * Boots the attribution services on a fake phone and checks what they ask of the phone's
 * attribution service and which conversion values they send. The install tests go through Boot
 * with a provider, and what one boot saves on the phone decides whether the next one starts. The
 * conversion tests boot without a provider under a chosen table, then let a conversion manager
 * hear paid adverts, the clock or a pause. Results are read back from the phone's record and from
 * the events that the test services caught.
 */
#include "analytics/attribution/AppsFlyerConversionValueManager.h"
#include "analytics/attribution/AttributionManager.h"
#include "base/json/JsonCodec.h"
#include "core/utils/TimeUtils.h"
#include "core/utils/VendorID.h"
#include "settings/analytics/AttributionConversionSettings.h"
#include "support/TestServices.h"

#include <gmock/gmock.h>

namespace pw {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

struct InstallAttribution : testing::Test {
    InstallAttribution() { phone.deployment.attributionKey = "key"; }

    /// Gives what the service has been asked to do.
    std::vector<std::string> Boot(bool withAttribution = true) {
        // The record starts empty at each boot, while the phone and its saved data carry on, so a
        // second call stands for a later launch of the same install.
        phone.attribution.calls.clear();
        bench.emplace(phone, settings);
        if (withAttribution) {
            manager.CreateAttributionProvider();
        }
        Ruzevore::Core()->SaveBucketData();
        return phone.attribution.calls;
    }

    void BootWithTable(const std::string& method, std::vector<float> table) {
        auto& conversion = settings->attributionConversionSettings.Ensure();
        conversion.conversionMethod = method;
        conversion.conversionTable = std::move(table);
        conversion.attributionWindow = TimeUtils::HOUR;
        conversion.sendRawConversionData = true;
        Boot(false);
    }

    std::vector<int> Values() const {
        std::vector<int> values;
        for (const JsonTable& event : bench->sent->Named("appsflyer_conversion")) {
            // An event without the value shows up as -1, which none of the expected lists holds.
            values.push_back(event["app_attribution_value"].Or(-1));
        }
        return values;
    }

    void Pay(AdFormat format, double revenue) {
        phone.adMediation.NoticesOf(format).revenuePaid.Raise({.revenue = revenue});
    }

    FakePlatform phone;
    std::shared_ptr<GameSettings> settings = std::make_shared<GameSettings>();
    std::optional<TestServices> bench;
    AttributionManager manager;
};

TEST_F(InstallAttribution, RunsFromTheFirstBootUntilItsHoursAreUp) {
    EXPECT_THAT(Boot(), ElementsAre("initialise key", "start"));
    EXPECT_EQ(JSON::JsonDecode(phone.attribution.customerUserId), Json(JsonTable{{"vendorID", VendorID::Get()}}));
    EXPECT_EQ(bench->sent->Named("game_appsflyer_start_called").at(0)["game_boot_count"], Json(1));

    phone.clock.Advance(std::chrono::hours(900));
    settings->attributionConversionSettings.Ensure().systemDisableAfterHours = 1000;
    EXPECT_THAT(Boot(), ElementsAre("initialise key", "start"));
    // The phone is now 900 hours past the first boot. A limit of 1000 still let it start and a
    // limit of 900 does not, so reaching the limit is enough.
    settings->attributionConversionSettings->systemDisableAfterHours = 900;
    EXPECT_THAT(Boot(), IsEmpty());
}

TEST_F(InstallAttribution, NeverRunsOnAnOlderInstall) {
    Boot(false);
    EXPECT_THAT(Boot(), IsEmpty());
}

TEST_F(InstallAttribution, ARefusalStopsItOnceAfterItsFirstAnswerAndForGood) {
    Boot();
    bench->AnswerConsent(false);
    // The refusal alone has changed nothing yet: the stop has to wait until the service has
    // answered its first request.
    EXPECT_EQ(phone.attribution.calls.back(), "start");
    phone.attribution.listener->OnRequestResponse();
    bench->AnswerConsent(false);
    bench->AnswerConsent(true);
    EXPECT_THAT(phone.attribution.calls, ElementsAre("initialise key", "start", "stop"));
}

TEST_F(InstallAttribution, RevenueClimbsTheTableWithinTheWindow) {
    BootWithTable("revenue", {0.1f, 0.5f, 1, 5});
    const AppsFlyerConversionValueManager conversions;
    // The running total goes 0.25, 0.75, 0.875, 1.875 against the steps 0.1, 0.5, 1 and 5, which
    // gives 0, 1, nothing new, and 2. The amounts are exact in binary, so the texts expected below
    // are exact too.
    for (const double revenue : {0.25, 0.5, 0.125, 1.0}) {
        Pay(AdFormat::BANNER, revenue);
    }
    phone.clock.Advance(std::chrono::minutes(61));
    // This comes a minute after the one-hour window has closed, so an amount above the top step
    // must add no value.
    Pay(AdFormat::REWARDED, 9);
    EXPECT_THAT(Values(), ElementsAre(0, 1, 2));
    // Each event carries the revenue since the one before it: 0.25 + 0.5 = 0.75, then 0.125 + 1 =
    // 1.125. The value 0 sends no such event, so the first payment is held over.
    EXPECT_THAT(phone.attribution.events,
                ElementsAre(Pair("af_skad_revenue", ElementsAre(Pair("af_revenue", "0.75000000"))),
                            Pair("af_skad_revenue", ElementsAre(Pair("af_revenue", "1.12500000")))));
}

TEST_F(InstallAttribution, OnlyFullScreenAdvertsCountAsImpressions) {
    BootWithTable("impression", {0, 1, 2});
    const AppsFlyerConversionValueManager conversions;
    for (const AdFormat format : {AdFormat::BANNER, AdFormat::INTERSTITIAL, AdFormat::REWARDED}) {
        Pay(format, 1);
    }
    EXPECT_THAT(Values(), ElementsAre(0, 1));
    EXPECT_THAT(phone.attribution.events.back(), Pair("ad_impressions", ElementsAre(Pair("impressions_count", "2"))));
}

TEST_F(InstallAttribution, PlayTimeIsReportedAtAPause) {
    BootWithTable("session_time", {0, 30});
    AppsFlyerConversionValueManager conversions;
    // Fifty seconds is past the step at 30, and goes out in the revenue field as 0.5.
    phone.clock.Advance(std::chrono::seconds(50));
    conversions.DoOnApplicationPause(true);
    EXPECT_THAT(bench->sent->Texts("appsflyer_conversion", "app_attribution_context"),
                ElementsAre("SESSION_TIME", "SESSION_TIME"));
    EXPECT_EQ(phone.attribution.events.back().second.at("af_revenue"), "0.50000000");
}

} // namespace pw
