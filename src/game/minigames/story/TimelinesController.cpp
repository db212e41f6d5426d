/*
 * Plays a story's cut-scenes one at a time and runs the follow-up when each ends.
 * `PlayNextTimeline` stops the current one and picks the next from the decision; `PlayTimeline`
 * starts it and, given a callback, a routine waits out its length. Those callbacks report to
 * `LevelRoot`, play the idle cut-scene of the stage entered and send the event that playing has
 * finished. `m_currentTimeline` is shared by all these steps, and `m_curStage` changes only when a
 * decision arrives.
 */
#include "game/minigames/story/TimelinesController.h"

#include "base/Log.h"
#include "engine/animation/Animator.h"
#include "engine/fields/Fields.h"
#include "engine/timeline/TimelinePlayer.h"
#include "game/common/GameFlow.h"
#include "game/common/GameplayEvents.h"
#include "game/minigames/story/LevelRoot.h"

namespace pw {

PW_REGISTER(TimelinesController);

void TimelinesController::Describe(Fields<TimelinesController>& fields) {
    fields.Add("stagesList", &TimelinesController::m_stagesList);
}

std::shared_ptr<AnimationClip> TimelinesController::TryGetAnimClip(TimelinePlayer& timeline,
                                                                   const SceneObject& bindedObject) {
    std::shared_ptr<AnimationClip> found;
    for (const OutputTrack& track : timeline.OutputTracks()) {
        // A track counts only if its animator sits on this very object; one on a child or parent
        // is passed over.
        if (track.kind != "animation" || !track.animator || &track.animator->Object() != &bindedObject) {
            continue;
        }
        for (const auto& clip : track.clips) {
            if (clip) {
                // The search goes on after a hit, so later clips and later tracks win. Empty clips
                // are skipped and do not erase an earlier find.
                found = clip;
            }
        }
    }
    return found;
}

void TimelinesController::OnCreate() {
    GameplayEvents::ContinueStoryEvent.Add(this, &TimelinesController::OnContinueStory);
}

void TimelinesController::OnDestroy() {
    GameplayEvents::ContinueStoryEvent.Remove(this, &TimelinesController::OnContinueStory);
}

void TimelinesController::OnStart() {
    const Stage* first = StageAt(0);
    if (!first || !first->IdleTimeline()) {
        Log::Error("a story cannot start without an opening: stage 0 has no idle cut-scene");
        return;
    }
    m_currentTimeline = m_previousPassTimeline = first->IdleTimeline();
    PlayTimeline(m_currentTimeline, {}, true);
    // Playing for a frame puts the scene into the opening's first picture, and the pause holds it
    // there until `StartTimeline`.
    StartRoutine(PauseNextFrame(m_currentTimeline));
}

// The reference is taken by value, so the routine keeps its own across the wait even if the
// current timeline changes. It is checked afterwards because the player may be gone by then.
Routine TimelinesController::PauseNextFrame(Ref<TimelinePlayer> timeline) {
    co_await Seconds(0);
    if (timeline) {
        timeline->Pause();
    }
}

const Stage* TimelinesController::StageAt(int index) const {
    // An index equal to the number of stages gives null, which is how `PassEnded` recognises the
    // end of the story. The pointer returned is into `m_stagesList`, so it must not outlive a
    // change to that list.
    if (index < 0 || static_cast<std::size_t>(index) >= m_stagesList.size()) {
        return nullptr;
    }
    return &m_stagesList[static_cast<std::size_t>(index)];
}

Ref<TimelinePlayer> TimelinesController::CurrentStageTazerEndTimeline() const {
    const Stage* stage = StageAt(m_curStage);
    return stage ? stage->TaserEndTimeline() : nullptr;
}

void TimelinesController::PlayTimeline(const Ref<TimelinePlayer>& timeline, Callback<> onFinished, bool stop) {
    m_currentTimeline = timeline;
    // A missing cut-scene still becomes the current one, and its callback never runs. `PlayTaser`
    // tests for that before calling.
    if (!timeline) {
        Log::Error("a story cut-scene is missing");
        return;
    }
    timeline->Play();
    if (onFinished) {
        StartRoutine(FinishAfter(static_cast<float>(timeline->Duration()), stop, std::move(onFinished)));
    }
}

Routine TimelinesController::FinishAfter(float seconds, bool stop, Callback<> onFinished) {
    co_await Seconds(seconds);
    // Stopping comes before the callback, since the callback may start the next cut-scene, which
    // would otherwise be stopped at once.
    if (stop && m_currentTimeline) {
        m_currentTimeline->Stop();
    }
    onFinished();
}

void TimelinesController::StartTimeline() {
    if (!m_currentTimeline) {
        return;
    }
    m_currentTimeline->Resume();
    // The wait is the full duration, as the opening was paused about a frame after it began.
    PlayTimeline(m_currentTimeline, {this, [] { GameplayEvents::SendTimelineFinishedPlayingEvent(); }}, true);
}

void TimelinesController::PlayNextTimeline(Stage::StagePassStates state, int currentStage) {
    // The old index picks the cut-scene, the new one says where it leads. A pass from stage 1
    // comes with `currentStage` 2: stage 1's pass cut-scene plays and `m_curStage` becomes 2. A
    // fail or a taser does not move the stage, so there both are the same.
    const int old = m_curStage;
    m_curStage = currentStage;
    if (m_currentTimeline) {
        m_currentTimeline->Stop();
    }
    using enum Stage::StagePassStates;
    switch (state) {
    case NEXT_STAGE: PlayPass(old, currentStage); break;
    case FAIL:
        if (const Stage* stage = StageAt(old)) {
            PlayTimeline(stage->FailTimeline());
        }
        break;
    case TASER: PlayTaser(old); break;
    case RESTART: PlayRestart(currentStage); break;
    default: break;
    }
}

void TimelinesController::PlayPass(int passed, int next) {
    const Stage* stage = StageAt(passed);
    if (!stage) {
        Log::Error("story stage {} has no cut-scenes", passed);
        return;
    }
    // With 3 stages, `next` = 3 means the last was passed. That cut-scene is not stopped at its
    // end, so `PassEnded` can pause it on its closing picture; with `next` = 2 it is stopped and
    // stage 2's idle one follows.
    const bool isLast = static_cast<std::size_t>(next) >= m_stagesList.size();
    PlayTimeline(stage->PassTimeline(), {this, [this, next] { PassEnded(next); }}, !isLast);
}

void TimelinesController::PassEnded(int next) {
    // Reports the passed stage before anything else, so the game flow has its result before the
    // level is completed below.
    LevelRoot::Instance()->AnimationComplete(false);
    if (const Stage* stage = StageAt(next)) {
        if (stage->IdleTimeline()) {
            PlayTimeline(stage->IdleTimeline());
        }
    } else {
        if (m_currentTimeline) {
            m_currentTimeline->Pause();
        }
        LevelRoot::Instance()->CompleteLevel();
    }
    GameplayEvents::SendTimelineFinishedPlayingEvent();
}

void TimelinesController::PlayTaser(int stage) {
    const Stage* current = StageAt(stage);
    if (current && current->TaserTimeline()) {
        PlayTimeline(current->TaserTimeline(), {this, &TimelinesController::UseTaser}, true);
    } else {
        // With no cut-scene to wait for, the taser takes effect at once.
        UseTaser();
    }
}

void TimelinesController::PlayRestart(int stage) {
    // A later stage is replayed from the cut-scene that leads into it: stage 2 replays stage 1's
    // pass, and its own idle one follows in `RestartEnded`. Stage 0 has nothing before it, so it
    // replays its own idle one.
    const Stage* way = StageAt(stage == 0 ? 0 : stage - 1);
    if (!way) {
        Log::Error("story stage {} cannot be replayed: it has no cut-scenes", stage);
        return;
    }
    const Ref<TimelinePlayer>& chosen = stage == 0 ? way->IdleTimeline() : way->PassTimeline();
    PlayTimeline(chosen, {this, [this, stage] { RestartEnded(stage); }}, true);
    if (chosen) {
        chosen->Play();
    }
}

void TimelinesController::RestartEnded(int stage) {
    // Stage 0 needs neither step: its idle cut-scene has just played, and `LevelRoot` started the
    // stage when the restart came in.
    if (stage != 0) {
        if (const Stage* current = StageAt(stage); current && current->IdleTimeline()) {
            PlayTimeline(current->IdleTimeline());
        }
        GameFlow::Get()->StartPoliceStoryStage(false);
    }
    GameplayEvents::SendTimelineFinishedPlayingEvent();
}

void TimelinesController::UseTaser() {
    GameplayEvents::SendTaserActivatedEvent();
    DisableTimelines();
}

void TimelinesController::DisableTimelines() {
    const auto off = [](const Ref<TimelinePlayer>& timeline) {
        if (timeline) {
            timeline->Object().SetActive(false);
        }
    };
    for (const Stage& stage : m_stagesList) {
        off(stage.FailTimeline());
        off(stage.PassTimeline());
        off(stage.IdleTimeline());
        off(stage.TaserTimeline());
    }
}

void TimelinesController::OnContinueStory() {
    if (m_currentTimeline) {
        m_currentTimeline->Pause();
    }
}

} // namespace pw
