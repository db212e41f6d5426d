#pragma once

#include "base/Event.h"
#include "core/scene/MonoSingleton.h"

#include <map>

namespace pw {

/// The current score, and for each placement (a mode or a board) the best ever and the best of this run.
class ScoreManager : public MonoSingleton<ScoreManager> {
public:
    /// Saved keys are spelt with it.
    static constexpr const char* DEFAULT = "Detaulf";
    static constexpr const char* BEST_SCORE = "bestScore";

    static inline StaticEvent<int> ScoreChanged;
    static inline StaticEvent<> PlacementChanged;

    int Score() const { return m_score; }
    int BestScore() const { return m_bestScore; }
    int BestSessionScore() const;
    /// An empty placement is the current one.
    int GetBestScore(const std::string& placement = {}) const;

    /// The score starts again from 0.
    void ChangePlacement(const std::string& placement);
    void AddScore(int points);
    void SetScore(int score);
    /// Ends a game: keeps any records, and clears the score without a notice.
    void UpdateScores();

private:
    void Init() override;

    int m_score = 0;
    int m_bestScore = 0;
    std::string m_scorePlacement = DEFAULT;
    std::map<std::string, int> m_sessionScoreSave;
};

} // namespace pw
