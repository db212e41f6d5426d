/*
 * Shows the rating pop-up when the saved flag, the settings and the play statistics allow it, then
 * saves that it was shown.
 */
#include "core/rating/RatingsManager.h"

#include "core/Brelvo.h"
#include "core/save/KitBuckets.h"
#include "core/save/UseStatsManager.h"
#include "core/ui/PopUpBase.h"
#include "settings/GameSettings.h"

namespace pw {
namespace {

bool IsRatingDue() {
    const auto settings = Brelvo::GetGameSettings();
    const Ref<UseStatsManager> stats = Ruzevore::Core()->GetUseStats();
    // The count is inclusive: with showAfterXGames at 5, the fifth play is enough. Settings are
    // tested before they are read.
    return !Brelvo::GetBool(BucketRating::RATING_SHOWN) && settings && settings->ratingsSettings->enabled &&
           !stats->GetHasBeenUpdated() && stats->GetTotalNumberOfPlays() >= settings->ratingsSettings->showAfterXGames;
}

} // namespace

void RatingsManager::TryShowRatingsPopUp() {
    if (IsRatingDue() && m_delegate && m_delegate->GetRatingPrefabObject()) {
        PopUpBase::ShowPopup<PopUpBase>(m_delegate->GetRatingPrefabObject());
        // Set only after showing, so a missing delegate or template does not use up the one
        // request.
        Brelvo::SetBool(BucketRating::RATING_SHOWN, true);
    }
}

} // namespace pw
