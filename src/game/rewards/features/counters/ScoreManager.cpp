/*
 * Tracks the score of the game in progress and the records of the current placement. The best ever
 * is cached in m_bestScore and saved under a key made of BEST_SCORE and the placement, while
 * session records live only in a map in memory. UpdateScores moves a finished score into both.
 */
#include "game/rewards/features/counters/ScoreManager.h"

#include "engine/fields/Fields.h"
#include "platform/KeyValueStore.h"
#include "platform/Platform.h"

namespace pw {

PW_REGISTER(ScoreManager);

void ScoreManager::Init() {
    m_score = 0;
    m_bestScore = Platform::Get().preferences.GetInt(BEST_SCORE + m_scorePlacement);
}

int ScoreManager::BestSessionScore() const {
    const auto best = m_sessionScoreSave.find(m_scorePlacement);
    return best == m_sessionScoreSave.end() ? 0 : best->second;
}

int ScoreManager::GetBestScore(const std::string& placement) const {
    const bool isCurrent = placement.empty() || placement == m_scorePlacement;
    // The current placement is answered from the cache, and others are read from the preferences.
    return isCurrent ? m_bestScore : Platform::Get().preferences.GetInt(BEST_SCORE + placement);
}

void ScoreManager::ChangePlacement(const std::string& placement) {
    if (placement != m_scorePlacement) {
        m_scorePlacement = placement;
        Init();
        PlacementChanged.Raise();
    }
}

void ScoreManager::AddScore(int points) {
    m_score += points;
    ScoreChanged.Raise(m_score);
}

void ScoreManager::SetScore(int score) {
    // `exchange` returns the old score, so setting an equal one raises no event.
    if (std::exchange(m_score, score) != score) {
        ScoreChanged.Raise(m_score);
    }
}

void ScoreManager::UpdateScores() {
    // A tie is no record, and writes nothing.
    if (m_score > m_bestScore) {
        m_bestScore = m_score;
        Platform::Get().preferences.SetInt(BEST_SCORE + m_scorePlacement, m_bestScore);
    }
    if (m_score > BestSessionScore()) {
        m_sessionScoreSave[m_scorePlacement] = m_score;
    }
    m_score = 0;
}

} // namespace pw
