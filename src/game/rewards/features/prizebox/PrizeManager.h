#pragma once

#include "core/scene/MonoSingleton.h"
#include "settings/rewards/PrizeBoxSettings.h"

#include <array>

namespace pw {

/// Hands out keys as levels are finished, and opens the prize box for three of them.
class PrizeManager : public MonoSingleton<PrizeManager> {
public:
    static constexpr int NUMBER_OF_PRIZES = 9;
    static constexpr int KEYS_NEEDED_FOR_UNLOCK = 3;

    /// The coins of one visit, in the order in which its chests are opened.
    using Prizes = std::array<int, NUMBER_OF_PRIZES>;

    static std::shared_ptr<GameSettings::PrizeBoxSettings> Settings();
    /// Past its end, an order repeats its last few entries, or its very last. None when it is empty.
    static std::optional<int> EntryOf(const std::vector<int>& order, int index, int repeatLast);

    bool IsEnabled() const;
    bool WillLevelGiveKey(int level) const;
    bool TryGiveKey(int level);
    int GetKeyCount() const;

    Prizes GetNextUnlocks() const;
    int GetWrappedPrize(int index) const;
    /// Prizes grow with every visit.
    int GetPrizeAmountScaled(int amount) const;

    /// True when the box has opened. It calls back when that closes or is not due, but not when one is open already.
    bool TryDoUnlockFlow(Callback<> callback);
};

} // namespace pw
