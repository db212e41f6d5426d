/*
 * Turns the player's decisions into progress towards the end of the level and animates two bars
 * after it. OnActionComplete looks up a decision's value and AddToProgress adds it at once to
 * m_levelProgressionPercent, which is the true state; the bars only catch up with it in the
 * FillBars routine. CheckLevelComplete reads that true state, not the bars, so a stage can
 * complete before they have arrived.
 */
#include "game/common/progress/ProgressionManager.h"

#include "core/Brelvo.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Time.h"
#include "game/common/GameFlow.h"
#include "game/common/GameplayEvents.h"
#include "game/common/Tuning.h"
#include "kit/tween/CoroutineUtils.h"
#include "settings/flow/ProgressionSettings.h"

namespace pw {

namespace {

// A fraction despite the name: 1 is a full level.
constexpr float MAX_LEVELPERCENT = 1;

// Empty for a choice that earns no progress. The values come from the remote tuning at each call,
// so none is cached here.
std::optional<float> ProgressValueOf(PlayerChoice choice) {
    const ProgressionSettings& values = *RemoteTuning().progressionSettings;
    switch (choice) {
    case PlayerChoice::LET_GO: return values.letGoValue;
    case PlayerChoice::FINE: return values.ticketValue;
    case PlayerChoice::ARREST: return values.arrestValue;
    case PlayerChoice::RAM: return values.ramValue;
    case PlayerChoice::CHASE: return values.chaseValue;
    default: return std::nullopt;
    }
}

} // namespace

PW_REGISTER(ProgressionManager);

void ProgressionManager::Describe(Fields<ProgressionManager>& fields) {
    fields.Add("preFillBarSpeed", &ProgressionManager::m_preFillBarSpeed);
    fields.Add("fillBarSpeed", &ProgressionManager::m_fillBarSpeed);
    fields.Add("hapticsTimer", &ProgressionManager::m_hapticsTimer);
}

void ProgressionManager::Init() {
    GameplayEvents::PlayerChoiceEvent.Add(this, &ProgressionManager::OnActionComplete);
}

void ProgressionManager::OnActionComplete(PlayerChoice criteria, bool giveProgression, MinigameType /*type*/) {
    if (const std::optional<float> value = ProgressValueOf(criteria); value && giveProgression) {
        AddToProgress(*value);
    }
}

void ProgressionManager::AddToProgress(float progress) {
    if (CurrentLevel() == 0) {
        // Levels count from 0, so this scales the gains of the very first level only.
        progress *= LocalTuning().firstLevelProgressMultiplier;
    }
    // Capped, so 0.75 plus 0.5 gives 1 and the surplus is not carried over to the next level.
    m_levelProgressionPercent = std::min(m_levelProgressionPercent + progress, MAX_LEVELPERCENT);
    // A fill under way is left to run, as its loops compare with the new total on each frame.
    if (!m_fill.IsRunning()) {
        m_fill = StartRoutine(FillBars());
    }
}

bool ProgressionManager::WillLevelComplete(PlayerChoice playerChoice) const {
    // A chase counts as 0 here, and so does a choice without a value. At 0.75, a fine worth 0.25
    // gives true.
    const float value = playerChoice == PlayerChoice::CHASE ? 0 : ProgressValueOf(playerChoice).value_or(0);
    return m_levelProgressionPercent + value >= MAX_LEVELPERCENT;
}

bool ProgressionManager::CheckLevelComplete() {
    if (m_levelProgressionPercent < MAX_LEVELPERCENT) {
        return false;
    }
    // Emptied before the stage completes, so that code run from there already sees a fresh level.
    m_levelProgressionPercent = m_preBar.value = m_bar.value = 0;
    GameFlow::Get()->CompleteStage(false);
    return true;
}

void ProgressionManager::DelayedCheckMiniGameComplete(float time) {
    StartRoutine(CoroutineUtils::Delay(time, {this, &ProgressionManager::CheckLevelComplete}));
}

void ProgressionManager::Bar::StepTowards(float target, float maxSpeed) {
    value = SmoothDamp(value, target, velocity, Time::DeltaTime(), Time::DeltaTime(), maxSpeed);
}

Routine ProgressionManager::FillBars() {
    // The loop ends on exact equality, so it relies on SmoothDamp landing on the target itself.
    while (m_preBar.value != m_levelProgressionPercent) {
        m_preBar.StepTowards(m_levelProgressionPercent, m_preFillBarSpeed);
        Haptics(InverseLerp(0, m_levelProgressionPercent, m_preBar.value));
        co_await NextFrame();
    }
    while (m_bar.value != m_levelProgressionPercent) {
        m_bar.StepTowards(m_levelProgressionPercent, m_fillBarSpeed);
        co_await NextFrame();
    }
}

void ProgressionManager::Haptics(float delta) {
    // FillBars calls this on each frame, and the running wait is what spaces the pulses out. The
    // curve is read only when a wait begins.
    if (!m_hapticsWait.IsRunning()) {
        m_hapticsWait = StartRoutine(
            CoroutineUtils::Delay(m_hapticsTimer.Evaluate(delta), [] { Brelvo::TriggerHaptics(HapticType::MEDIUM); }));
    }
}

} // namespace pw
