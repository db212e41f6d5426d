/*
 * Exercises the pop-ups and the consent flow by launching the whole game on a fake phone, pressing
 * buttons by name and stepping the world so that pop-ups can open and close. Results are read back
 * from what the phone recorded: opened addresses, stored preferences, the tracking switch and the
 * answers sent to the server. Facts about the device are set before a launch, while game settings
 * are changed once the launch has made them available. Preferences live on the phone and not in
 * the run, so a second launch within a test sees what the first one saved.
 */
#include "app/BootFixture.h"
#include "core/consent/GDPRConsentRecord.h"
#include "core/consent/GDPRData.h"
#include "core/popups/BVIDFAPopUp.h"
#include "core/popups/PopUpSettings.h"
#include "engine/resources/Resources.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "settings/GameSettingsEvents.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pw {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// Launches and loads the game before the test body begins. A test that changes what a launch
// reads, such as the abilities of the device, therefore has to launch a second time.
struct KitPopUpsTest : BootFixture {
    KitPopUpsTest() {
        Launch();
        FinishLoading();
    }

    // Brings up the rating pop-up through the play counter. With a threshold of 2, the request
    // after the first play shows nothing, which the check at the top of the second round confirms,
    // and the request after the second play opens it. The half second then lets it come up before
    // a button is pressed.
    void AskForRating() {
        Settings().ratingsSettings->enabled = true;
        Settings().ratingsSettings->showAfterXGames = 2;
        for (int play = 0; play < 2; ++play) {
            EXPECT_FALSE(PopUpBase::IsTherePopupActive());
            Brelvo::RecordNewPlay();
            Brelvo::ShowRateUs();
        }
        world->StepSeconds(0.5f);
    }

    // Refers to the phone's own list, so it keeps growing through every press and relaunch within
    // one test.
    std::vector<std::string>& opened = phone.urlOpener.opened;
};

TEST_F(KitPopUpsTest, TheSettingsSwitchSoundAndVibrationAndWriteToSupport) {
    Settings().gdpr->privacyPolicyLink = "https://policy";
    PopUpBase::ShowPopup<PopUpSettings>(PopUpSettings::PREFAB_NAME);
    world->StepSeconds(0.5f);
    for (const char* button : {"Sound", "Vibration", "Support", "Privacy"}) {
        Press(button);
    }
    EXPECT_FALSE(Ruzevore::Audio()->SFXEnabled());
    // The default passed here is true, so false can only come from a value that the switch has
    // stored.
    EXPECT_FALSE(Brelvo::GetBool("audio_enabled", true));
    EXPECT_EQ(phone.vibrator.pulses, 2);
    // The letter comes before the policy because Support is pressed before Privacy.
    EXPECT_THAT(opened,
                ElementsAre(StartsWith("mailto:support@pathwarden.example?subject=Help%20with%20Pathwarden&body="),
                            "https://policy"));
    EXPECT_FALSE(Showing("Sound")->Find("On")->IsActive());
    EXPECT_TRUE(Showing("Muted")) << "the sound row shows that sound is off";
    ASSERT_TRUE(Showing("SupportNote"));
    EXPECT_EQ(Showing("SupportNote")->GetComponent<Text>()->GetText(),
              "If no mail program opens, write to us at support@pathwarden.example");

    // Where nothing takes the letter, the pop-up says so; a reopened pop-up shows the switch as it was left.
    phone.urlOpener.succeeds = false;
    Press("Support");
    EXPECT_EQ(Showing("SupportNote")->GetComponent<Text>()->GetText(),
              "No mail program opened. Write to us at support@pathwarden.example");
    Press("Close");
    world->StepSeconds(0.5f);
    PopUpBase::ShowPopup<PopUpSettings>(PopUpSettings::PREFAB_NAME);
    world->StepSeconds(0.5f);
    EXPECT_TRUE(Showing("Muted"));
    EXPECT_FALSE(Showing("SupportNote"));
    Press("Sound");
    EXPECT_FALSE(Showing("Muted"));
    phone.urlOpener.succeeds = true;

    phone.reachability.isReachable = false;
    // Offline, Support brings up a notice that Okay has to dismiss before Close can reach the
    // settings.
    for (const char* button : {"Support", "Okay", "Close"}) {
        Press(button);
    }
    // The three are the letter and the policy from the first round, and the letter that the phone
    // refused: the opener notes an address even when opening it fails. The offline press adds
    // none.
    EXPECT_EQ(opened.size(), 3) << "offline, no letter is written";
    EXPECT_FALSE(PopUpBase::IsTherePopupActive());
}

