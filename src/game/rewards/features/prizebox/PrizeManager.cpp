/*
 * Decides which levels give a key, counts the keys in the save, and works out the nine prizes of
 * the next visit from the remote settings. TryDoUnlockFlow ties these together: with enough keys
 * it opens the pop-up and hands it the prizes. The position in the prize order and the number of
 * visits are only read here.
 */
#include "game/rewards/features/prizebox/PrizeManager.h"

#include "core/Brelvo.h"
#include "core/save/BucketGameplaySubmodule.h"
#include "engine/fields/Fields.h"
#include "game/common/Tuning.h"
#include "game/rewards/features/prizebox/PopUpPrizeBox.h"
#include "settings/rewards/GameplaySettingsGroup.h"

namespace pw {

PW_REGISTER(PrizeManager);

std::shared_ptr<GameSettings::PrizeBoxSettings> PrizeManager::Settings() {
    return RemoteSettings().gameplaySettings->prizeBoxSettings.Share();
}

std::optional<int> PrizeManager::EntryOf(const std::vector<int>& order, int index, int repeatLast) {
    if (order.empty()) {
        return std::nullopt;
    }
    const int last = static_cast<int>(order.size()) - 1;
    if (index > last && repeatLast > 0) {
        // Counts round the last repeatLast entries. With five entries and repeatLast 2, index 5
        // gives 3, index 6 gives 4 and index 7 gives 3 again. If repeatLast exceeds the size the
        // result can be negative, which the clamp lifts to 0.
        index = last - repeatLast + 1 + (index - last - 1) % repeatLast;
    }
    return order[Clamp(index, 0, last)];
}

bool PrizeManager::IsEnabled() const {
    return RemoteSettings().gameplaySettings->prizeBoxSettings && Settings()->enabled;
}

bool PrizeManager::WillLevelGiveKey(int level) const {
    // A period of 0 means no keys, and is ruled out before the modulo would divide by it. With a
    // period of 5, levels 5 and 10 give a key.
    const int period = IsEnabled() ? Settings()->giveKeyEveryX : 0;
    return level != 0 && period != 0 && level % period == 0;
}

bool PrizeManager::TryGiveKey(int level) {
    const bool isDue = WillLevelGiveKey(level);
    if (isDue) {
        Brelvo::IncrementAndSetInt(BucketGameplaySubmodule::PRIZE_BOX_KEYS);
    }
    return isDue;
}

int PrizeManager::GetKeyCount() const {
    return Brelvo::GetInt(BucketGameplaySubmodule::PRIZE_BOX_KEYS);
}

PrizeManager::Prizes PrizeManager::GetNextUnlocks() const {
    Prizes prizes{};
    for (int index = Brelvo::GetInt(BucketGameplaySubmodule::PRIZE_BOX_CURRENT_INDEX); int& prize : prizes) {
        prize = GetWrappedPrize(index++);
    }
    return prizes;
}

int PrizeManager::GetWrappedPrize(int index) const {
    const auto settings = Settings();
    return GetPrizeAmountScaled(EntryOf(settings->prizeOrder, index, settings->repeatLastXPrizeOrder).value_or(0));
}

int PrizeManager::GetPrizeAmountScaled(int amount) const {
    // The visit about to happen counts too, so the first has factor 1. With 2 visits saved, a
    // scalar of 1.5 and an amount of 10, the prize is 1.5 * 3 * 10 = 45.
    const int visit = Brelvo::GetInt(BucketGameplaySubmodule::VISITS_TO_PRIZE_BOX_SCREEN) + 1;
    return RoundToInt(Settings()->prizeOrderScalar * static_cast<float>(visit) * static_cast<float>(amount));
}

bool PrizeManager::TryDoUnlockFlow(Callback<> callback) {
    if (PopUpPrizeBox::IsShowing()) {
        return false;
    }
    if (!IsEnabled() || GetKeyCount() < KEYS_NEEDED_FOR_UNLOCK) {
        callback();
        return false;
    }
    PopUpBase::ShowPopup<PopUpPrizeBox>(PopUpPrizeBox::PREFAB_NAME, std::move(callback))->Config(GetNextUnlocks());
    return true;
}

} // namespace pw
