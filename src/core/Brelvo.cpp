/*
 * Holds the calls of Brelvo that do more than forward: they check a condition first, join two
 * services or read a value before writing it. They reach the services through Ruzevore at each
 * call and keep no state of their own.
 */
#include "core/Brelvo.h"

#include "base/math/Random.h"
#include "core/analytics/PlayerSchemas.h"
#include "core/localisation/LocalisationKeys.h"
#include "core/save/UseStatsManager.h"

namespace pw {

void Brelvo::ShowRewardAd(std::string_view location, Callback<> success, Callback<> fail) {
    // Here fail is handed to the pop-up as its closing callback. In the result handler below, the
    // pop-up gets an empty callback and fail is called straight after it is asked for.
    if (IsInAirplaneMode()) {
        ShowPopUpInfo(std::move(fail));
        return;
    }
    Ruzevore::Ads()->ShowRewardAd(location, [success = std::move(success), fail = std::move(fail)](VideoResult result) {
        if (result == VideoResult::Failed) {
            ShowPopUpInfo({}, GetLocalisedText(LocalisationKeys::PopupNoConnection_NoAdToShow));
        } else if (result == VideoResult::FailedNoInternet) {
            ShowPopUpInfo({});
        }
        (result == VideoResult::Finished ? success : fail)();
    });
}

void Brelvo::IncreaseRewardAdOfferedCount() {
    // The count lives in the event itself, so each offer reads it and writes it back one higher.
    const auto offers = Ruzevore::Analytics()->GetOrJoinEvent<RewardAdOfferedSchema>();
    offers->SetOfferedCount(offers->OfferedCount() + 1);
}

void Brelvo::PlayRandomOneShotSFX(const std::vector<AudioClipReference>& clips, float volume, int channel,
                                  float pitch) {
    // Random::Pick needs something to pick from, so an empty list plays nothing.
    if (!clips.empty()) {
        PlayOneShotSFX(Random::Pick(clips), volume, channel, pitch);
    }
}

void Brelvo::RecordNewPlay() {
    // GetUseStats can give a null Ref, and then the play is not recorded.
    if (const Ref<UseStatsManager> useStats = Ruzevore::Core()->GetUseStats()) {
        useStats->RecordANewPlay();
    }
}

int Brelvo::IncrementAndSetInt(Key key, int defaultValue, Key subKey, int increment) {
    // The increment is added to the default too: if GetInt answers with a default of 5, an
    // increment of 1 stores and returns 6.
    const int value = GetInt(key, defaultValue, subKey) + increment;
    SetInt(key, value, subKey);
    return value;
}

} // namespace pw
