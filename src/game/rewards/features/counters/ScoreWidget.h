#pragma once

#include "engine/scene/Component.h"

namespace pw {

class Text;

/// Shows the score and the records. On a game-over screen it also marks a new record, and ends the manager's game.
class ScoreWidget : public Component {
public:
    enum class TYPE { START, GAME, GAMEOVER };

    static void Describe(Fields<ScoreWidget>& fields);

private:
    void OnStart() override;
    void OnEnable() override;

    void Init();
    void MarkRecords(bool isBest, bool isSessionBest);
    void Write(Text* label, int number) const;

    TYPE m_where = TYPE::START;
    std::string m_suffix;
    /// Whether the manager is updated before the labels are written, or after. They show the old records either way.
    bool m_useUpdatedRecords = false;
    // The rest are optional.
    Ref<Text> m_score;
    Ref<Text> m_bestScore;
    Ref<Text> m_sessionBestScore;
    Ref<SceneObject> m_bestTag;
    Ref<SceneObject> m_dailyBestTag;
    std::vector<Ref<SceneObject>> m_toDisableOnBest;
    std::vector<Ref<SceneObject>> m_toDisableOnSessionBest;

    bool m_started = false;
};

} // namespace pw
