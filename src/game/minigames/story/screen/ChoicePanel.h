#pragma once

#include "engine/scene/Component.h"
#include "game/common/Stage.h"
#include "game/common/levels/PoliceStoryLevelData.h"

namespace pw {

struct PoliceStoryLevelData;

/// The decision buttons of a story: one row for each stage, built hidden from the level's decisions and shown one at a
/// time as the cut-scenes allow, with the taser button where the stage and the settings offer it.
class ChoicePanel : public Component {
public:
    using ButtonTypes = Decision::ButtonTypes;

    static void Describe(Fields<ChoicePanel>& fields);

    /// Keeps its own copy of the decisions, so that releasing the level's asset cannot take them away.
    void Setup(const PoliceStoryLevelData& levelData);
    void ShowFirstStage();
    void ButtonDisplayIntFinished();
    void Button_TaserActivated();

    const std::vector<Ref<SceneObject>>& StageButtons() const { return m_stageButtons; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnDecisionInput(Stage::StagePassStates state);
    void OnTimelineFinished();
    void OnStageNumberUpdated(Stage::StagePassStates /*state*/, int /*stage*/) {}
    void ShowRow(int index, bool show);
    void BuildRow(std::size_t index, const Decision& decision);

    Ref<SceneObject> m_taserBtn;
    Ref<SceneObject> m_buttonsGroup;
    std::shared_ptr<Template> m_buttonLayoutBase;
    std::vector<Decision> m_decisions;
    std::vector<Ref<SceneObject>> m_stageButtons;
    int m_currentStage = 0;
    bool m_taserAsked = false;
};

} // namespace pw
