/*
 * Turns each decision event into a change of stage, then has the timelines controller play the
 * cut-scene that answers it. Cut-scene signals and the controller's callbacks come back in here
 * later, to report the stage to `GameFlow` and learn from its answer whether the level is over.
 * The stage index, the taser flag and the two completion flags carry the state from one of those
 * calls to the next.
 */
#include "game/minigames/story/LevelRoot.h"

#include "base/Log.h"
#include "core/Brelvo.h"
#include "engine/fields/Fields.h"
#include "game/common/GameFlow.h"
#include "game/common/GameplayEvents.h"
#include "game/common/LevelFlow.h"
#include "game/common/levels/PoliceStoryLevelData.h"
#include "game/common/save/GameBuckets.h"
#include "game/minigames/story/TimelinesController.h"
#include "game/patrol/feedback/ResultsFlavourTextManager.h"

namespace pw {

PW_REGISTER(LevelRoot);

std::shared_ptr<PoliceStoryLevelData> CurrentStory() {
    return LevelFlow::Exist() ? LevelFlow::Get()->GetLevelData<PoliceStoryLevelData>() : nullptr;
}

void LevelRoot::Describe(Fields<LevelRoot>& fields) {
    fields.Add("timelineController", &LevelRoot::m_timelineController);
    fields.Add("currentStage", &LevelRoot::m_currentStage);
    fields.Action("IncrementStage", &LevelRoot::IncrementStage);
    fields.Action("FailStage", &LevelRoot::FailStage);
    fields.Action("UseTaser", &LevelRoot::UseTaser);
    fields.Action("StartStage", &LevelRoot::StartStage);
    fields.Action("CompleteSignalReceived", &LevelRoot::CompleteSignalReceived);
    fields.Action("AnimationComplete", &LevelRoot::AnimationComplete);
    fields.Action("CompleteLevel", &LevelRoot::CompleteLevel);
    fields.Action("CompleteLevelTaser", &LevelRoot::CompleteLevelTaser);
    fields.Action("WastedSignalReceived", &LevelRoot::WastedSignalReceived);
    fields.Action("ContinueLevel", &LevelRoot::ContinueLevel);
    fields.Action("FailLevel", &LevelRoot::FailLevel);
}

void LevelRoot::OnCreate() {
    *s_instance = this;
    GameplayEvents::DecisionInputEvent.Add(this, &LevelRoot::OnDecisionInput);
}

void LevelRoot::OnDestroy() {
    // A root that has meanwhile registered itself in this one's place stays registered.
    if (s_instance->Get() == this) {
        *s_instance = nullptr;
    }
    GameplayEvents::DecisionInputEvent.Remove(this, &LevelRoot::OnDecisionInput);
}

void LevelRoot::OnDecisionInput(Stage::StagePassStates state) {
    const auto story = CurrentStory();
    if (!story || story->decisionsList.empty()) {
        Log::Warning("a story decision came while no story with decisions is played");
        return;
    }
    using enum Stage::StagePassStates;
    switch (state) {
    case NEXT_STAGE: IncrementStage(); break;
    case FAIL: FailStage(); break;
    case TASER: UseTaser(); break;
    case RESTART:
        // Only the opening stage is started here. For a later one the controller first replays the
        // way in and starts the stage itself in `RestartEnded`.
        if (m_currentStage == 0) {
            GameFlow::Get()->StartPoliceStoryStage(false);
        }
        break;
    default: break;
    }
    // Must come after the switch: the controller still remembers the old index and is handed the
    // new one. A pass at stage 0 arrives as 1, so it can play stage 0's cut-scene and then go on
    // to stage 1.
    m_timelineController->PlayNextTimeline(state, m_currentStage);
}

void LevelRoot::IncrementStage() {
    ++m_currentStage;
    ResultsFlavourTextManager::Instance()->CompletedPoliceStoryStage();
    // The event names the stage just passed, not the one entered: a pass from 0 makes the index 1
    // and sends 0.
    GameplayEvents::SendStageNumberUpdatedEvent(Stage::StagePassStates::NEXT_STAGE, m_currentStage - 1);
}

void LevelRoot::FailStage() {
    GameplayEvents::SendStageNumberUpdatedEvent(Stage::StagePassStates::FAIL, m_currentStage);
}

void LevelRoot::UseTaser() {
    m_usingTaser = true;
    GameplayEvents::SendStageNumberUpdatedEvent(Stage::StagePassStates::TASER, m_currentStage);
}

void LevelRoot::StartStage() {
    m_usingTaser = false;
    m_hasSentComplete = false;
    GameFlow::Get()->StartPoliceStoryStage(true);
}

void LevelRoot::CompleteSignalReceived() {
    m_hasSentComplete = true;
    // The answer is kept because the cut-scene is still running; `AnimationComplete` acts on it at
    // the end.
    m_hasCompletedLevel = GameFlow::Get()->CompleteStage(m_usingTaser);
}

void LevelRoot::AnimationComplete(bool forceComplete) {
    // With the signal already received, reporting again would complete the same stage twice, so
    // only the stored answer is used. Without a signal, the stage is reported now. Either way the
    // next stage starts only if the level is not over.
    if (m_hasSentComplete) {
        if (!m_hasCompletedLevel) {
            StartStage();
        }
        return;
    }
    if (!GameFlow::Get()->CompleteStage(forceComplete)) {
        StartStage();
    }
}

void LevelRoot::CompleteLevel() {
    Brelvo::IncrementAndSetInt(BucketGameplay::POLICE_STORY_LEVELS_COMPLETE);
    GameFlow::Get()->OnLevelProgressCompleted();
}

void LevelRoot::WastedSignalReceived() {
    // Comes before the lookup, so the failure is reported even when there is no text to show.
    GameFlow::Get()->FailPoliceStoryStage();
    const auto story = CurrentStory();
    const auto stage = static_cast<std::size_t>(m_currentStage);
    // The index runs one past the list after the last pass: with 3 decisions it ends at 3.
    if (!story || stage >= story->decisionsList.size()) {
        Log::Error("stage {} of this story has no decision to take its fail text from", m_currentStage);
        return;
    }
    GameplayEvents::SendShowPoliceStoryFail(story->decisionsList[stage].failTextLocalisedKey);
}

void LevelRoot::ContinueLevel() {
    GameplayEvents::SendContinueFPCEvent();
    // Comes back through `OnDecisionInput`, which leaves the stage index as it is on a restart, so
    // the same stage is replayed.
    GameplayEvents::SendDecisionInputEvent(Stage::StagePassStates::RESTART);
}

} // namespace pw
