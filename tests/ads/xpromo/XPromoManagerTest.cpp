/*
 * Checks how campaigns become adverts, which advert is selected for each type, and when it may
 * take a slot from the provider. Each test serves creatives with ordered and weighted campaigns,
 * launches, and then asks the manager directly, so nothing is put on screen. By then the campaign
 * query and the downloads are over, and selection has settled on adverts whose media arrived.
 */
#include "ads/xpromo/HouseAdsFixture.h"

#include <gmock/gmock.h>

namespace pw {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using AdType = XPromoManager::AdType;

namespace {

// Needs to download but not to decode, since no stage is opened in these tests.
const std::string PICTURE = "\x89PNG not decoded here";

} // namespace

struct XPromoManagerTest : HouseAdsFixture {
    XPromoManagerTest() { backend.SetFile("ads/a.png", PICTURE); }

    // Gives "none" when nothing is selected, so a wrong selection fails as a readable comparison
    // and not on a null pointer.
    std::string SelectedName(AdType type) const {
        const XPromoAd* ad = Manager().SelectedAd(type);
        return ad ? ad->Creative().name : "none";
    }
};

TEST_F(XPromoManagerTest, AsksForTheCampaignsWithTheKitVersionOnlyWhenSwitchedOn) {
    LaunchWithHouseAds(false);
    EXPECT_THAT(backend.Calls("xpromo/query"), IsEmpty());

    LaunchWithHouseAds(true);
    const auto calls = backend.Calls("xpromo/query");
    // The back-end lives through both launches, so a single call also shows that the first launch
    // sent none.
    ASSERT_THAT(calls, SizeIs(1));
    EXPECT_EQ(calls[0].method, "GET");
    EXPECT_THAT(calls[0].args, HasSubstr(R"("brelvo_sdk_version":"4.9.6")"));
}

// Campaigns g1 arrive with indexes 2 and 1 and become one advert, sorted to 1, 2. The campaign g2
// names a creative that isn't served and yields no advert. The creative c3 has an unknown type and
// no stages, yet is filed.
TEST_F(XPromoManagerTest, BuildsOneAdvertPerCampaignGroupAndFilesItByType) {
    Serve("[" + Creative("c1", "int", "[" + ImageStage("ads/a.png") + "]") + "," +
              Creative("c2", "rv", "[" + ImageStage("ads/a.png") + "]") + "," + Creative("c3", "sideways", "[]") + "]",
          "[" + Campaign("g1", "c1", "ml", 0.5f, 0, 2) + "," + Campaign("g1", "c1", "ml", 0.5f, 0, 1) + "," +
              Campaign("g2", "missing", "ml", 0.5f) + "," + Campaign("g3", "c3", "ml", 0.5f) + "]",
          "[" + Campaign("g4", "c2", "testing", 0.5f, 0.3f) + "]");
    LaunchWithHouseAds();

    ASSERT_THAT(Manager().Ads(AdType::INTERSTITIAL), SizeIs(1));
    const XPromoAd& grouped = *Manager().Ads(AdType::INTERSTITIAL)[0];
    EXPECT_EQ(grouped.Campaigns()[0].impressionIndex, 1);
    EXPECT_EQ(grouped.Campaigns()[1].impressionIndex, 2);
    EXPECT_THAT(Manager().Ads(AdType::REWARD), SizeIs(1));
    EXPECT_THAT(Manager().Ads(AdType::BANNER), SizeIs(1)) << "an unknown advert type is filed as a banner";
    EXPECT_EQ(SelectedName(AdType::INTERSTITIAL), "creative-c1");
    // Its probability is 0.3, but with no other advert to share with it is picked on each run.
    EXPECT_EQ(SelectedName(AdType::REWARD), "creative-c2") << "the only testing advert is always chosen";
    EXPECT_TRUE(Manager().IsAdCached(AdType::INTERSTITIAL));
    EXPECT_THAT(backend.Calls("ads/a.png"), SizeIs(1)) << "one download serves both adverts";
}

TEST_F(XPromoManagerTest, WinsTheSlotOnlyAgainstAKnownBidNoHigherThanItsOwn) {
    Serve("[" + Creative("c1", "int", "[" + ImageStage("ads/a.png") + "]") + "]",
          "[" + Campaign("g1", "c1", "ml", 0.02f) + "]");
    LaunchWithHouseAds();
    // An equal bid of 0.02 goes to the house advert. The negative value means that the provider's
    // bid is unknown, and it loses the house advert the slot although it is the smallest number.
    for (const auto& [providerBid, wins] : {std::pair{0.01f, true}, {0.02f, true}, {0.03f, false}, {-1.0f, false}}) {
        EXPECT_EQ(Manager().CanDisplayAd(AdType::INTERSTITIAL, providerBid), wins) << providerBid;
    }
    EXPECT_FALSE(Manager().CanDisplayAd(AdFormat::INTERSTITIAL, nullptr)) << "without a provider there is no bid";
}

// The campaign asks for a value of 0.5 and the player starts at 0.25, so the slot is refused. A
// banner payment of 0.25 brings the value to exactly 0.5, which is enough. Then onlyNoFillMode
// refuses the very same bid.
TEST_F(XPromoManagerTest, NeedsThePlayersValueAndStaysOutOfNoFillOnlyMode) {
    Serve("[" + Creative("c1", "int", "[" + ImageStage("ads/a.png") + "]") + "]",
          R"([{"xpromo_campaign_id": "g1", "xpromo_creative_id": "c1", "campaign_type": "ml", "max_bid": 1,
              "min_ltv": 0.5}])",
          "[]", 0.25f);
    LaunchWithHouseAds();
    EXPECT_FALSE(Manager().CanDisplayAd(AdType::INTERSTITIAL, 0.01f));
    Service(AdFormat::BANNER).revenuePaid.Raise({.revenue = 0.25});
    EXPECT_FLOAT_EQ(Manager().GetCurrentLtv(), 0.5f);
    EXPECT_TRUE(Manager().CanDisplayAd(AdType::INTERSTITIAL, 0.01f));
    settings->xPromoSettings->onlyNoFillMode = true;
    EXPECT_FALSE(Manager().CanDisplayAd(AdType::INTERSTITIAL, 0.01f));
}

