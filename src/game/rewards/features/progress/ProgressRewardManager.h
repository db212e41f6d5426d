#pragma once

#include "base/Event.h"
#include "core/scene/MonoSingleton.h"
#include "settings/rewards/ProgressRewardSettings.h"

namespace pw {

struct CosmeticData;

/// Fills the next cosmetic up by a share for each level, and offers it once it is full. Progress is in percent.
class ProgressRewardManager : public MonoSingleton<ProgressRewardManager> {
public:
    static constexpr float TARGET_PERCENT = 100.0f;

    /// The first means that the cosmetic was awarded, with a video or without.
    enum class Result { AdRewardShown, RewardRejected, RewardInProgress, PopupNotShown };

    static inline StaticEvent<> ItemFillStartedEvent;
    /// The cosmetic's id, and whether it is now full.
    static inline StaticEvent<const std::string&, bool> ItemFillEndedEvent;
    static inline StaticEvent<const std::string&> ItemAtTargetPercent;

    static std::shared_ptr<GameSettings::ProgressRewardSettings> Settings();

    bool IsEnabled() const;
    float GetRewardProgressFromClientID(std::string_view clientID) const;
    void SetNewProgressForClientID(std::string_view clientID, float progress);
    bool HasProgressedEnoughToUnlock(std::string_view clientID) const;
    void UserSkippedReward(std::string_view clientID) { SetNewProgressForClientID(clientID, 0); }
    int GetRewardIncreaseForLevel(int levelCompletionIndex) const;
    int GetDefaultReward() const { return Settings()->progressTowardsRewardDefault; }

    /// The cosmetic to fill, or none. One that was left full without an answer is passed up first.
    std::shared_ptr<CosmeticData> PrepareOffer();
    /// Skips that cosmetic and empties it.
    void PassUp(const std::string& clientID);

    /// Does not call back when the pop-up is open already.
    void TryDoUnlockFlow(int levelForOverride, Callback<Result> callback);
};

} // namespace pw
