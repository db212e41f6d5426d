#pragma once

#include "base/Statics.h"
#include "engine/scene/Component.h"
#include "game/common/Stage.h"

namespace pw {

struct PoliceStoryLevelData;
class TimelinesController;

/// The one controller of a story scene. It turns the player's decisions into stage progress and calls on the game
/// flow, and asks the sequencer for the cut-scene that answers each decision. Its other operations are bound to the
/// cut-scenes' signals, animation events and the panels' buttons.
class LevelRoot : public Component {
public:
    static void Describe(Fields<LevelRoot>& fields);

    /// The story scene's root while one is loaded.
    static Ref<LevelRoot> Instance() { return *s_instance; }

    const Ref<TimelinesController>& TimelineController() const { return m_timelineController; }
    int CurrentStage() const { return m_currentStage; }

    void IncrementStage();
    void FailStage();
    void UseTaser();
    void StartStage();
    /// A signal inside a pass cut-scene: the stage is reported complete at that moment.
    void CompleteSignalReceived();
    /// A pass cut-scene has ended.
    void AnimationComplete(bool forceComplete);
    void CompleteLevel();
    void CompleteLevelTaser() { CompleteLevel(); }
    /// The end of a fail cut-scene.
    void WastedSignalReceived();
    void ContinueLevel();
    /// Where the two-button fail panel's restart ends; a stage is replayed by `ContinueLevel`.
    void FailLevel() {}

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnDecisionInput(Stage::StagePassStates state);
    void ReportStageComplete(bool forceComplete);

    static inline Static<Ref<LevelRoot>> s_instance;

    Ref<TimelinesController> m_timelineController;
    int m_currentStage = 0;
    bool m_hasSentComplete = false;
    bool m_hasCompletedLevel = false;
    bool m_usingTaser = false;
};

/// The current level as a story, or none when it is another kind of level.
std::shared_ptr<PoliceStoryLevelData> CurrentStory();

} // namespace pw
