#pragma once

#include "core/ui/PopUpBase.h"
#include "game/rewards/features/progress/ProgressRewardManager.h"

namespace pw {

class Image;
class ProgressRewardItem;

/// Shows the next cosmetic filling up. Short of full it closes by itself; when full it is awarded or declined.
class PopUpProgressReward : public PopUpBase {
public:
    using Result = ProgressRewardManager::Result;

    static constexpr const char* PREFAB_NAME = "Prefabs/Popups/PopUpProgressReward";

    static void Describe(Fields<PopUpProgressReward>& fields);
    static bool IsShowing() { return *s_isShowing; }

    void Config(int levelForOverride, Callback<Result> callback);
    void SetUnlockID(std::string clientID) { m_unlockClientID = std::move(clientID); }

    virtual void ProgressFlowComplete(bool hasUnlocked);
    virtual void OnRewardVideoClicked();
    virtual void OnNoThanksPressed();

private:
    static constexpr float CONTINUE_DELAY = 2.0f;

    void OnDestroy() override;
    /// The back key says no thanks, once that answer is offered; the other ways out close by themselves.
    void OnHardBackPressed() override;

    Routine Offer();
    void Award();
    Routine CloseAfter(float seconds, Result result);
    void CloseWith(Result result);

    static inline Static<bool> s_isShowing;

    Ref<ProgressRewardItem> m_progressRewardItem;
    Ref<SceneObject> m_rewardedVideoButton;
    Ref<SceneObject> m_noThanksButton;
    float m_rewardAdSuccessCloseDelayInSeconds = 0;
    Ref<Image> m_iconImage; // optional

    std::string m_unlockClientID;
    RoutineHandle m_missOutCoroutine;
    Callback<Result> m_levelCompleteCallback;
    bool m_isDecided = false;
};

} // namespace pw