TEST_F(KitPopUpsTest, AsShippedTheSettingsLinkThePolicyAndOfferOnlyWhatTheDeviceCanDo) {
    // The fixture has already launched with the phone's usual abilities, so the change is followed
    // by a launch of its own.
    phone.vibrator.canVibrate = false;
    Launch();
    FinishLoading();
    PopUpBase::ShowPopup<PopUpSettings>(PopUpSettings::PREFAB_NAME);
    world->StepSeconds(0.5f);
    EXPECT_FALSE(Showing("Vibration"));
    Press("Privacy");
    // The expected address is read from the packaged asset, so the policy can move without a
    // change here. An asset with no links makes at() throw, which fails the test.
    EXPECT_THAT(opened, ElementsAre(Resources::Load<GDPRData>("Configs/GDPRData")->bodyLinks.at(0).link));
}

TEST_F(KitPopUpsTest, ALowRatingLeadsToFeedbackAndIsAskedForOnce) {
    AskForRating();
    Press("Star3");
    // After a low rating Confirm is not there at once, and the test gives it 1.5 seconds to
    // appear.
    EXPECT_FALSE(Showing("Confirm"));
    world->StepSeconds(1.5f);
    // A higher star pressed this late does not turn the low rating into a visit to the store: the
    // one address opened is still the one for feedback.
    Press("Star5");
    Press("Confirm");
    EXPECT_THAT(opened, ElementsAre(StartsWith("mailto:feedback@")));
    // The play count still meets the threshold, so it is the answer already given that keeps the
    // pop-up away.
    Brelvo::ShowRateUs();
    EXPECT_FALSE(PopUpBase::IsTherePopupActive());
}

TEST_F(KitPopUpsTest, AHighRatingIsLockedUntilThePlayerIsBackFromTheStore) {
    Settings().links.Ensure().appstoreAndroidURL = "market://game";
    AskForRating();
    // Star4 follows Star3 with no time between them, and the later choice counts, since the store
    // is opened and no feedback letter. NotNow comes after Confirm to show that it can no longer
    // close the pop-up.
    for (const char* button : {"Star3", "Star4", "Confirm", "NotNow"}) {
        Press(button);
    }
    EXPECT_THAT(opened, ElementsAre("market://game"));
    EXPECT_TRUE(PopUpBase::IsTherePopupActive());
    LeaveAndReturn();
    EXPECT_FALSE(PopUpBase::IsTherePopupActive());
}

TEST_F(KitPopUpsTest, AHighRatingClosesWhenThereIsNoStoreToOpen) {
    phone.urlOpener.succeeds = false;
    for (const char* link : {"", "market://game"}) {
        // Without this the second round would start with the first round's answer remembered, and
        // the pop-up would not be shown again.
        phone.preferences.saved.clear();
        Launch();
        FinishLoading();
        // Set after loading, because the settings changed here belong to the run that has just
        // been launched.
        Settings().links.Ensure().appstoreAndroidURL = link;
        AskForRating();
        Press("Star5");
        Press("Confirm");
        EXPECT_FALSE(PopUpBase::IsTherePopupActive()) << link;
    }
}

