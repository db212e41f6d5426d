#pragma once

#include "base/Callback.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "game/common/Stage.h"

#include <vector>

namespace pw {

class AnimationClip;
class TimelinePlayer;

/// Chooses the cut-scene that answers each decision of a story, says when the decision buttons may come back, and when
/// the level ends. It holds one `Stage` for each decision, in order.
class TimelinesController : public Component {
public:
    static void Describe(Fields<TimelinesController>& fields);

    /// The clip of the timeline's last animation clip that moves an animator of that object; none when there is none.
    static std::shared_ptr<AnimationClip> TryGetAnimClip(TimelinePlayer& timeline, const SceneObject& bindedObject);

    /// Plays the timeline. With a callback, waits its duration in game time, then stops whatever is current when
    /// asked, and calls back.
    void PlayTimeline(const Ref<TimelinePlayer>& timeline, Callback<> onFinished = {}, bool stop = true);
    /// Lets the opening run on from its first frame, and brings up the first decision when it ends.
    void StartTimeline();
    void PlayNextTimeline(Stage::StagePassStates state, int currentStage);
    void UseTaser();
    /// Switches off every cut-scene but the taser's ends, so that the hit can still play one.
    void DisableTimelines();

    const Ref<TimelinePlayer>& CurrentTimeline() const { return m_currentTimeline; }
    /// That of the stage last passed in; none when it has none.
    Ref<TimelinePlayer> CurrentStageTazerEndTimeline() const;
    const std::vector<Stage>& Stages() const { return m_stagesList; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    const Stage* StageAt(int index) const;
    void OnContinueStory();
    Routine PauseNextFrame(Ref<TimelinePlayer> timeline);
    Routine FinishAfter(float seconds, bool stop, Callback<> onFinished);

    void PlayPass(int passed, int next);
    void PassEnded(int next);
    void PlayTaser(int stage);
    void PlayRestart(int stage);
    void RestartEnded(int stage);

    std::vector<Stage> m_stagesList;
    Ref<TimelinePlayer> m_currentTimeline;
    Ref<TimelinePlayer> m_previousPassTimeline;
    int m_curStage = 0;
};

} // namespace pw
