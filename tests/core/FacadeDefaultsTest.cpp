/*
 * Checks what callers get while the services or the save data behind them are absent. The facades
 * answer defaults instead of failing, and use statistics still count in memory.
 */
#include "core/Brelvo.h"
#include "core/CoreServices.h"
#include "core/events/CoreEvents.h"
#include "core/save/UseStatsManager.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

void ExpectDeviceDefaults() {
    EXPECT_EQ(Ruzevore::Core()->DeviceGetLanguageCode(), "");
    EXPECT_EQ(Ruzevore::Core()->DeviceGetRegion(), "");
    EXPECT_FALSE(Ruzevore::Core()->IsIDFAHardPopUpAvailable());
    EXPECT_FALSE(Ruzevore::Core()->IsIDFASoftPopUpAvailable());
}

TEST(FacadeDefaults, TheDeviceReadsAnswerTheirDefaultsBeforeTheBootAndOnceTheDeviceSettingsAreGone) {
    const TestWorld world;
    ExpectDeviceDefaults();
    EXPECT_FALSE(Brelvo::GetGameSettings());

    // Building the services is enough to make the facade answer from the device.
    CoreServices services({});
    EXPECT_EQ(Ruzevore::Core()->DeviceGetLanguageCode(), "en_GB");
    // The services object itself lives on here, so the facade has to notice that this one
    // component is gone.
    services.deviceSettingsManager->Object().DestroyImmediate();
    ExpectDeviceDefaults();
}

TEST(FacadeDefaults, UseStatsWithoutSaveDataCountOnlyInMemory) {
    const TestWorld world;
    Tracked listener;
    int recorded = 0;
    CoreEvents::newPlayRecorded.Add(&listener, [&] { ++recorded; });
    UseStatsManager stats;
    stats.DoOnApplicationPause(false);
    // The play counts for this boot and reaches the listener, while the stored totals stay at 0
    // for want of save data.
    stats.RecordANewPlay();
    stats.DoOnApplicationPause(true);
    EXPECT_EQ(recorded, 1);
    EXPECT_EQ(stats.GetNumberOfPlaysThisBoot(), 1);
    EXPECT_EQ(stats.GetTotalNumberOfPlays(), 0);
    EXPECT_EQ(stats.GetNumberOfSessions(), 0);
    EXPECT_TRUE(stats.GetHasBeenUpdated());
}

} // namespace
} // namespace pw