TEST_F(KitPopUpsTest, TheConnectionGateWaitsForTheNetwork) {
    phone.reachability.isReachable = false;
    ForceConnectionSettings& gate = Settings().forceConnectionSettings.Ensure();
    gate.enabled = true;
    // The fixture has launched once, so a threshold of 2 still lets the player in, and lowering it
    // to 1 makes the same launch count as enough to close the gate.
    gate.showAfterXBoots = 2;
    EXPECT_TRUE(Brelvo::CheckCanPlay());
    gate.showAfterXBoots = 1;
    bool mayPlay = false;
    EXPECT_FALSE(Brelvo::CheckCanPlay({this, [&] { mayPlay = true; }}));
    world->StepSeconds(2);
    Press("TryAgain");
    EXPECT_FALSE(mayPlay);
    // Nothing is pressed after the network returns; stepping the world is enough for the gate to
    // open and call back.
    phone.reachability.isReachable = true;
    world->StepSeconds(1.3f);
    EXPECT_TRUE(mayPlay);
}

TEST_F(KitPopUpsTest, ARewardVideoWithoutANetworkFailsOnceThePlayerHasBeenTold) {
    phone.reachability.isReachable = false;
    // Both callbacks append to one string, so a second call, or a call of the wrong one, would
    // show in the final comparison.
    std::string outcome;
    Brelvo::ShowRewardAd("reward_bribe", {this, [&] { outcome += "success"; }}, {this, [&] { outcome += "fail"; }});
    world->StepSeconds(0.5f);
    EXPECT_EQ(outcome, "");
    Press("Okay");
    EXPECT_EQ(outcome, "fail");
}

TEST_F(KitPopUpsTest, TheAdvertisingIdCanBeDeclinedOnlyWhereTheSettingsAllow) {
    // The forced round has to come last: its pop-up stays open after FakeDecline and is the one
    // that Accept closes below.
    for (const bool forced : {false, true}) {
        Settings().idfaSettings.Ensure().softForceAccept = forced;
        PopUpBase::ShowPopup<BVIDFAPopUp>("Prefabs/Popups/IDFAPopUp")->Init(true);
        world->StepSeconds(0.5f);
        Press(forced ? "FakeDecline" : "Decline");
        EXPECT_EQ(PopUpBase::IsTherePopupActive(), forced);
    }
    Press("Accept");
    EXPECT_FALSE(PopUpBase::IsTherePopupActive());
}

// Stands in for the server as well as being the fixture: the launch hands this object over as the
// server access, so each answer the game reports arrives in UpdateGDPRAgreed.
struct ConsentTest : BootFixture, ServerAccess {
    void UpdateGDPRAgreed(const std::string& id, bool agreed, std::int64_t /*time*/) override {
        // Reports under this id are left out, so that the tests count only the answers given under
        // other ids.
        if (id != "device_constent") {
            sent.push_back(agreed);
        }
    }

    // Country and advertising id are in place before the launch, and consent is enabled between
    // the launch and the end of loading. Enabling it after FinishLoading would be too late for a
    // pop-up that the tests expect as soon as loading ends.
    void LaunchIn(const char* country) {
        phone.device.facts.country = country;
        phone.device.advertisingId.id = "0000-00a0";
        Launch([this] { Ruzevore::InitialiseServerRuzevore(*this); });
        Settings().gdpr->enabled = Settings().gdpr->allowNoConsent = true;
        FinishLoading();
    }

    std::vector<bool> sent;
};

TEST_F(ConsentTest, OnlyConsentCountriesAreAskedAndOnlyOthersAreTrackedMeanwhile) {
    // Lower-case "fr" is asked here just as upper-case "GB" is in the tests below. Where nobody is
    // asked, as for "US", tracking is allowed straight away.
    for (const auto& [country, isAsked] : {std::pair{"fr", true}, {"", true}, {"US", false}}) {
        LaunchIn(country);
        EXPECT_EQ(PopUpBase::IsTherePopupActive(), isAsked) << country;
        EXPECT_EQ(phone.usageReports.trackingAllowed, !isAsked) << country;
    }
}

