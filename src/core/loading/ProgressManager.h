#pragma once

namespace pw {

/// The current level and stage, which are saved and count from 0. Each start, completion and failure of a stage is
/// reported to analytics, under the current stage unless a number is given. No score is kept.
class ProgressManager {
public:
    static constexpr int CURRENT_STAGE = -1;

    ProgressManager();

    int GetCurrentLevel() const { return m_currentLevel; }
    int GetCurrentStage() const { return m_currentStage; }
    void OverrideLevel(int level);
    void OverrideStage(int stage);

    void StartStage(int stageNumber = CURRENT_STAGE) const;
    /// True when that completes a level of this many stages. A level with fewer than one never ends.
    bool CompleteStage(int levelSize = 1, int score = -1, int stageNumber = CURRENT_STAGE);
    void FailStage(int score = -1, int stageNumber = CURRENT_STAGE) const;

private:
    int StageToReport(int stageNumber) const { return stageNumber >= 0 ? stageNumber : m_currentStage; }

    int m_currentLevel;
    int m_currentStage;
};

} // namespace pw