// The advert g1 has the highest bid, 0.9, but an empty campaign type, so it is passed over. Of the
// others, the ordered g2 at 0.5 beats the testing g3 at 0.1, even though the probability of g3 is
// 1.
TEST_F(XPromoManagerTest, AnOrderedAdvertAboveTheTestingOnesWinsAndDisabledOnesNever) {
    Serve("[" + Creative("c1", "int", "[" + ImageStage("ads/a.png") + "]") + "," +
              Creative("c2", "int", "[" + ImageStage("ads/a.png") + "]") + "," +
              Creative("c3", "int", "[" + ImageStage("ads/a.png") + "]") + "]",
          "[" + Campaign("g1", "c1", "", 0.9f) + "," + Campaign("g2", "c2", "ml", 0.5f) + "]",
          "[" + Campaign("g3", "c3", "testing", 0.1f, 1.0f) + "]");
    LaunchWithHouseAds();
    EXPECT_EQ(SelectedName(AdType::INTERSTITIAL), "creative-c2");
}

// The better bid of 0.9 belongs to a picture that the back-end doesn't have. Its advert leaves the
// list altogether, so one remains and is selected.
TEST_F(XPromoManagerTest, MediaThatFailToDownloadDropTheAdvertForTheNext) {
    Serve("[" + Creative("c1", "int", "[" + ImageStage("ads/gone.png") + "]") + "," +
              Creative("c2", "int", "[" + ImageStage("ads/a.png") + "]") + "]",
          "[" + Campaign("g1", "c1", "ml", 0.9f) + "," + Campaign("g2", "c2", "ml", 0.5f) + "]");
    LaunchWithHouseAds();
    EXPECT_EQ(SelectedName(AdType::INTERSTITIAL), "creative-c2");
    EXPECT_THAT(Manager().Ads(AdType::INTERSTITIAL), SizeIs(1));
}

TEST_F(XPromoManagerTest, ATestingAdvertWalksItsGroupAcrossRuns) {
    settings->xPromoSettings.Ensure().testingAdsResetTime = 0;
    Serve("[" + Creative("c1", "int", "[" + ImageStage("ads/a.png") + "]") + "]", "[]",
          "[" + Campaign("g1", "c1", "testing", 0.5f, 1, 0) + "," + Campaign("g1", "c1", "testing", 0.5f, 1, 1) + "]");
    LaunchWithHouseAds();
    Manager().ForceAdSelection("g1");
    EXPECT_EQ(Manager().SelectedAd(AdType::INTERSTITIAL)->CampaignIndex(), 0);
    // The manager hands out a const pointer, and this moves the group on as a real show would.
    // Fetch the advert again after a launch, which destroys the old manager.
    const_cast<XPromoAd*>(Manager().SelectedAd(AdType::INTERSTITIAL))->CampaignDisplayed();
    // Without this save the next launch would have no record of the step, and the index would be 0
    // again.
    Ruzevore::Core()->SaveBucketData();
    LaunchWithHouseAds();
    EXPECT_EQ(Manager().SelectedAd(AdType::INTERSTITIAL)->CampaignIndex(), 1);
    // A missing entry reads as -1, so it can't be mistaken for the expected index 1.
    EXPECT_THAT(Manager().GenerateHashTable()["selected ads"].Table()["INTERSTITIAL - creative-c1"]["index"].Or(-1), 1);
}

} // namespace pw
