#pragma once

#include "engine/scene/Component.h"
#include "game/common/Stage.h"

#include <vector>

namespace pw {

class Template;
class Text;

/// One stage's mark on the story's top bar.
class TopBarPip : public Component {
public:
    static void Describe(Fields<TopBarPip>& fields);

    void SetCompleted();
    void ResetState();

private:
    Ref<SceneObject> m_completedPip;
};

/// The story's top bar: the level number and one pip for each stage, lit as the stages are passed.
class TopBarUI : public Component {
public:
    static void Describe(Fields<TopBarUI>& fields);

    void GeneratePips();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnStageNumberUpdated(Stage::StagePassStates state, int stage);
    void OnContinueFPC();
    void OnLevelGenerated() {}

    std::string LOCALISATION_LEVEL_KEY = "ProgressBar.Level";
    Ref<Text> m_currentLevelText;
    std::shared_ptr<Template> m_pipsModel;
    Ref<SceneObject> m_pipsParent;
    std::vector<Ref<TopBarPip>> m_pips;
};

} // namespace pw