TEST_F(ConsentTest, AgreeingTakesTheTickAndIsRemembered) {
    LaunchIn("GB");
    Press("Link");
    // Pressed before the tick is given, so it must leave the question unanswered.
    Press("Agree");
    EXPECT_EQ(phone.urlOpener.opened.size(), 1);
    EXPECT_FALSE(Ruzevore::GDPR()->HasAnsweredGDPR());
    // Until the tick is given, the agree button wears the unavailable slate, and its own green after.
    const auto face = [] { return Showing("Agree")->GetComponent<Image>()->GetSprite(); };
    EXPECT_EQ(face(), Resources::Load<Sprite>("Sprites/Widgets/ButtonSlate"));
    Press("TickRow");
    EXPECT_EQ(face(), Resources::Load<Sprite>("Sprites/Widgets/ButtonGreen"));
    for (const char* button : {"Agree", "Done"}) {
        Press(button);
    }
    EXPECT_THAT(sent, ElementsAre(true));
    EXPECT_EQ(phone.usageReports.trackingAllowed, true);
    // The same phone is launched again, so the answer can only come from what the first run kept.
    LaunchIn("GB");
    EXPECT_FALSE(PopUpBase::IsTherePopupActive());
    EXPECT_TRUE(Ruzevore::GDPR()->HasGivenConsent());
}

TEST_F(ConsentTest, DecliningClosesAtOnce) {
    LaunchIn("GB");
    Press("NoThanks");
    LeaveAndReturn();
    EXPECT_FALSE(PopUpBase::IsTherePopupActive());
    EXPECT_THAT(sent, ElementsAre(false));
    EXPECT_EQ(phone.usageReports.trackingAllowed, false);
}

TEST_F(ConsentTest, TheServersRecordIsCorrectedWhenOlderAndObeyedWhenItRevokes) {
    LaunchIn("GB");
    Press("TickRow");
    Press("Agree");
    GameSettingsEvents::SendGameSettingsUpdatedEvent();
    // The player answers near START_TIME, so a device time of 1 is older than that answer and
    // LATER is newer.
    constexpr std::int64_t LATER = FakePlatform::START_TIME * 2;
    // Each row gives status, device time, expected sends and whether consent still stands. An
    // older refusal is corrected with one send, while a newer one causes no send. The revocation
    // counts even with the old time 1, and it comes last because it takes away the consent that
    // the rows above rely on.
    const std::tuple<const char*, std::int64_t, int, bool> cases[] = {{"refused", 1, 1, true},
                                                                      {"refused", LATER, 0, true},
                                                                      {"consented", 1, 0, true},
                                                                      {"admin_revoked", 1, 0, false}};
    for (const auto& [status, time, sends, consents] : cases) {
        const auto record = std::make_shared<GDPRConsentRecord>();
        record->consents.emplace_back().ParseResponse(
            {{"consent_id", "policy_1"}, {"status", status}, {"device_time", time}});
        // Drops the player's own answer in the first round and the sends of the row before in
        // later ones.
        sent.clear();
        Ruzevore::GDPR()->SetConsentRecord(record);
        EXPECT_EQ(sent.size(), sends) << status;
        EXPECT_EQ(Ruzevore::GDPR()->HasGivenConsent(), consents) << status;
    }
}

/// From the first start on, nothing can be saved.
struct ProgressNotKept : BootFixture {
    // Changes a value each time, so that there is something new to write, then gives the outcome
    // of the save half a second to reach the screen.
    void SaveACoin(int coins) {
        Brelvo::SetInt("simple_bank_money", coins);
        Brelvo::Save();
        world->StepSeconds(0.5f);
    }
};

TEST_F(ProgressNotKept, ThePlayerIsToldOnceInTheGame) {
    phone.preferences.isFull = true;
    Launch();
    FinishLoading();
    SaveACoin(1);
    ASSERT_TRUE(Showing("Body"));
    EXPECT_THAT(Showing("Body")->GetComponent<Text>()->GetText(), testing::HasSubstr("progress isn't being saved"));
    Press("Okay");
    // Four more failed saves, with 2 to 5 coins, must not bring the message back.
    for (int coins = 2; coins < 6; ++coins) {
        SaveACoin(coins);
    }
    EXPECT_FALSE(PopUpBase::IsTherePopupActive());

    phone.preferences.isFull = false;
    SaveACoin(6);
    EXPECT_FALSE(phone.preferences.IsFailing()) << "the store goes on trying";
}

} // namespace

} // namespace pw
