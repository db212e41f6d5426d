/*
 * Fills the score labels from ScoreManager, when it starts, when it is enabled again and when the
 * placement changes. During a game it also follows ScoreChanged. On a game-over screen Init
 * compares the final score with the old records, marks what was beaten, and has the manager take
 * the score in.
 */
#include "game/rewards/features/counters/ScoreWidget.h"

#include "core/Brelvo.h"
#include "engine/fields/Fields.h"
#include "engine/ui/graphics/Text.h"
#include "game/rewards/features/counters/ScoreManager.h"

namespace pw {

PW_REGISTER(ScoreWidget);

void ScoreWidget::Describe(Fields<ScoreWidget>& fields) {
    fields.Add("where", &ScoreWidget::m_where);
    fields.Add("suffix", &ScoreWidget::m_suffix);
    fields.Add("useUpdatedRecords", &ScoreWidget::m_useUpdatedRecords);
    fields.Add("score", &ScoreWidget::m_score);
    fields.Add("bestScore", &ScoreWidget::m_bestScore);
    fields.Add("sessionBestScore", &ScoreWidget::m_sessionBestScore);
    fields.Add("bestTag", &ScoreWidget::m_bestTag);
    fields.Add("dailyBestTag", &ScoreWidget::m_dailyBestTag);
    fields.Add("toDisableOnBest", &ScoreWidget::m_toDisableOnBest);
    fields.Add("toDisableOnSessionBest", &ScoreWidget::m_toDisableOnSessionBest);
}

void ScoreWidget::OnStart() {
    if (m_where == TYPE::GAME) {
        ScoreManager::ScoreChanged.Add(this, [this](int score) { Write(m_score, score); });
    }
    ScoreManager::PlacementChanged.Add(this, &ScoreWidget::Init);
    Init();
    m_started = true;
}

void ScoreWidget::OnEnable() {
    // The first enabling is left to OnStart, which sets the flag once it has subscribed and filled
    // the labels.
    if (m_started) {
        Init();
    }
}

void ScoreWidget::Init() {
    ScoreManager& scores = *ScoreManager::Instance();
    const bool isOver = m_where == TYPE::GAMEOVER;
    // Copies are taken before UpdateScores, which may raise the records and sets the score to 0.
    // Read afterwards, the final score would be lost and a new record would no longer look beaten.
    const int score = isOver ? scores.Score() : 0;
    const int best = scores.BestScore();
    const int sessionBest = scores.BestSessionScore();
    if (isOver) {
        MarkRecords(score > best, score > sessionBest);
    }
    if (isOver && m_useUpdatedRecords) {
        scores.UpdateScores();
    }
    Write(m_score, score);
    Write(m_bestScore, best);
    Write(m_sessionBestScore, sessionBest);
    if (isOver && !m_useUpdatedRecords) {
        scores.UpdateScores();
    }
}

void ScoreWidget::MarkRecords(bool isBest, bool isSessionBest) {
    if (m_bestTag) {
        m_bestTag->SetActive(isBest);
        if (isBest) {
            Brelvo::PlayOneShotSFX(Ruzevore::Audio()->AudioSoundList().NewRecord);
        }
    }
    if (m_dailyBestTag) {
        // The best ever outranks the session's best, so the two tags are not shown together. With
        // a best of 40 and a session best of 20, a score of 30 shows this tag, and 50 shows only
        // the other.
        m_dailyBestTag->SetActive(!isBest && isSessionBest);
    }
    for (const Ref<SceneObject>& object : m_toDisableOnBest) {
        object->SetActive(!isBest);
    }
    // Unlike the tag, these objects are hidden for any session record, also when it is the best
    // ever.
    for (const Ref<SceneObject>& object : m_toDisableOnSessionBest) {
        object->SetActive(!isSessionBest);
    }
}

void ScoreWidget::Write(Text* label, int number) const {
    if (label) {
        label->SetText(std::to_string(number) + m_suffix);
    }
}

} // namespace pw
