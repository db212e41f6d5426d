#pragma once

#include "base/math/AnimationCurve.h"
#include "core/scene/MonoSingleton.h"
#include "game/common/Enums.h"

namespace pw {

/// Fills the level's bar from the player's decisions, and completes the stage when it is full. A leading bar moves
/// first, and the main bar follows once that has arrived.
class ProgressionManager : public MonoSingleton<ProgressionManager> {
public:
    static void Describe(Fields<ProgressionManager>& fields);

    float ProgressionBarPercent() const { return m_bar.value; }
    float PreProgressionBarPercent() const { return m_preBar.value; }

    void OnActionComplete(PlayerChoice criteria, bool giveProgression, MinigameType type);
    void AddToProgress(float progress);
    bool WillLevelComplete(PlayerChoice playerChoice) const;
    /// Completes the stage when the bar is full, and says whether it did.
    bool CheckLevelComplete();
    void DelayedCheckMiniGameComplete(float time);

private:
    struct Bar {
        void StepTowards(float target, float maxSpeed);

        float value = 0;
        float velocity = 0;
    };

    void Init() override;
    Routine FillBars();
    void Haptics(float delta);

    float m_preFillBarSpeed = 0.25f; // bars a second, at most
    float m_fillBarSpeed = 0.25f;
    /// From how full the leading bar is to the seconds until the next pulse.
    AnimationCurve m_hapticsTimer;

    float m_levelProgressionPercent = 0;
    Bar m_preBar;
    Bar m_bar;
    RoutineHandle m_fill;
    RoutineHandle m_hapticsWait;
};

} // namespace pw
