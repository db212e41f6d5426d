/*
 * Keeps the current level and stage in memory and in the save together, and reports what happens
 * to a stage. The constructor reads the saved values, and later changes go through the two
 * Override methods, which write both copies.
 */
#include "core/loading/ProgressManager.h"

#include "core/Ruzevore.h"
#include "core/analytics/ProgressSchemas.h"
#include "core/events/GameCoreEvents.h"
#include "core/save/KitBuckets.h"

namespace pw {
namespace {

using ProgressState = GameLevelProgressSchema::ProgressState;

void SendLevelProgressEvent(int level, int stage, ProgressState state) {
    Ruzevore::Analytics()->AddEvent(GameLevelProgressSchema(level, stage, state));
}

} // namespace

ProgressManager::ProgressManager()
    : m_currentLevel(Ruzevore::Core()->GetInt(BucketGameCore::PROGRESS_MANAGER_LEVEL_INDEX)),
      m_currentStage(Ruzevore::Core()->GetInt(BucketGameCore::PROGRESS_MANAGER_STAGE_INDEX)) {}

void ProgressManager::OverrideLevel(int level) {
    m_currentLevel = level;
    Ruzevore::Core()->SetInt(BucketGameCore::PROGRESS_MANAGER_LEVEL_INDEX, level);
}

void ProgressManager::OverrideStage(int stage) {
    m_currentStage = stage;
    Ruzevore::Core()->SetInt(BucketGameCore::PROGRESS_MANAGER_STAGE_INDEX, stage);
}

// Only reports: starting a stage changes no progress.
void ProgressManager::StartStage(int stageNumber) const {
    SendLevelProgressEvent(m_currentLevel, StageToReport(stageNumber), ProgressState::START);
}

bool ProgressManager::CompleteStage(int levelSize, int /*score*/, int stageNumber) {
    // Both are taken before the progress moves on, so the report names the stage that was played
    // and not the next one.
    const int level = m_currentLevel;
    const int stage = StageToReport(stageNumber);
    // Progress moves on from the current stage even when another number was given for the report.
    OverrideStage(m_currentStage + 1);
    // With a size of 3 and stage 2 current, the stage becomes 3, so the level is complete: the
    // stage returns to 0 and the level rises by one. From stage 1 it becomes 2 and the level goes
    // on.
    const bool completesLevel = levelSize >= 1 && m_currentStage >= levelSize;
    if (completesLevel) {
        OverrideStage(0);
        OverrideLevel(level + 1);
        // Sent after the new values are stored, so a listener that asks for the current level gets
        // the next one.
        GameCoreEvents::SendLevelCompletedEvent();
    }
    SendLevelProgressEvent(level, stage, ProgressState::COMPLETE);
    return completesLevel;
}

void ProgressManager::FailStage(int /*score*/, int stageNumber) const {
    SendLevelProgressEvent(m_currentLevel, StageToReport(stageNumber), ProgressState::FAIL);
}

} // namespace pw
