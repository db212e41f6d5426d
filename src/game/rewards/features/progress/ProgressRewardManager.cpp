/*
 * Keeps a progress value for each cosmetic in the save, under its client id, and decides whether
 * the pop-up opens. TryDoUnlockFlow checks that there is something to offer, and the pop-up's item
 * later calls PrepareOffer again to get the cosmetic it fills. A cosmetic leaves its turn
 * unawarded through PassUp, whether it was refused or left full without an answer.
 */
#include "game/rewards/features/progress/ProgressRewardManager.h"

#include "core/Brelvo.h"
#include "core/save/BucketGameplaySubmodule.h"
#include "engine/fields/Fields.h"
#include "game/common/Tuning.h"
#include "game/rewards/cosmetics/CosmeticManager.h"
#include "game/rewards/features/progress/PopUpProgressReward.h"
#include "settings/rewards/GameplaySettingsGroup.h"

namespace pw {

PW_REGISTER(ProgressRewardManager);

std::shared_ptr<GameSettings::ProgressRewardSettings> ProgressRewardManager::Settings() {
    return RemoteSettings().gameplaySettings->progressRewardSettings.Share();
}

bool ProgressRewardManager::IsEnabled() const {
    // The presence check comes first, since Settings() is dereferenced right after it.
    return RemoteSettings().gameplaySettings->progressRewardSettings && Settings()->isEnabled;
}

float ProgressRewardManager::GetRewardProgressFromClientID(std::string_view clientID) const {
    return Brelvo::GetFloat(BucketGameplaySubmodule::PROGRESS_REWARD_CURRENT_PROGRESS, 0, clientID);
}

void ProgressRewardManager::SetNewProgressForClientID(std::string_view clientID, float progress) {
    Brelvo::SetFloat(BucketGameplaySubmodule::PROGRESS_REWARD_CURRENT_PROGRESS, progress, clientID);
}

bool ProgressRewardManager::HasProgressedEnoughToUnlock(std::string_view clientID) const {
    return GetRewardProgressFromClientID(clientID) >= TARGET_PERCENT;
}

int ProgressRewardManager::GetRewardIncreaseForLevel(int levelCompletionIndex) const {
    const auto settings = Settings();
    const std::vector<int>& byLevel = settings->progressTowardsRewardOverride;
    const bool isListed = levelCompletionIndex >= 0 && levelCompletionIndex < std::ssize(byLevel);
    // A negative entry stands for the default, while 0 really gives nothing. With the list 20, -1,
    // 0 and a default of 10, indices 0 to 3 give 20, 10, 0 and 10.
    return isListed && byLevel[levelCompletionIndex] >= 0 ? byLevel[levelCompletionIndex] : GetDefaultReward();
}

std::shared_ptr<CosmeticData> ProgressRewardManager::PrepareOffer() {
    const CosmeticManager& cosmetics = *CosmeticManager::Instance();
    if (const auto next = cosmetics.GetNextUnlock(false); next && HasProgressedEnoughToUnlock(next->clientID)) {
        PassUp(next->clientID);
    }
    // Asked again rather than reusing the earlier result, because passing up may have changed
    // which cosmetic is next.
    return cosmetics.GetNextUnlock(false);
}

void ProgressRewardManager::PassUp(const std::string& clientID) {
    // Without emptying it, the cosmetic would still count as full on its return, and PrepareOffer
    // would pass it up again.
    UserSkippedReward(clientID);
    CosmeticManager::Instance()->SkipItemWithClientID(clientID);
}

void ProgressRewardManager::TryDoUnlockFlow(int levelForOverride, Callback<Result> callback) {
    const bool ownsAll = CosmeticManager::Instance()->HasUnlockedAllItemsInCosmeticOrder();
    if (!ownsAll && PopUpProgressReward::IsShowing()) {
        return;
    }
    // The order matters: PrepareOffer can skip a cosmetic and clear its progress, so it must not
    // run while the feature is off.
    if (ownsAll || !IsEnabled() || !PrepareOffer()) {
        callback(Result::PopupNotShown);
        return;
    }
    PopUpBase::ShowPopup<PopUpProgressReward>(PopUpProgressReward::PREFAB_NAME)
        ->Config(levelForOverride, std::move(callback));
}

} // namespace pw
